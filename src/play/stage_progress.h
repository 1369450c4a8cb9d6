#pragma once
#include "core/action.h"

namespace pelbo {

struct Game;

// After a placement: moves on to the next stage when the board is cleared.
Action CheckStageCleared(Game& game);
Action AdvanceStage(Game& game);
// The restart button: the same stage again, same backdrop, fresh start stone and tray.
Action RestartStage(Game& game);

}  // namespace pelbo
