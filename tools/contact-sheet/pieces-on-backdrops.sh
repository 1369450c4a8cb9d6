#!/bin/bash
# Every backdrop on the board's grid with a piece laid on each of its 64 cells (every hue and
# every shape, in a fixed pattern), as the player sees a full board: whether the pieces stand out.
# With a git revision, that revision's pieces on its backdrops above the working tree's.
# Usage: tools/contact-sheet/pieces-on-backdrops.sh [REVISION] [out.png] [BACKDROP...]
#        (default out /tmp/pelbo-pieces-on-backdrops.png, all ten backdrops)
set -euo pipefail
rev=${1:-}
out=${2:-/tmp/pelbo-pieces-on-backdrops.png}
shift $(($# < 2 ? $# : 2))
backdrops=("${@:-0 1 2 3 4 5 6 7 8 9}")
read -r -a backdrops <<< "${backdrops[*]}"
root=$(cd "$(dirname "$0")/../.." && pwd)
pics="$root/assets/pictures"
. "$(dirname "$0")/board_sheet.sh"

# The pieces of one set of pictures laid on the 391 x 391 board, transparent between them:
# cell (c, r) holds shape (c + r) % 10 + 1 in hue (3c + r) % 8 + 1.
piece_layer() {  # folder out
  local args=() c r shape hue
  for r in 0 1 2 3 4 5 6 7; do
    for c in 0 1 2 3 4 5 6 7; do
      shape=$(((c + r) % 10 + 1)) hue=$(((3 * c + r) % 8 + 1))
      $IM "$1/sprSymbolSet$hue.png" -crop "48x48+$((48 * shape))+0" +repage \
        \( "$1/sprSymbolSet0.png" -crop "48x48+$((48 * shape))+0" +repage -negate \) \
        -alpha off -compose CopyOpacity -composite "$tmp/p_${c}_$r.png"
      args+=("$tmp/p_${c}_$r.png" -geometry "+$((49 * c))+$((49 * r))" -compose Over -composite)
    done
  done
  $IM -size 391x391 xc:none "${args[@]}" "$2"
}

sheet_of() {  # folder label out
  local k boards=()
  piece_layer "$1" "$tmp/layer.png"
  for k in "${backdrops[@]}"; do
    board "$1/picBack$k.jpg" "$tmp/b$k.png"
    $IM "$tmp/b$k.png" "$tmp/layer.png" -compose Over -composite "$tmp/on$k.png"
    boards+=("$tmp/on$k.png")
  done
  label "$2" "$tmp/label.png"
  $IM "$tmp/label.png" \( "${boards[@]}" -bordercolor '#202020' -border 4 +append \) \
    -background '#202020' -append "$3"
}

if [ -n "$rev" ]; then
  mkdir -p "$tmp/old"
  for f in sprSymbolSet{0..8}.png; do git -C "$root" show "$rev:assets/pictures/$f" > "$tmp/old/$f"; done
  for k in "${backdrops[@]}"; do git -C "$root" show "$rev:assets/pictures/picBack$k.jpg" > "$tmp/old/picBack$k.jpg"; done
  sheet_of "$tmp/old" "$rev" "$tmp/old.png"
  sheet_of "$pics" "working tree" "$tmp/new.png"
  $IM "$tmp/old.png" "$tmp/new.png" -background '#202020' -append "$out"
else
  sheet_of "$pics" "working tree" "$out"
fi
echo "$out"
