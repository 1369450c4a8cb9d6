#!/bin/bash
# Old against new for the wild key, the hit burst and the rider painting: the pictures of a
# git revision beside those in the working tree, enlarged and in place on board cells.
# Usage: tools/contact-sheet/before-after.sh REVISION [out.png]   (default /tmp/pelbo-before-after.png)
set -euo pipefail
rev=$1
out=${2:-/tmp/pelbo-before-after.png}
root=$(cd "$(dirname "$0")/../.." && pwd)
pics="$root/assets/pictures"
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/old" "$tmp/new"
for f in sprSymbolSet0.png sprSymbolSet1.png sprSymbolSet4.png sprSymbolSet8.png sprHit.png picIntro.png; do
  git -C "$root" show "$rev:assets/pictures/$f" > "$tmp/old/$f"
  cp "$pics/$f" "$tmp/new/$f"
done

label() {
  $IM -background '#202020' -fill '#f0f0f0' -font DejaVu-Sans -pointsize 16 label:"$1" \
    -bordercolor '#202020' -border 8x5 "$2"
}
side_by_side() { $IM "$1" "$2" -background '#202020' -splice 20x0 +append "$3"; }

# place BACKDROP X Y FIGURE FIGURE_RECT MASK_RECT INSET OUT: the game's masked copy (AND the mask,
# OR the figure) of one sprite rectangle onto the 48 x 48 board cell at (X, Y) of a backdrop.
place() {
  $IM "$1" -crop "48x48+$2+$3" +repage \
    \( "$4" -crop "$6" +repage -type TrueColor \) -geometry "+$7+$7" -compose Multiply -composite \
    \( "$4" -crop "$5" +repage -type TrueColor \) -geometry "+$7+$7" -compose Plus -composite "$8"
}
place_piece() { # BACKDROP X Y STRIP MASK OUT
  $IM "$1" -crop "48x48+$2+$3" +repage \
    \( "$5" -crop 48x48+0+0 +repage -type TrueColor \) -compose Multiply -composite \
    \( "$4" -crop 48x48+0+0 +repage -type TrueColor \) -compose Plus -composite "$6"
}

# Board cells: the palest and the darkest cell of backdrops 7 and 5, then a sky cell of 1 and 9.
cells=("7 147 0" "7 98 294" "5 196 196" "5 98 0" "1 196 49" "9 0 0")
for v in old new; do
  d="$tmp/$v"
  for s in 0 1 4 8; do
    $IM "$d/sprSymbolSet$s.png" -crop 48x48+0+0 +repage -scale 400% -bordercolor '#505050' -border 4 "$tmp/key_$s.png"
  done
  $IM "$tmp"/key_{0,1,4,8}.png +append "$tmp/keys_$v.png"
  i=0
  for c in "${cells[@]}"; do
    read -r k x y <<< "$c"
    place_piece "$pics/picBack$k.jpg" "$x" "$y" "$d/sprSymbolSet1.png" "$d/sprSymbolSet0.png" "$tmp/kp_$i.png"
    i=$((i + 1))
  done
  $IM "$tmp"/kp_{0..5}.png +append "$tmp/kp1_$v.png"
  $IM "$tmp/kp1_$v.png" -scale 400% "$tmp/kp4_$v.png"
  rows=()
  for c in "${cells[@]}"; do
    read -r k x y <<< "$c"
    for f in 0 1 2 3 4 5 6 7 8; do
      place "$pics/picBack$k.jpg" "$x" "$y" "$d/sprHit.png" "36x36+$((36 * f))+0" "36x36+$((36 * f))+36" 6 "$tmp/h_$f.png"
    done
    $IM "$tmp"/h_{0..8}.png +append "$tmp/hrow_${#rows[@]}.png"
    rows+=("$tmp/hrow_${#rows[@]}.png")
  done
  $IM "${rows[@]}" -append -scale 300% "$tmp/hits_$v.png"
  $IM "$d/picIntro.png" -crop 292x222+154+75 +repage -scale 200% "$tmp/paint_$v.png"
done

label "Wild key, 4x: mask, strips 1, 4, 8 (old left, new right)" "$tmp/l1.png"
side_by_side "$tmp/keys_old.png" "$tmp/keys_new.png" "$tmp/r1.png"
label "Wild key in place at 1x and 4x: palest and darkest cell of backdrops 7 and 5, cells of 1 and 9 (old above, new below)" "$tmp/l2.png"
label "Burst frames 0..8, 3x, on the same cells (old left, new right)" "$tmp/l3.png"
side_by_side "$tmp/hits_old.png" "$tmp/hits_new.png" "$tmp/r3.png"
label "Rider painting of the intro screen, 2x (old left, new right)" "$tmp/l4.png"
side_by_side "$tmp/paint_old.png" "$tmp/paint_new.png" "$tmp/r4.png"
$IM -background '#202020' "$tmp/l1.png" "$tmp/r1.png" "$tmp/l2.png" "$tmp/kp1_old.png" "$tmp/kp4_old.png" \
  "$tmp/kp1_new.png" "$tmp/kp4_new.png" "$tmp/l3.png" "$tmp/r3.png" "$tmp/l4.png" "$tmp/r4.png" \
  -gravity West -append -depth 8 -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out"
