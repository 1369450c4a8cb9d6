#!/bin/sh
# Backdrop 4: the stone tower and fanned cables of the suspension bridge.
# Rendered at 1000 x 1000 without antialiasing: the many thin cables would make
# adaptive antialiasing subsample nearly every pixel, and the 2.5x downscale
# averages as well for a fraction of the time. Graded warm,
# then finished to 400 x 400 and veiled.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUTDIR="$ROOT/assets/pictures"
IM=/usr/bin/convert
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$HERE"
povray -D +WT1 -J +W1000 +H1000 -A +Ibridge.pov +O"$TMP/render.png" >"$TMP/povray.log" 2>&1 \
  || { tail -20 "$TMP/povray.log" >&2; exit 1; }
# late-afternoon grade: a little more contrast, warm highlights
"$IM" "$TMP/render.png" -sigmoidal-contrast 2.5x45% -modulate 100,108,100 "$TMP/graded.png"
mkdir -p "$OUTDIR"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack4.jpg" 41 0.18
"$ROOT/tools/veil/veil.sh" "$OUTDIR/picBack4.jpg" "$OUTDIR/picBackB4.jpg"
