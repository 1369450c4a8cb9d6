#!/bin/sh
# Renders backdrop 9 (a domed white marble mausoleum behind its long reflecting pool) to
# assets/pictures/picBack9.jpg and its veiled twin picBackB9.jpg.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
PICS=$ROOT/assets/pictures
IM=/usr/bin/convert
# ImageMagick's threaded filters must not decide the bytes.
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Twice the final size, antialiased without jitter, so two runs give the same pixels.
cd "$HERE"
if ! povray -D +WT2 -W800 -H800 +A0.1 +AM2 +R3 -J +FN8 \
    +Iscene9.pov +O"$TMP/render.png" >"$TMP/pov.log" 2>&1; then
  cat "$TMP/pov.log" >&2
  exit 1
fi

# Down to size, a touch of warmth and contrast, a soft vignette and a fine film grain.
"$IM" -size 400x400 radial-gradient:white-gray58 -gamma 1.6 "$TMP/vignette.png"
"$IM" "$TMP/render.png" -filter Lanczos -resize 400x400 \
  -modulate 100,106,100 -sigmoidal-contrast 1.8,50% \
  "$TMP/vignette.png" -compose Multiply -composite \
  -seed 9009 -attenuate 0.22 +noise Gaussian \
  -strip -interlace none -sampling-factor 1x1 -quality 90 \
  "jpeg:$PICS/picBack9.jpg"

"$ROOT/tools/veil/veil.sh" "$PICS/picBack9.jpg" "$PICS/picBackB9.jpg"
