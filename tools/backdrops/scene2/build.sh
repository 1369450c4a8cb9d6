#!/bin/sh
# Backdrop 2: the round stone pavilion by the still lake. Renders at 800 x 800, finishes to 400 x 400,
# then makes the veiled twin.
. "$(dirname "$0")/../common.sh"
render pavilion.pov "$TMP/render.png" +WT1 +W800 +H800 +A0.3 +AM2 +R2
"$HERE/../finish.sh" "$TMP/render.png" "$OUTDIR/picBack2.jpg" 102 0.15
grade 2
veil 2
