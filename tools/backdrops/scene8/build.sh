#!/bin/sh
# Renders backdrop 8 (the lattice tower lit gold after dusk, tour boats and the far quay
# mirrored in the river) to assets/pictures/picBack8.jpg and its veiled twin picBackB8.jpg.
# The tower's geometry is shared with scene 7.
. "$(dirname "$0")/../common.sh"

# Twice the final size, antialiased without jitter, so two runs give the same pixels.
render scene8.pov "$TMP/render.png" +WT1 -W800 -H800 +A0.1 +AM2 +R3

# Lamps bloom as they do through a camera lens: the bright parts, blurred, are screened
# back over the picture; the lights carry the picture.
"$IM" "$TMP/render.png" \
  \( +clone -level 55%,100% -blur 0x5 -evaluate Multiply 0.8 \) -compose Screen -composite \
  "$TMP/graded.png"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack8.jpg" 81 0.25
grade 8
veil 8
