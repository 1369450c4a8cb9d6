// Draws the piece strips, the hit burst and the glyph strip of Pelbo Colors.
// Usage: gen_sprites <repository root>
#include <cstdio>
#include <string>

#include "font.h"
#include "hit.h"
#include "picture.h"
#include "pieces.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
    return 2;
  }
  const std::string root = argv[1];
  const std::string pictures = root + "/assets/pictures/";
  const std::string sources = root + "/assets/src/sprites/";

  const sprites::PieceStrips strips = sprites::MakePieceStrips(sources + "wild-letters.txt");
  tools::WritePng(pictures + "sprSymbolSet0.png", strips.mask, true);
  for (int h = 1; h <= 8; ++h) tools::WritePng(pictures + "sprSymbolSet" + std::to_string(h) + ".png", strips.hued[h]);
  tools::WritePalettePng(pictures + "sprHit.png", sprites::MakeHitStrip(), sprites::HitPalette());
  tools::WritePng(pictures + "picFonte.png", sprites::MakeGlyphStrip(sources + "font.txt"));
  return 0;
}
