#!/bin/sh
# Backdrop 5: fireworks over the floodlit ancient arena.
# POV-Ray renders the arena with a transparent sky; fireworks.cpp paints the
# night sky, the bursts, their smoke and glow behind it; then finished to
# 400 x 400 and veiled.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUTDIR="$ROOT/assets/pictures"
IM=/usr/bin/convert
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$HERE"
g++ -std=c++20 -O2 -Wall -Wextra -o "$TMP/fireworks" fireworks.cpp -lm
povray -D +WT1 -J +W800 +H800 +A0.2 +AM2 +R2 +UA +Iarena.pov +O"$TMP/arena.png" >"$TMP/povray.log" 2>&1 \
  || { tail -20 "$TMP/povray.log" >&2; exit 1; }
"$TMP/fireworks" "$TMP/arena.png" "$TMP/night.png"
"$IM" "$TMP/night.png" -sigmoidal-contrast 2x40% "$TMP/graded.png"
mkdir -p "$OUTDIR"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack5.jpg" 51 0.15
"$ROOT/tools/veil/veil.sh" "$OUTDIR/picBack5.jpg" "$OUTDIR/picBackB5.jpg"
