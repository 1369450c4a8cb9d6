#!/bin/sh
# Renders backdrop 8 (the lattice tower lit at night, a lit bridge with light
# trails, all mirrored in the river) to assets/pictures/picBack8.jpg and its
# veiled twin picBackB8.jpg. The tower's geometry is shared with scene 7.
. "$(dirname "$0")/../common.sh"

# Twice the final size, antialiased without jitter, so two runs give the same pixels.
render scene8.pov "$TMP/render.png" +WT2 -W800 -H800 +A0.1 +AM2 +R3 +FN8

# Lamps bloom as they do through a camera lens: the bright parts, blurred, are
# screened back over the picture at two radii. Then down to size, vignette, grain.
"$IM" -size 400x400 radial-gradient:white-gray50 -gamma 1.5 "$TMP/vignette.png"
"$IM" "$TMP/render.png" \
  \( +clone -level 50%,100% -blur 0x4 \) -compose Screen -composite \
  \( "$TMP/render.png" -level 42%,100% -blur 0x16 -evaluate Multiply 0.75 \) -compose Screen -composite \
  -filter Lanczos -resize 400x400 \
  "$TMP/vignette.png" -compose Multiply -composite \
  -seed 8008 -attenuate 0.3 +noise Gaussian \
  -strip -interlace none -sampling-factor 1x1 -quality 90 \
  "jpeg:$OUTDIR/picBack8.jpg"

veil 8
