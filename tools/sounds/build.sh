#!/bin/sh
# Regenerates assets/sounds/effect101.wav .. effect104.wav from tools/sounds/sfx.cpp.
. "$(dirname "$0")/../common/build-env.sh"
compile_tool "$root" "$tmp/sfx" "$here/sfx.cpp"
mkdir -p "$root/assets/sounds"
"$tmp/sfx" "$root/assets/sounds"
