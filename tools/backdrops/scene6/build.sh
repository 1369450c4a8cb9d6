#!/bin/sh
# Backdrop 6: green sea cliffs above surf. One POV-Ray pass at 800 x 800, a light
# grade, then finished to 400 x 400 and veiled.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUTDIR="$ROOT/assets/pictures"
IM=/usr/bin/convert
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$HERE"
povray -D +WT1 -J +W800 +H800 +A0.2 +AM2 +R2 +Icliffs.pov +O"$TMP/render.png" >"$TMP/povray.log" 2>&1 \
  || { tail -20 "$TMP/povray.log" >&2; exit 1; }
"$IM" "$TMP/render.png" -sigmoidal-contrast 2.5x42% -modulate 100,112,100 "$TMP/graded.png"
mkdir -p "$OUTDIR"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack6.jpg" 61 0.15
"$ROOT/tools/veil/veil.sh" "$OUTDIR/picBack6.jpg" "$OUTDIR/picBackB6.jpg"
