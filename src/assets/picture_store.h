#pragma once
// The picture store: BufferFrm holds the sprites, the two screens, the glyph strip and the
// scroll scratch surface; BufferImg holds the twenty backdrops.
#include <array>

#include "assets/image_decoder.h"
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
  std::array<Surface, kBackdrops> picBack;
  std::array<Surface, kBackdrops> picBackB;
};

// Decode the pictures built into the program; throw AssetError if one is missing or damaged.
PictureHolderFrm DecodeBufferFrm();
PictureHolderImg DecodeBufferImg();

}  // namespace pelbo
