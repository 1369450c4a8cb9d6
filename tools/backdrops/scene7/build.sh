#!/bin/sh
# Renders backdrop 7 (close, slanted look up a wrought-iron lattice tower) to
# assets/pictures/picBack7.jpg and its veiled twin picBackB7.jpg.
. "$(dirname "$0")/../common.sh"

# Twice the final size, antialiased without jitter, so two runs give the same pixels.
render scene7.pov "$TMP/render.png" +WT2 -W800 -H800 +A0.1 +AM2 +R3 +FN8

# Down to size, a touch of warmth and contrast, a soft vignette and a fine film grain.
"$IM" -size 400x400 radial-gradient:white-gray58 -gamma 1.6 "$TMP/vignette.png"
"$IM" "$TMP/render.png" -filter Lanczos -resize 400x400 \
  -modulate 100,108,100 -sigmoidal-contrast 2.2,50% \
  "$TMP/vignette.png" -compose Multiply -composite \
  -seed 7007 -attenuate 0.22 +noise Gaussian \
  -strip -interlace none -sampling-factor 1x1 -quality 90 \
  "jpeg:$OUTDIR/picBack7.jpg"

grade 7
veil 7
