#!/bin/sh
# Backdrop 6: green sea cliffs above surf in the late afternoon. One POV-Ray pass at 800 x 800, a light
# grade, then finished to 400 x 400 and veiled.
. "$(dirname "$0")/../common.sh"
render cliffs.pov "$TMP/render.png" +WT1 +W800 +H800 +A0.2 +AM2 +R2
"$IM" "$TMP/render.png" -sigmoidal-contrast 2.5x42% -modulate 108,155,100 "$TMP/graded.png"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack6.jpg" 61 0.15
# one sharpness with the rest of the set (finer detail than the others had it read as a
# different kind of picture)
"$HERE/../soften.sh" "$OUTDIR/picBack6.jpg" 0.45
veil 6
