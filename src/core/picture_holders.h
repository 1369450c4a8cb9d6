#pragma once
// The two picture holders of the program state: BufferFrm holds the sprites, the two
// screens, the glyph strip and the scroll scratch surface; BufferImg holds the backdrop of
// the stage in play and its veiled twin (ten pairs are built in; one pair is decoded at a
// time, when a stage needs it). assets/ fills them.
#include <array>

#include "core/game_table.h"
#include "gfx/surface.h"

namespace pelbo {

// A figure for every shape and a strip for every hue the stages deal; a backdrop pair for
// every value of the backdrop draw (a single draw over the last stage's index).
inline constexpr int kPieceStrips = kMaxHue + 1;    // 0 is the mask strip, then one a hue
inline constexpr int kPieceShapes = kMaxShape + 1;  // 0 is the wild key, then the ordinary shapes
inline constexpr int kBackdrops = kLastStage + 1;

// A colour mark's cell in sprColourMarks: hue h (1..8) at x = kColourMarkW * (h - 1).
inline constexpr int kColourMarkW = 9;
inline constexpr int kColourMarkH = 10;

// Where a piece's colour mark goes, from the top left of the piece's square.
struct MarkSpot {
  int x = 0, y = 0;
};

struct PictureHolderFrm {
  Surface picIntro;
  Surface picPlayground;
  std::array<Surface, kPieceStrips> sprSymbolSet;
  Surface sprHit;
  Surface sprLink;
  Surface picFonte;
  Surface picScrollBuffer;
  Surface icon;  // the window icon, 32 x 32
  // Colour marks (figures above masks, one cell per hue) and where each shape carries its
  // mark; the frame of the keyboard's board cursor (figure above mask).
  Surface sprColourMarks;
  std::array<MarkSpot, kPieceShapes> markSpots{};
  Surface sprBoardCursor;
};

struct PictureHolderImg {
  int index = -1;    // which pair is decoded, -1 before the first
  Surface picBack;   // the picture a covered cell shows
  Surface picBackB;  // its veiled twin, under cells not yet covered
};

}  // namespace pelbo
