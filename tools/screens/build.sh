#!/bin/sh
# Rebuilds the intro screen, the game screen and the link picture from scratch:
#   assets/pictures/picIntro.png, picPlayground.png, sprLink.png
# Needs g++ and libstb-dev (see README.md). Same sources give the same bytes.
. "$(dirname "$0")/../common/build-env.sh"
compile_tool "$root" "$tmp/screens" "$here/screens.cpp"
mkdir -p "$root/assets/pictures"
"$tmp/screens" "$root" "$root/assets/pictures"
echo "screens: wrote picIntro.png, picPlayground.png, sprLink.png to $root/assets/pictures"
