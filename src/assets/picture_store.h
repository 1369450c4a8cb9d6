#pragma once
// The picture store: BufferFrm holds the sprites, the two screens, the glyph strip and the
// scroll scratch surface; BufferImg holds the backdrop of the stage in play and its veiled
// twin (ten pairs are built in; one pair is decoded at a time, when a stage needs it).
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
  int index = -1;    // which pair is decoded, -1 before the first
  Surface picBack;   // the picture a covered cell shows
  Surface picBackB;  // its veiled twin, under cells not yet covered
};

// Decode the pictures built into the program; throw AssetError if one is missing or damaged.
// The intro's own (its screen, the glyph strip, the link, the icon) come first, so that the
// window can be shown before the rest is decoded into the same holder.
void DecodeIntroPictures(PictureHolderFrm& frm);
void DecodeGamePictures(PictureHolderFrm& frm);
PictureHolderFrm DecodeBufferFrm();
// Backdrop pair index (0..kBackdrops - 1).
PictureHolderImg DecodeBackdropPair(int index);

}  // namespace pelbo
