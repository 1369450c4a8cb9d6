#!/bin/sh
# Renders backdrop 8 (the lattice tower lit at night, a lit bridge with light
# trails, all mirrored in the river) to assets/pictures/picBack8.jpg and its
# veiled twin picBackB8.jpg. The tower's geometry is shared with scene 7.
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
    +Iscene8.pov +O"$TMP/render.png" >"$TMP/pov.log" 2>&1; then
  cat "$TMP/pov.log" >&2
  exit 1
fi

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
  "jpeg:$PICS/picBack8.jpg"

"$ROOT/tools/veil/veil.sh" "$PICS/picBack8.jpg" "$PICS/picBackB8.jpg"
