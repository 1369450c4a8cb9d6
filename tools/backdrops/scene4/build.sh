#!/bin/sh
# Backdrop 4: the stone tower and fanned cables of the suspension bridge.
# Rendered at 1000 x 1000 without antialiasing: the many thin cables would make
# adaptive antialiasing subsample nearly every pixel, and the 2.5x downscale
# averages as well for a fraction of the time. Graded warm,
# then finished to 400 x 400 and veiled.
. "$(dirname "$0")/../common.sh"
render bridge.pov "$TMP/render.png" +WT1 +W1000 +H1000 -A
# late-afternoon grade: a little more contrast, warm highlights
"$IM" "$TMP/render.png" -sigmoidal-contrast 2.5x45% -modulate 100,108,100 "$TMP/graded.png"
"$HERE/../finish.sh" "$TMP/graded.png" "$OUTDIR/picBack4.jpg" 41 0.18
# one sharpness with the rest of the set (finer detail than the others had it read as a
# different kind of picture)
"$HERE/../soften.sh" "$OUTDIR/picBack4.jpg" 0.63 104
grade 4
veil 4
