#!/bin/sh
# Backdrop 6: layered sandstone sea cliffs in the afternoon. One POV-Ray pass at 800 x 800
# (the step down to 400 averages four rays a pixel), finished to 400 x 400, graded with the
# set, and veiled.
. "$(dirname "$0")/../common.sh"
render cliffs.pov "$TMP/render.png" +WT1 +W800 +H800 -A
"$IM" "$TMP/render.png" -sigmoidal-contrast 2.5x45% "$TMP/graded.png"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack6.jpg" 61 0.15
# one sharpness with the rest of the set: the beds and the surf are fine detail
"$HERE/../soften.sh" "$OUTDIR/picBack6.jpg" 0.45
grade 6
veil 6
