#!/bin/sh
# Regenerates assets/music/PelboColors.snd from assets/src/music/PelboColors.txt.
. "$(dirname "$0")/../common/build-env.sh"
compile_tool "$root" "$tmp/composer" "$here/composer.cpp"
mkdir -p "$root/assets/music"
"$tmp/composer" "$root/assets/src/music/PelboColors.txt" "$root/assets/music/PelboColors.snd"
