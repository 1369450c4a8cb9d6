#!/bin/sh
# Writes the QOI twin of the intro screen, assets/pictures/picIntro.qoi, from picIntro.png:
# the game keeps the picture its first frame shows in the format it decodes fastest. Run
# after tools/screens/build.sh. Needs g++ and libstb-dev. Same PNG gives the same bytes.
. "$(dirname "$0")/../common/build-env.sh"
compile_tool "$root" "$tmp/qoi_encode" "$here/qoi_encode.cpp"
"$tmp/qoi_encode" "$root/assets/pictures/picIntro.png" "$root/assets/pictures/picIntro.qoi"
echo "qoi: wrote picIntro.qoi to $root/assets/pictures"
