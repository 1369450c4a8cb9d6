#pragma once
// The parts of the screen that a screen taller than wide (a phone upright) shows apart, each
// a rectangle of the image: the page lays them out one below the other (index.html), a
// finger taps them there. A part whose rectangle moves on the screen moves here with it.
#include "core/game_table.h"
#include "gfx/surface.h"
#include "presentation/screen.h"

namespace pelbo {

struct ScreenPart {
  const char* name;
  Rect area;
  // The size across of what a tap takes in the part, in image pixels: a button's or the
  // current piece's inside without its edges; 0 for a part the lay-out need not size for a finger.
  int target;
};

// The board's cells and the line after each, across.
inline constexpr int kBoardSpan = kBoardSize * kCellPitch;

inline constexpr ScreenPart kScreenParts[] = {
    {"board", {kBoardOrigin, kBoardOrigin, kBoardSpan, kBoardSpan}, 0},
    {"stage", {412, 14, 177, 40}, 0},                         // the stage label's box
    {"hand", {440, 104, 160, 108}, kCurrentPieceSlot.w - 2},  // the pieces in hand and their frame
    {"bin", {400, 244, 200, 96}, 0},                          // the storage bin with its title
    {"reset", kRestartButton, kRestartButton.h - 2},
    {"quit", kMenuButton, kMenuButton.h - 2},
};

}  // namespace pelbo
