#!/bin/sh
# Turns a large render into a finished backdrop: 400 x 400, a touch of sharpening,
# a faint vignette and a fine luminance grain, then a baseline 4:4:4 JPEG, q90, no metadata.
# Usage: finish.sh IN.png OUT.jpg [SEED] [GRAIN]   (GRAIN: noise attenuation, default 0.35)
set -eu
IN=$1
OUT=$2
SEED=${3:-11}
GRAIN=${4:-0.35}
IM=/usr/bin/convert
# One thread, so that the grain and the filters give the same bytes every run.
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

"$IM" -size 400x400 xc:gray50 -seed "$SEED" -attenuate "$GRAIN" +noise Gaussian \
  -colorspace gray "$TMP/grain.png"
# corners darkened by about 12 %, the middle untouched
"$IM" -size 566x566 radial-gradient:white-gray72 -gravity center -crop 400x400+0+0 +repage \
  -level 0%,100%,0.6 "$TMP/vignette.png"

"$IM" "$IN" -colorspace sRGB -filter Lanczos -resize 400x400! \
  -unsharp 0x0.8+0.45+0.01 \
  "$TMP/vignette.png" -compose Multiply -composite \
  "$TMP/grain.png" -compose Overlay -composite \
  -type TrueColor -strip -interlace none -sampling-factor 1x1 -quality 90 \
  "jpeg:$OUT"
