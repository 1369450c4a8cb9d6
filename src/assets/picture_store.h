#pragma once
// The picture store: BufferFrm holds the sprites, the two screens, the glyph strip and the
// scroll scratch surface; BufferImg holds the twenty backdrops and is decoded on first use.
#include <array>
#include <string_view>

#include "assets/image_decoder.h"
#include "presentation/surface.h"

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
  bool loaded = false;
};

// Decodes every picture of BufferFrm; throws AssetError if one is missing or damaged.
void LoadBufferFrm();
// The holders; BufferImg() decodes the backdrops the first time it is called.
PictureHolderFrm& BufferFrm();
PictureHolderImg& BufferImg();

// Look-up by name, with an index for the picture arrays; nullptr for an unknown name or index.
const Surface* FindPicture(std::string_view name, int index = 0);

}  // namespace pelbo
