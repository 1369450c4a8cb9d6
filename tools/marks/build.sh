#!/bin/sh
# Rebuilds sprColourMarks.png (the hue marks drawn on pieces when colour marks are on) and
# sprBoardCursor.png (the frame of the keyboard's board cursor).
. "$(dirname "$0")/../common/build-env.sh"

compile_tool "$root" "$tmp/marks" "$here/marks.cpp" -lpng
"$tmp/marks" "$root"
