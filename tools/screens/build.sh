#!/bin/sh
# Rebuilds the intro screen, the game screen and the link picture from scratch:
#   assets/pictures/picIntro.png, picPlayground.png, sprLink.png
# Needs g++ and libstb-dev (see README.md). Same sources give the same bytes.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -I"$root" "$here/screens.cpp" -o "$work/screens"
mkdir -p "$root/assets/pictures"
"$work/screens" "$root" "$root/assets/pictures"
echo "screens: wrote picIntro.png, picPlayground.png, sprLink.png to $root/assets/pictures"
