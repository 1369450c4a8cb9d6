#!/bin/sh
# Brings a finished backdrop into the set's one light: the warm sun of a late afternoon (and,
# for the night scenes, the same warmth in the lamps). In CIE Lab:
#   - EXPOSURE: a gamma on the lightness, so each scene's mean lies with the set's;
#   - the set's one tone curve: a gentle S on the lightness;
#   - the set's one split tone: highlights warmer and shadows cooler, by up to 4 units of b*
#     and a touch of rose, so the blues of the skies do not drift towards green;
#   - WARMTH: the scene's own white balance, in units of b*, chosen so its mean b* lies
#     within the set's band (0 .. +9; the art tests check it).
# It runs in place on finish.sh's (or soften.sh's) output, in the finished format (baseline
# JPEG, q90, 4:4:4, no metadata), so grading a committed picture gives the same bytes as its
# scene's build.
# Usage: grade.sh PICTURE.jpg WARMTH EXPOSURE
set -eu
PIC=$1
WARMTH=$2
EXPOSURE=$3
export MAGICK_THREAD_LIMIT=1 OMP_NUM_THREADS=1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
/usr/bin/convert "$PIC" -colorspace Lab \
  -channel R -gamma "$EXPOSURE" -sigmoidal-contrast 1.3x50% \
  -channel G -fx "g + 1.5 / 255" \
  -channel B -fx "b + ($WARMTH + 8 * (r - 0.5)) / 255" +channel \
  -colorspace sRGB \
  -type TrueColor -strip -interlace none -sampling-factor 1x1 -quality 90 "jpeg:$TMP/graded.jpg"
mv "$TMP/graded.jpg" "$PIC"
