#pragma once

namespace pelbo {

// True when all 64 cells have been covered and are empty again.
bool StageCleared();
// After a placement: moves on to the next stage when the board is cleared.
void CheckStageCleared();
void AdvanceStage();
// The restart button: the same stage again, same backdrop, fresh start stone and tray.
void RestartStage();

}  // namespace pelbo
