#!/bin/sh
# Rebuilds every sprite picture and the icon from the sources in assets/src/sprites and assets/icon.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# No -march=native or -ffast-math: the pictures must come out byte-identical on every run.
g++ -std=c++20 -O2 -Wall -Wextra -o "$tmp/gen_sprites" \
  "$root/tools/sprites/gen_sprites.cpp" "$root/tools/sprites/pieces.cpp" \
  "$root/tools/sprites/hit.cpp" "$root/tools/sprites/font.cpp" -lpng
mkdir -p "$root/assets/pictures"
"$tmp/gen_sprites" "$root"

for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$root/assets/icon/pelbo-colors.svg" -o "$tmp/icon.png"
  /usr/bin/convert "$tmp/icon.png" -background white -alpha remove -alpha off -strip \
    -define png:exclude-chunks=date,time "PNG24:$root/assets/icon/pelbo-colors-$size.png"
done
