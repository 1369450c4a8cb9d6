#!/bin/bash
# One backdrop remade, judged three ways: the picture of a git revision beside the one in the
# working tree at 1x; both on the board's grid (64 cells of 48 x 48 between black lines) with
# their veils; and the new picture in a row with other backdrops of the set, to see that it
# belongs with them.
# Usage: tools/contact-sheet/backdrop-in-set.sh REVISION K OUT.png [SET_K...]   (set default: 1 3 6)
set -euo pipefail
rev=$1
k=$2
out=$3
shift 3
set_ks=("$@")
[ ${#set_ks[@]} -gt 0 ] || set_ks=(1 3 6)
root=$(cd "$(dirname "$0")/../.." && pwd)
pics="$root/assets/pictures"
source "$(dirname "$0")/board_sheet.sh"
row() { local o=$1; shift; $IM "$@" -background '#202020' -splice 12x0 +append "$o"; }

old_and_new_boards "$k"

label "Backdrop $k at 1x: before, after" "$tmp/l1.png"
row "$tmp/r1.png" "$tmp/old_picBack$k.jpg" "$pics/picBack$k.jpg"
label "On the board: before, after; their veils: before, after" "$tmp/l2.png"
row "$tmp/r2.png" "$tmp/old_picBack$k.png" "$tmp/new_picBack$k.png" "$tmp/old_picBackB$k.png" "$tmp/new_picBackB$k.png"
set_pics=("$pics/picBack$k.jpg")
for s in "${set_ks[@]}"; do set_pics+=("$pics/picBack$s.jpg"); done
label "In the set: the new $k beside ${set_ks[*]}" "$tmp/l3.png"
row "$tmp/r3.png" "${set_pics[@]}"

$IM -background '#202020' "$tmp/l1.png" "$tmp/r1.png" "$tmp/l2.png" "$tmp/r2.png" "$tmp/l3.png" "$tmp/r3.png" \
  -gravity West -append -depth 8 -strip -define png:exclude-chunks=date,time "$out"
echo "wrote $out"
