#pragma once
// The two picture holders of the program state: BufferFrm holds the sprites, the two
// screens, the glyph strip and the scroll scratch surface; BufferImg holds the backdrop of
// the stage in play and its veiled twin (ten pairs are built in; one pair is decoded at a
// time, when a stage needs it). assets/ fills them.
#include <array>

#include "gfx/surface.h"

namespace pelbo {

inline constexpr int kPieceStrips = 9;  // 0 is the mask strip, 1..8 the hues
inline constexpr int kBackdrops = 10;

struct PictureHolderFrm {
  Surface picIntro;
  Surface picPlayground;
  std::array<Surface, kPieceStrips> sprSymbolSet;
  Surface sprHit;
  Surface sprLink;
  Surface picFonte;
  Surface picScrollBuffer;
  Surface icon;  // the window icon, 32 x 32
};

struct PictureHolderImg {
  int index = -1;    // which pair is decoded, -1 before the first
  Surface picBack;   // the picture a covered cell shows
  Surface picBackB;  // its veiled twin, under cells not yet covered
};

}  // namespace pelbo
