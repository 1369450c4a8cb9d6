#!/bin/sh
# Rebuilds every sprite picture and the icon from the sources in assets/src/sprites and assets/icon.
. "$(dirname "$0")/../common/build-env.sh"

compile_tool "$root" "$tmp/gen_sprites" "$here/gen_sprites.cpp" "$here/pieces.cpp" "$here/hit.cpp" \
  "$here/font.cpp" -lpng
mkdir -p "$root/assets/pictures"
"$tmp/gen_sprites" "$root"

for size in 16 32 48 64 128 192 256 512; do
  rsvg-convert -w "$size" -h "$size" "$root/assets/icon/pelbo-colors.svg" -o "$tmp/icon.png"
  /usr/bin/convert "$tmp/icon.png" -background white -alpha remove -alpha off -strip \
    -define png:exclude-chunks=date,time "PNG24:$root/assets/icon/pelbo-colors-$size.png"
done
# The web page's maskable icon: launchers cut it to any shape inside the middle 80 %, so
# the duck is drawn at 80 % and its sky and water run on to the edges.
rsvg-convert -w 410 -h 410 "$root/assets/icon/pelbo-colors.svg" -o "$tmp/icon.png"
/usr/bin/convert "$tmp/icon.png" -background white -alpha remove -alpha off \
  -set option:distort:viewport 512x512-51-51 -virtual-pixel Edge -distort SRT 0 +repage -strip \
  -define png:exclude-chunks=date,time "PNG24:$root/assets/icon/pelbo-colors-maskable-512.png"
