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
source "$(dirname "$0")/board_sheet.sh"

rows=()
for k in "$@"; do
  old_and_new_boards "$k"
  label "Backdrop $k on the board: before, after; their veils: before, after" "$tmp/l$k.png"
  $IM "$tmp/old_picBack$k.png" "$tmp/new_picBack$k.png" "$tmp/old_picBackB$k.png" "$tmp/new_picBackB$k.png" \
    -background '#202020' -splice 12x0 +append "$tmp/r$k.png"
  rows+=("$tmp/l$k.png" "$tmp/r$k.png")
done
$IM -background '#202020' "${rows[@]}" -gravity West -append -depth 8 -strip \
  -define png:exclude-chunks=date,time "$out"
echo "wrote $out"
