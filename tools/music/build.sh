#!/bin/sh
# Regenerates assets/music/PelboColors.snd from assets/src/music/PelboColors.txt.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -o "$tmp/composer" "$here/composer.cpp"
mkdir -p "$root/assets/music"
"$tmp/composer" "$root/assets/src/music/PelboColors.txt" "$root/assets/music/PelboColors.snd"
