#!/bin/sh
# Renders backdrop 9 (a domed white marble mausoleum behind its long reflecting pool) to
# assets/pictures/picBack9.jpg and its veiled twin picBackB9.jpg.
. "$(dirname "$0")/../common.sh"

# Twice the final size, antialiased without jitter, so two runs give the same pixels.
render scene9.pov "$TMP/render.png" +WT2 -W800 -H800 +A0.1 +AM2 +R3 +FN8

# Down to size, a touch of warmth and contrast, a soft vignette and a fine film grain.
"$IM" -size 400x400 radial-gradient:white-gray58 -gamma 1.6 "$TMP/vignette.png"
"$IM" "$TMP/render.png" -filter Lanczos -resize 400x400 \
  -modulate 100,118,100 -sigmoidal-contrast 1.8,50% \
  "$TMP/vignette.png" -compose Multiply -composite \
  -seed 9009 -attenuate 0.22 +noise Gaussian \
  -strip -interlace none -sampling-factor 1x1 -quality 90 \
  "jpeg:$OUTDIR/picBack9.jpg"

grade 9
veil 9
