#!/bin/sh
# Softens a finished backdrop so the set shares one sharpness (the mean absolute Laplacian of
# the luminance within 1.5x across the ten): a Gaussian blur of SIGMA pixels, in place, in the
# finished format (baseline JPEG, q90, 4:4:4, no metadata). It runs on finish.sh's output, so
# a scene's build gives the same bytes as softening its committed picture.
# SATURATION (percent, default 100) gives back the colour that averaging thin dark lines into
# a sky takes away.
# Usage: soften.sh PICTURE.jpg SIGMA [SATURATION]
set -eu
PIC=$1
SIGMA=$2
SATURATION=${3:-100}
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
/usr/bin/convert "$PIC" -gaussian-blur "0x$SIGMA" -modulate "100,$SATURATION,100" \
  -type TrueColor -strip -interlace none -sampling-factor 1x1 -quality 90 "jpeg:$TMP/soft.jpg"
mv "$TMP/soft.jpg" "$PIC"
