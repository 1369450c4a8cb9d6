#!/bin/sh
# Backdrop 3: the red train on the steel viaduct over the forest. Renders at 800 x 800, finishes to 400 x 400,
# then makes the veiled twin.
. "$(dirname "$0")/../common.sh"
render viaduct.pov "$TMP/render.png" +WT1 +W800 +H800 +A0.3 +AM2 +R2
"$HERE/../finish.sh" "$TMP/render.png" "$OUTDIR/picBack3.jpg" 103 0.15
veil 3
