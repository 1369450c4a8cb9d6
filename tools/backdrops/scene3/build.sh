#!/bin/sh
# Backdrop 3: the red train on the steel viaduct over the forest. Renders at 800 x 800, finishes to 400 x 400,
# then makes the veiled twin.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUTDIR="$ROOT/assets/pictures"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$HERE"
# One thread and no anti-aliasing jitter: the render must be the same every run.
povray -D +WT1 -J +W800 +H800 +A0.3 +AM2 +R2 +Iviaduct.pov +O"$TMP/render.png" >"$TMP/povray.log" 2>&1 \
  || { tail -20 "$TMP/povray.log" >&2; exit 1; }
"$HERE/../finish.sh" "$TMP/render.png" "$OUTDIR/picBack3.jpg" 103 0.15
"$ROOT/tools/veil/veil.sh" "$OUTDIR/picBack3.jpg" "$OUTDIR/picBackB3.jpg"
