#!/bin/sh
# Writes the QOI twins of the pictures the game's first frame needs: the intro screen, the
# glyph strip, the link and the window icon, each beside its PNG. The game carries these
# in the format it decodes fastest; the PNGs stay the sources. Run after the tools that make
# the PNGs. Needs g++ and libstb-dev. The same PNG gives the same bytes.
. "$(dirname "$0")/../common/build-env.sh"
compile_tool "$root" "$tmp/qoi_encode" "$here/qoi_encode.cpp"
for png in assets/pictures/picIntro.png assets/pictures/picFonte.png assets/pictures/sprLink.png \
           assets/icon/pelbo-colors-32.png; do
  "$tmp/qoi_encode" "$root/$png" "$root/${png%.png}.qoi"
  echo "qoi: wrote ${png%.png}.qoi"
done
