#!/bin/bash
# Draws every picture in assets/pictures (and the icons) into one PNG for review.
# Sprites are shown enlarged, composited through their masks (AND mask, OR figure) over mid-grey
# and over a busy texture, so that holes, stray pixels and dark halos stand out.
# Usage: tools/contact-sheet/contact-sheet.sh [out.png]    (default /tmp/pelbo-contact-sheet.png)
set -euo pipefail
out=${1:-/tmp/pelbo-contact-sheet.png}
root=$(cd "$(dirname "$0")/../.." && pwd)
pics="$root/assets/pictures"
icons="$root/assets/icon/desktop"
IM=/usr/bin/convert
ZOOM=300%
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
parts=()
n=0

# label TEXT: a caption row.
label() {
  n=$((n + 1))
  $IM -background '#202020' -fill '#f0f0f0' -font DejaVu-Sans -pointsize 15 \
    label:"$1" -bordercolor '#202020' -border 6x4 "$tmp/$(printf %03d $n).png"
  parts+=("$tmp/$(printf %03d $n).png")
}

# add FILE: an image row (already composed).
add() {
  n=$((n + 1))
  cp "$1" "$tmp/$(printf %03d $n).png"
  parts+=("$tmp/$(printf %03d $n).png")
}

# texture W H FILE: coloured stripes under a checkerboard, busy enough to show any mask fault.
texture() {
  $IM -size "$1x$2" gradient:'#d04040-#3050e0' -rotate 0 \
    \( -size "$1x$2" pattern:checkerboard -level 20%,100% \) -compose Multiply -composite \
    \( -size "$1x$2" xc: -fx 'sin((i+j)/2.3)>0.6 ? 1 : 0.75' \) -compose Multiply -composite "$3"
}

# masked BG FIGURE MASK OUT: the game's masked copy, AND then OR (with 0/255 masks, Multiply is
# exactly AND and Lighten exactly OR).
masked() {
  $IM "$1" \( "$3" -colorspace sRGB -type TrueColor \) -compose Multiply -composite \
    "$2" -compose Lighten -composite "$4"
}

# pair FIGURE MASK NAME: the masked copy over grey and over the texture, side by side, enlarged.
pair() {
  local w h
  w=$(identify -format %w "$1")
  h=$(identify -format %h "$1")
  $IM -size "${w}x${h}" xc:'#808080' "$tmp/grey.png"
  texture "$w" "$h" "$tmp/tex.png"
  masked "$tmp/grey.png" "$1" "$2" "$tmp/a.png"
  masked "$tmp/tex.png" "$1" "$2" "$tmp/b.png"
  $IM "$tmp/a.png" "$tmp/b.png" -background '#202020' -splice 0x4 -append -scale "$ZOOM" "$tmp/pair.png"
  add "$tmp/pair.png"
}

if [ -f "$pics/sprSymbolSet0.png" ]; then
  label "sprSymbolSet0: the mask strip"
  $IM "$pics/sprSymbolSet0.png" -colorspace sRGB -scale "$ZOOM" "$tmp/m.png"
  add "$tmp/m.png"
  for h in 1 2 3 4 5 6 7 8; do
    [ -f "$pics/sprSymbolSet$h.png" ] || continue
    label "sprSymbolSet$h through the mask, over grey and over a texture"
    pair "$pics/sprSymbolSet$h.png" "$pics/sprSymbolSet0.png"
  done
fi

if [ -f "$pics/sprHit.png" ]; then
  label "sprHit: nine frames through their masks; below: figure and mask rows as stored"
  $IM "$pics/sprHit.png" -crop 324x36+0+0 +repage "$tmp/hf.png"
  $IM "$pics/sprHit.png" -crop 324x36+0+36 +repage "$tmp/hm.png"
  pair "$tmp/hf.png" "$tmp/hm.png"
  $IM "$pics/sprHit.png" -scale "$ZOOM" "$tmp/h.png"
  add "$tmp/h.png"
fi

if [ -f "$pics/picFonte.png" ]; then
  label "picFonte: glyphs through their masks; below: the strip as stored"
  $IM "$pics/picFonte.png" -crop 868x16+0+0 +repage "$tmp/ff.png"
  $IM "$pics/picFonte.png" -crop 868x16+0+16 +repage "$tmp/fm.png"
  pair "$tmp/ff.png" "$tmp/fm.png"
  $IM "$pics/picFonte.png" -scale 200% "$tmp/f.png"
  add "$tmp/f.png"

  # A line of the scroll text as the intro screen draws it: mask, mask again one pixel lower
  # right (the shadow), then the glyphs, over the intro's blue.
  text="WELCOME TO PELBO COLORS. THE RULE IS SIMPLE. BUT, THERE IS A BUT,"
  cells=()
  for ((i = 0; i < ${#text}; i++)); do
    code=$(printf %d "'${text:i:1}")
    cells+=("(" "$pics/picFonte.png" -crop "14x32+$((14 * (code - 32)))+0" +repage ")")
  done
  width=$((14 * ${#text}))
  $IM "${cells[@]}" +append "$tmp/line.png"
  $IM "$tmp/line.png" -crop "${width}x16+0+0" +repage "$tmp/lg.png"
  $IM "$tmp/line.png" -crop "${width}x16+0+16" +repage -colorspace sRGB "$tmp/lm.png"
  # Over the intro screen's own scroll band where it exists, else over its blue.
  band="xc:rgb(109,127,184)"
  for ext in png jpg; do
    if [ -f "$pics/picIntro.$ext" ]; then
      $IM "$pics/picIntro.$ext" -crop 600x18+0+379 +repage "$tmp/band.png"
      band="tile:$tmp/band.png"
      break
    fi
  done
  $IM -size "$((width + 2))x18" "$band" \
    "$tmp/lm.png" -geometry +0+0 -compose Multiply -composite \
    "$tmp/lm.png" -geometry +1+1 -compose Multiply -composite \
    "$tmp/lg.png" -geometry +0+0 -compose Lighten -composite -scale 200% "$tmp/scroll.png"
  label "the scroll text with its shadow"
  add "$tmp/scroll.png"
fi

if [ -f "$pics/sprLink.png" ]; then
  label "sprLink: normal above highlighted"
  $IM "$pics/sprLink.png" -scale "$ZOOM" "$tmp/link.png"
  add "$tmp/link.png"
fi

# The two screens, side by side at full size.
screens=()
for s in picIntro picPlayground; do
  for ext in png jpg; do
    [ -f "$pics/$s.$ext" ] && screens+=("$pics/$s.$ext") && break
  done
done
if [ ${#screens[@]} -gt 0 ]; then
  label "picIntro, picPlayground"
  $IM "${screens[@]}" -background '#202020' -splice 6x0 +append "$tmp/screens.png"
  add "$tmp/screens.png"
fi

# A game screen as the board drawing would leave it: backdrop squares, pieces through the mask,
# the pieces in hand and in the tray, and one burst frame, all at their screen places.
playground=""
for ext in png jpg; do [ -f "$pics/picPlayground.$ext" ] && playground="$pics/picPlayground.$ext" && break; done
backdrop=""
veiled=""
for k in 0 1 2 3 4 5 6 7 8 9; do
  for ext in jpg png; do
    if [ -f "$pics/picBack$k.$ext" ] && [ -f "$pics/picBackB$k.$ext" ]; then
      backdrop="$pics/picBack$k.$ext"
      veiled="$pics/picBackB$k.$ext"
      break 2
    fi
  done
done
if [ -n "$playground" ] && [ -f "$pics/sprSymbolSet0.png" ]; then
  ops=()
  # piece X Y SHAPE HUE: the masked copy of one piece at a screen position.
  piece() {
    ops+=("(" "$pics/sprSymbolSet0.png" -colorspace sRGB -crop "48x48+$((48 * $3))+0" +repage ")"
      -geometry "+$1+$2" -compose Multiply -composite
      "(" "$pics/sprSymbolSet$4.png" -crop "48x48+$((48 * $3))+0" +repage ")"
      -geometry "+$1+$2" -compose Lighten -composite)
  }
  # Columns and rows of the board: shape and hue per cell, "--" for a cell never played on,
  # ".." for a covered, empty cell.
  board=(
    "1.2 1.5 2.5 3.5 3.3 .. -- --"
    "1.7 .. 2.8 .. 3.6 4.6 4.1 --"
    "5.1 6.1 0.1 7.1 7.4 .. 8.4 --"
    "5.2 6.2 9.2 10.2 .. 9.4 10.4 --"
    ".. -- 10.3 1.3 2.3 -- -- --"
    "4.7 4.8 5.8 6.8 .. 7.8 -- --"
    "-- -- 8.7 9.7 10.7 .. -- --"
    "-- -- -- -- -- -- -- --"
  )
  for r in 0 1 2 3 4 5 6 7; do
    read -r -a cells_row <<<"${board[$r]}"
    for c in 0 1 2 3 4 5 6 7; do
      x=$((4 + 49 * c))
      y=$((4 + 49 * r))
      cell=${cells_row[$c]}
      if [ -n "$backdrop" ]; then
        src=$backdrop
        [ "$cell" = "--" ] && src=$veiled
        ops+=("(" "$src" -crop "48x48+$((49 * c))+$((49 * r))" +repage ")" -geometry "+$x+$y" -compose Copy -composite)
      fi
      case "$cell" in
        -- | ..) ;;
        *) piece "$x" "$y" "${cell%.*}" "${cell#*.}" ;;
      esac
    done
  done
  piece 457 121 6 5
  piece 536 150 2 8
  piece 412 278 3 2
  piece 477 278 0 1
  piece 542 278 8 6
  if [ -f "$pics/sprHit.png" ]; then
    ops+=("(" "$pics/sprHit.png" -crop 36x36+108+36 +repage ")" -geometry +157+304 -compose Multiply -composite
      "(" "$pics/sprHit.png" -crop 36x36+108+0 +repage ")" -geometry +157+304 -compose Lighten -composite)
  fi
  $IM "$playground" "${ops[@]}" "$tmp/game.png"
  label "a game screen put together from the pictures (board, pieces in hand, tray, a burst)"
  $IM "$tmp/game.png" -scale 200% "$tmp/game2.png"
  add "$tmp/game2.png"
fi

# Backdrops: the sharp row above the veiled row.
for set in picBack picBackB; do
  thumbs=()
  for k in 0 1 2 3 4 5 6 7 8 9; do
    for ext in jpg png; do
      [ -f "$pics/$set$k.$ext" ] && thumbs+=("$pics/$set$k.$ext") && break
    done
  done
  if [ ${#thumbs[@]} -gt 0 ]; then
    label "$set 0..9"
    $IM "${thumbs[@]}" -resize 120x120 -background '#202020' -splice 4x0 +append "$tmp/$set.png"
    add "$tmp/$set.png"
  fi
done

# Anything else in the folder, so that nothing escapes review.
others=()
shopt -s nullglob
for f in "$pics"/*; do
  base=$(basename "$f")
  case "$base" in
    sprSymbolSet[0-8].png | sprHit.png | picFonte.png | sprLink.png | picIntro.* | picPlayground.* | \
      picBack[0-9].* | picBackB[0-9].*) ;;
    *.qoi) ;;  # lossless twins of PNGs shown above; ImageMagick does not read QOI
    *) others+=("$f") ;;
  esac
done
if [ ${#others[@]} -gt 0 ]; then
  label "other pictures: ${others[*]##*/}"
  $IM "${others[@]}" -resize '400x400>' -background '#202020' -splice 4x0 +append "$tmp/others.png"
  add "$tmp/others.png"
fi

icon_files=()
for s in 16 32 48 64 128 256; do
  [ -f "$icons/pelbo-colors-$s.png" ] && icon_files+=("$icons/pelbo-colors-$s.png")
done
if [ ${#icon_files[@]} -gt 0 ]; then
  label "icon: 16, 32, 48, 64, 128, 256 px, then 16 and 32 enlarged"
  extra=()
  [ -f "$icons/pelbo-colors-16.png" ] && extra+=("(" "$icons/pelbo-colors-16.png" -scale 800% ")")
  [ -f "$icons/pelbo-colors-32.png" ] && extra+=("(" "$icons/pelbo-colors-32.png" -scale 400% ")")
  $IM "${icon_files[@]}" "${extra[@]}" -background '#202020' -gravity west -splice 6x0 -gravity south +append "$tmp/icons.png"
  add "$tmp/icons.png"
fi

if [ ${#parts[@]} -eq 0 ]; then
  echo "no pictures found in $pics" >&2
  exit 1
fi
$IM "${parts[@]}" -background '#202020' -gravity west -append -bordercolor '#202020' -border 8 \
  -strip -define png:exclude-chunks=date,time "PNG24:$out"
echo "$out"
