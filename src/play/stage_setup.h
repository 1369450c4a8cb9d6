#pragma once
#include "core/pacing.h"

namespace pelbo {

// Empties the board and the tray, lays the start stone, shows the game screen with the stage
// label and reveals the board cell by cell.
Waited SetupStage();

}  // namespace pelbo
