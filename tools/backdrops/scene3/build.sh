#!/bin/sh
# Backdrop 3: the red train on the steel viaduct over the forest. Renders at 800 x 800, finishes to 400 x 400,
# then makes the veiled twin.
. "$(dirname "$0")/../common.sh"
render viaduct.pov "$TMP/render.png" +WT1 +W800 +H800 +A0.3 +AM2 +R2
"$HERE/../finish.sh" "$TMP/render.png" "$OUTDIR/picBack3.jpg" 103 0.15
# one sharpness with the rest of the set (finer detail than the others had it read as a
# different kind of picture)
"$HERE/../soften.sh" "$OUTDIR/picBack3.jpg" 0.45
grade 3
veil 3
