#!/bin/sh
# Regenerates assets/sounds/effect101.wav .. effect104.wav from tools/sounds/sfx.cpp.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$tmp/sfx" "$here/sfx.cpp"
mkdir -p "$root/assets/sounds"
"$tmp/sfx" "$root/assets/sounds"
