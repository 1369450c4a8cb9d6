#!/bin/bash
# The rider painting of a git revision beside the one in the working tree: the intro screen
# and the empty board at 1x, the painting at 2x, and close-ups of the face, the rider's leg, the
# hind legs and the tail enlarged without smoothing.
# Usage: tools/contact-sheet/rider-sheet.sh REVISION [out.png]   (default docs/review/rider-before-after.png)
set -euo pipefail
rev=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${2:-$root/docs/review/rider-before-after.png}
pics="$root/assets/pictures"
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/old" "$tmp/new"
for f in picIntro.png picPlayground.png; do
  git -C "$root" show "$rev:assets/pictures/$f" > "$tmp/old/$f"
  cp "$pics/$f" "$tmp/new/$f"
done

label() {
  $IM -background '#202020' -fill '#f0f0f0' -font DejaVu-Sans -pointsize 16 label:"$1" \
    -bordercolor '#202020' -border 8x5 "$2"
}
pair() { $IM "$1" "$2" -background '#202020' -splice 20x0 +append "$3"; }

# Close-ups in intro pixels: the rider's head, his leg from the hip to the stirrup, the hind legs
# down to the hooves, the tail.
for v in old new; do
  d="$tmp/$v"
  $IM "$d/picIntro.png" -crop 292x221+154+75 +repage -scale 200% "$tmp/paint_$v.png"
  $IM "$d/picPlayground.png" -crop 391x391+4+4 +repage "$tmp/board_$v.png"
  $IM "$d/picIntro.png" -crop 44x40+300+88 +repage -scale 800% "$tmp/face_$v.png"
  $IM "$d/picIntro.png" -crop 40x46+306+144 +repage -scale 800% "$tmp/leg_$v.png"
  $IM "$d/picIntro.png" -crop 84x100+236+196 +repage -scale 400% "$tmp/legs_$v.png"
  $IM "$d/picIntro.png" -crop 60x100+214+186 +repage -scale 400% "$tmp/tail_$v.png"
  $IM "$tmp/face_$v.png" "$tmp/leg_$v.png" "$tmp/legs_$v.png" "$tmp/tail_$v.png" -background '#202020' -splice 10x0 +append \
    "$tmp/close_$v.png"
done

label "Intro screen at 1x (before left, after right)" "$tmp/l1.png"
pair "$tmp/old/picIntro.png" "$tmp/new/picIntro.png" "$tmp/r1.png"
label "The painting at 2x (before left, after right)" "$tmp/l2.png"
pair "$tmp/paint_old.png" "$tmp/paint_new.png" "$tmp/r2.png"
label "Close-ups: the rider's head 8x, his leg 8x, the hind legs 4x, the tail 4x (before above, after below)" "$tmp/l3.png"
label "The empty board (sepia) at 1x (before left, after right)" "$tmp/l4.png"
pair "$tmp/board_old.png" "$tmp/board_new.png" "$tmp/r4.png"
mkdir -p "$(dirname "$out")"
$IM -background '#202020' "$tmp/l1.png" "$tmp/r1.png" "$tmp/l2.png" "$tmp/r2.png" "$tmp/l3.png" \
  "$tmp/close_old.png" "$tmp/close_new.png" "$tmp/l4.png" "$tmp/r4.png" \
  -gravity West -append -depth 8 -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out"
