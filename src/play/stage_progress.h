#pragma once
#include "core/action.h"

namespace pelbo {

// After a placement: moves on to the next stage when the board is cleared.
Action CheckStageCleared();
Action AdvanceStage();
// The restart button: the same stage again, same backdrop, fresh start stone and tray.
Action RestartStage();

}  // namespace pelbo
