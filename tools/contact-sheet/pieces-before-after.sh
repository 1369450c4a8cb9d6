#!/bin/bash
# Old above new for the eight piece strips, the wild key, the burst and the desktop icons:
# a git revision's pictures beside the working tree's, at 1x and enlarged, the pieces drawn
# through their masks on a mid grey and on a dark board cell, the icons on a dark and a light
# panel.
# Usage: tools/contact-sheet/pieces-before-after.sh REVISION [out.png]   (default /tmp/pelbo-pieces.png)
set -euo pipefail
rev=$1
out=${2:-/tmp/pelbo-pieces.png}
root=$(cd "$(dirname "$0")/../.." && pwd)
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/old" "$tmp/new"
files=(sprHit.png)
for s in 0 1 2 3 4 5 6 7 8; do files+=("sprSymbolSet$s.png"); done
for f in "${files[@]}"; do
  git -C "$root" show "$rev:assets/pictures/$f" > "$tmp/old/$f"
  cp "$root/assets/pictures/$f" "$tmp/new/$f"
done
for size in 16 32 48; do
  git -C "$root" show "$rev:assets/icon/desktop/pelbo-colors-$size.png" > "$tmp/old/icon$size.png" 2>/dev/null ||
    git -C "$root" show "$rev:assets/icon/pelbo-colors-$size.png" > "$tmp/old/icon$size.png"
  cp "$root/assets/icon/desktop/pelbo-colors-$size.png" "$tmp/new/icon$size.png"
done

label() {
  $IM -background '#202020' -fill '#f0f0f0' -font DejaVu-Sans -pointsize 16 label:"$1" \
    -bordercolor '#202020' -border 8x5 "$2"
}

# masked GROUND FIGURE MASK OUT: the game's masked copy (AND the mask, OR the figure).
masked() {
  $IM "$1" \( "$3" -type TrueColor \) -compose Multiply -composite \( "$2" -type TrueColor \) -compose Plus -composite "$4"
}

for v in old new; do
  d="$tmp/$v"
  $IM -size 528x48 xc:'#7a7a7a' "$tmp/grey.png"
  $IM "$root/assets/pictures/picBackB8.jpg" -crop 48x48+98+98 +repage -write mpr:c +delete \
    mpr:c mpr:c mpr:c mpr:c mpr:c mpr:c mpr:c mpr:c mpr:c mpr:c mpr:c +append "$tmp/dark.png"
  rows=()
  for s in 1 2 3 4 5 6 7 8; do
    masked "$tmp/grey.png" "$d/sprSymbolSet$s.png" "$d/sprSymbolSet0.png" "$tmp/g$s.png"
    masked "$tmp/dark.png" "$d/sprSymbolSet$s.png" "$d/sprSymbolSet0.png" "$tmp/k$s.png"
    $IM "$tmp/g$s.png" "$tmp/k$s.png" +append "$tmp/row$s.png"
    rows+=("$tmp/row$s.png")
  done
  $IM "${rows[@]}" -append "$tmp/strips1_$v.png"
  $IM "$tmp/strips1_$v.png" -crop 528x384+0+0 +repage -scale 200% "$tmp/strips3_$v.png"
  # The burst: figure through its mask on grey, every frame, enlarged.
  $IM -size 324x36 xc:'#7a7a7a' "$tmp/hg.png"
  $IM "$d/sprHit.png" -crop 324x36+0+0 +repage "$tmp/hf.png"
  $IM "$d/sprHit.png" -crop 324x36+0+36 +repage "$tmp/hm.png"
  masked "$tmp/hg.png" "$tmp/hf.png" "$tmp/hm.png" "$tmp/hit_$v.png"
  $IM "$tmp/hit_$v.png" "$tmp/hm.png" -append -scale 300% "$tmp/hit3_$v.png"
  # The icons on a dark and a light panel, 1x and enlarged.
  icons=()
  for ground in '#1e1f24' '#e8e8e8'; do
    for size in 16 32 48; do
      $IM -size 56x56 xc:"$ground" "$d/icon$size.png" -gravity center -compose Over -composite "$tmp/i_$size.png"
    done
    $IM "$tmp"/i_{16,32,48}.png +append "$tmp/ic_${ground#\#}.png"
    icons+=("$tmp/ic_${ground#\#}.png")
  done
  $IM "${icons[@]}" +append "$tmp/icons1_$v.png"
  $IM "$tmp/icons1_$v.png" -scale 400% "$tmp/icons4_$v.png"
  label "$v ($([ $v = old ] && echo "$rev" || echo 'working tree'))" "$tmp/title_$v.png"
  $IM "$tmp/title_$v.png" "$tmp/strips1_$v.png" "$tmp/strips3_$v.png" "$tmp/hit3_$v.png" \
    "$tmp/icons1_$v.png" "$tmp/icons4_$v.png" -background '#202020' -splice 0x10 -append "$tmp/col_$v.png"
done
$IM "$tmp/col_old.png" "$tmp/col_new.png" -background '#202020' -splice 0x24 -append "$out"
echo "$out"
