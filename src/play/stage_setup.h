#pragma once
#include "core/action.h"

namespace pelbo {

struct Game;

// Empties the board and the tray, lays the start stone, shows the game screen with the stage
// label and reveals the board cell by cell.
Action SetupStage(Game& game);

}  // namespace pelbo
