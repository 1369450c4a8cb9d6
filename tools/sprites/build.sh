#!/bin/sh
# Rebuilds every sprite picture and the icon from the sources in assets/src/sprites and assets/icon.
. "$(dirname "$0")/../common/build-env.sh"

compile_tool "$root" "$tmp/gen_sprites" "$here/gen_sprites.cpp" "$here/pieces.cpp" "$here/hit.cpp" \
  "$here/font.cpp" -lpng
mkdir -p "$root/assets/pictures"
"$tmp/gen_sprites" "$root"

# The window icon: 32 x 32 on its own board ground, as the game carries it (tools/qoi makes its twin).
rsvg-convert -w 32 -h 32 "$root/assets/icon/pelbo-colors.svg" -o "$tmp/icon.png"
/usr/bin/convert "$tmp/icon.png" -background white -alpha remove -alpha off -strip \
  -define png:exclude-chunks=date,time "PNG24:$root/assets/icon/pelbo-colors-32.png"

# The desktop icons: the tile of four pieces cut out on a transparent ground. Small sizes get a
# firmer edge: the faintest rim pixels are dropped and the strongest made solid, so the outline
# stays crisp on any panel.
desktop="$root/assets/icon/desktop"
for size in 16 32 48 64 128 256; do
  case $size in
    16) edge='25%,75%' ;;
    32) edge='15%,85%' ;;
    *) edge='0%,100%' ;;
  esac
  rsvg-convert -w "$size" -h "$size" "$desktop/pelbo-colors.svg" -o "$tmp/icon.png"
  /usr/bin/convert "$tmp/icon.png" -channel A -level "$edge" +channel -strip -define png:exclude-chunks=date,time \
    "PNG32:$desktop/pelbo-colors-$size.png"
done
# The web page's home-screen icons: the pieces on the board running to the edges, like the window icon.
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$root/assets/icon/pelbo-colors.svg" -o "$tmp/icon.png"
  /usr/bin/convert "$tmp/icon.png" -background white -alpha remove -alpha off -strip \
    -define png:exclude-chunks=date,time "PNG24:$root/assets/icon/pelbo-colors-$size.png"
done
# The web page's maskable icon: launchers cut it to any shape inside the middle 80 %, so
# the icon is drawn at 80 % and its board runs on to the edges.
rsvg-convert -w 410 -h 410 "$root/assets/icon/pelbo-colors.svg" -o "$tmp/icon.png"
/usr/bin/convert "$tmp/icon.png" -background white -alpha remove -alpha off \
  -set option:distort:viewport 512x512-51-51 -virtual-pixel Edge -distort SRT 0 +repage -strip \
  -define png:exclude-chunks=date,time "PNG24:$root/assets/icon/pelbo-colors-maskable-512.png"
