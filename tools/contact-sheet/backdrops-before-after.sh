#!/bin/bash
# Old against new for the backdrops: for each scene the picture of a git revision beside the
# one in the working tree, first as the board shows it (64 cells of 48 x 48 between black
# lines), then both veils the same way.
# Usage: tools/contact-sheet/backdrops-before-after.sh REVISION OUT.png K...
set -euo pipefail
rev=$1
out=$2
shift 2
root=$(cd "$(dirname "$0")/../.." && pwd)
pics="$root/assets/pictures"
IM=/usr/bin/convert
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The board's grid: black lines at 48 + 49 i over the backdrop, cut to the part the board shows.
grid=""
for i in 0 1 2 3 4 5 6; do
  p=$((48 + 49 * i))
  grid="$grid line $p,0 $p,390 line 0,$p 390,$p"
done
board() { $IM "$1" -crop 391x391+0+0 +repage -fill black -draw "$grid" "$2"; }
label() {
  $IM -background '#202020' -fill '#f0f0f0' -font DejaVu-Sans -pointsize 15 label:"$1" \
    -bordercolor '#202020' -border 8x5 "$2"
}

rows=()
for k in "$@"; do
  for f in "picBack$k" "picBackB$k"; do
    git -C "$root" show "$rev:assets/pictures/$f.jpg" > "$tmp/old_$f.jpg"
    board "$tmp/old_$f.jpg" "$tmp/old_$f.png"
    board "$pics/$f.jpg" "$tmp/new_$f.png"
  done
  label "Backdrop $k on the board: before, after; their veils: before, after" "$tmp/l$k.png"
  $IM "$tmp/old_picBack$k.png" "$tmp/new_picBack$k.png" "$tmp/old_picBackB$k.png" "$tmp/new_picBackB$k.png" \
    -background '#202020' -splice 12x0 +append "$tmp/r$k.png"
  rows+=("$tmp/l$k.png" "$tmp/r$k.png")
done
$IM -background '#202020' "${rows[@]}" -gravity West -append -depth 8 -strip \
  -define png:exclude-chunks=date,time "$out"
echo "wrote $out"
