#pragma once
#include "core/action.h"

namespace pelbo {

struct Game;

// A click on the current-piece slot: parks the current piece in the lowest free tray slot.
Action SetPieceAside(Game& game);

}  // namespace pelbo
