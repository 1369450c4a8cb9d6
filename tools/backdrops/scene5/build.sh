#!/bin/sh
# Backdrop 5: fireworks over the floodlit ancient arena.
# POV-Ray renders the arena with a transparent sky; fireworks.cpp paints the
# night sky, the bursts, their smoke and glow behind it; then finished to
# 400 x 400 and veiled.
. "$(dirname "$0")/../common.sh"
compile_tool "$ROOT" "$TMP/fireworks" fireworks.cpp -lm
render arena.pov "$TMP/arena.png" +WT1 +W800 +H800 +A0.2 +AM2 +R2 +UA
"$TMP/fireworks" "$TMP/arena.png" "$TMP/night.png"
"$IM" "$TMP/night.png" -sigmoidal-contrast 2x40% "$TMP/graded.png"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack5.jpg" 51 0.15
# one sharpness with the rest of the set: the setts and the blocks' joints are fine detail
"$HERE/../soften.sh" "$OUTDIR/picBack5.jpg" 0.45
grade 5
veil 5
