#!/bin/sh
# Backdrop 1: the three-tiered aqueduct. Renders at 800 x 800, finishes to 400 x 400,
# then makes the veiled twin.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUTDIR="$ROOT/assets/pictures"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$HERE"
# One thread and no anti-aliasing jitter: the render must be the same every run.
povray -D +WT1 -J +W800 +H800 +A0.2 +AM2 +R2 +Iaqueduct.pov +O"$TMP/render.png" >"$TMP/povray.log" 2>&1 \
  || { tail -20 "$TMP/povray.log" >&2; exit 1; }
"$HERE/../finish.sh" "$TMP/render.png" "$OUTDIR/picBack1.jpg" 101 0.15
"$ROOT/tools/veil/veil.sh" "$OUTDIR/picBack1.jpg" "$OUTDIR/picBackB1.jpg"
