#!/bin/sh
# Backdrop 0: the red tank engine on the garden railway. A beauty pass and a depth pass
# at 800 x 800; the depth pass drives a lens blur (sharp engine, soft garden), which
# gives the close-up, model-railway look. Then finished to 400 x 400 and veiled.
# The beauty pass goes without anti-aliasing: leaves, blades and ballast would send nearly
# every pixel to supersampling, and the step down to 400 x 400 already averages four rays.
. "$(dirname "$0")/../common.sh"
render locomotive.pov "$TMP/beauty.png" +WT1 +W800 +H800 -A
# linear 16-bit greys, so the distance can be read back exactly
render locomotive.pov "$TMP/depth.png" +WT1 +W800 +H800 +A0.3 +FN16 File_Gamma=1.0 Declare=DepthPass=1
# Depth grey g = 1 - exp(-d / 180 cm). Blur grows with |1 - focus / d|, focus on the engine (40 cm).
"$IM" "$TMP/depth.png" -channel R -separate +channel \
  -fx "d = -180 * ln(max(1e-5, 1 - u)); min(1, abs(1 - 40 / max(d, 1)))" \
  -blur 0x1.5 -depth 8 \
  "$TMP/mask.png"
# then the mid-tones lifted a little, as a print is developed, to the set's exposure
"$IM" "$TMP/beauty.png" "$TMP/mask.png" -compose blur -define compose:args=6x6 -composite \
  -gamma 1.08 "$TMP/lens.png"
"$HERE/../finish.sh" "$TMP/lens.png" "$OUTDIR/picBack0.jpg" 100 0.15
grade 0
veil 0
