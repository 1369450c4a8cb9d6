#pragma once
#include "core/pacing.h"

namespace pelbo {

// After a placement: moves on to the next stage when the board is cleared.
Waited CheckStageCleared();
Waited AdvanceStage();
// The restart button: the same stage again, same backdrop, fresh start stone and tray.
Waited RestartStage();

}  // namespace pelbo
