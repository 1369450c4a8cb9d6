#!/bin/sh
# The veil: turns a sharp backdrop into its "not yet uncovered" twin.
# Blurred, darkened, toned sepia, with a faint vertical grain. Pixel-aligned with
# the input (no shift, no crop) and byte-for-byte reproducible.
# Usage: veil.sh IN.jpg OUT.jpg
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 IN OUT" >&2
  exit 2
fi
IN=$1
OUT=$2
IM=/usr/bin/convert
# One thread: ImageMagick's threaded filters must not decide the bytes.
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1

W=$(/usr/bin/identify -format '%w' "$IN")
H=$(/usr/bin/identify -format '%h' "$IN")
GH=$(( (H + 11) / 12 + 2 ))

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Grain source: one value per column and per 12-pixel band, from our own
# MINSTD generator (exact in awk's doubles, so every awk gives the same bytes).
# Stretched tall, it becomes soft vertical streaks.
awk -v w="$W" -v h="$GH" 'BEGIN {
  s = 20260101
  printf "P2\n%d %d\n255\n", w, h
  for (y = 0; y < h; y++) {
    for (x = 0; x < w; x++) {
      s = (s * 48271) % 2147483647
      c = (s * 48271) % 2147483647
      s = c
      # a column bias shared by all bands, plus band noise: streaks run top to bottom
      if (y == 0) col[x] = (s % 97) - 48
      v = 128 + col[x] * 0.17 + ((c % 61) - 30) * 0.2
      printf "%d\n", v
    }
  }
}' > "$TMP/grain.pgm"

"$IM" "$TMP/grain.pgm" -filter Gaussian -resize "${W}x${H}!" \
  -morphology Convolve Blur:0x0.7,0 \
  -colorspace gray "$TMP/grain.png"

# Luminance ramp into sepia (dark umber to pale sand), then a lowered top end so the
# whole veil reads darker than the sharp picture.
"$IM" "$IN" -colorspace sRGB -blur 0x2.0 \
  -colorspace gray -colorspace sRGB -type TrueColor -sigmoidal-contrast 3.5x45% -level 0%,108%,0.95 \
  +level-colors "#0f0a06","#b09c7e" \
  "$TMP/grain.png" -compose SoftLight -composite \
  -colorspace sRGB -type TrueColor \
  -strip -interlace none -sampling-factor 1x1 -quality 90 \
  "jpeg:$OUT"
