#!/bin/bash
# Draws how each of the ten stages starts: the game screen with its veiled backdrop in the
# 64 board cells and the wild key on one of them, the ten side by side, for review.
# Usage: tools/contact-sheet/stage-starts.sh [out.png]    (default docs/review/stage-starts.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/review/stage-starts.png}"
im=/usr/bin/convert
pics=assets/pictures
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The cells: 48-pixel squares from (4, 4) at a pitch of 49; a cell shows the backdrop square
# 4 pixels up and left of it, so the backdrop lies at (4, 4) seen through the cell grid.
rects=()
for c in 0 1 2 3 4 5 6 7; do
  for r in 0 1 2 3 4 5 6 7; do
    x=$((4 + 49 * c)) y=$((4 + 49 * r))
    rects+=(-draw "rectangle $x,$y $((x + 47)),$((y + 47))")
  done
done
"$im" -size 600x400 xc:black -fill white "${rects[@]}" "$work/grid.png"
# The wild key through its mask (black in the mask strip is figure).
"$im" "$pics/sprSymbolSet1.png" -crop 48x48+0+0 +repage \( "$pics/sprSymbolSet0.png" -crop 48x48+0+0 +repage -negate \) \
  -alpha off -compose CopyOpacity -composite "$work/key.png"

tiles=()
for i in 0 1 2 3 4 5 6 7 8 9; do
  key_x=$((4 + 49 * ((i * 3) % 8))) key_y=$((4 + 49 * ((i * 5 + 2) % 8)))
  "$im" "$pics/picPlayground.png" \( -size 600x400 xc:black "$pics/picBackB$i.jpg" -geometry +4+4 -composite \) \
    "$work/grid.png" -composite "$work/key.png" -geometry "+$key_x+$key_y" -compose Over -composite \
    -resize 50% -background '#202020' -fill white -gravity south -splice 0x16 -annotate +0+1 "backdrop $i" \
    "$work/stage$i.png"
  tiles+=("$work/stage$i.png")
done
"$im" \( "${tiles[@]:0:5}" +append \) \( "${tiles[@]:5:5}" +append \) -append -strip "$out"
echo "stage starts: $out"
