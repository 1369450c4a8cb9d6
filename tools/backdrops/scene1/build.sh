#!/bin/sh
# Backdrop 1: the three-tiered aqueduct. Renders at 800 x 800, finishes to 400 x 400,
# then makes the veiled twin.
. "$(dirname "$0")/../common.sh"
render aqueduct.pov "$TMP/render.png" +WT1 +W800 +H800 +A0.2 +AM2 +R2
"$HERE/../finish.sh" "$TMP/render.png" "$OUTDIR/picBack1.jpg" 101 0.15
grade 1
veil 1
