#pragma once
#include "core/action.h"

namespace pelbo {

struct Game;

// The placement won the stage: moves on to the next one.
Action WinStage(Game& game);
Action AdvanceStage(Game& game);
// The restart button: the same stage again, same backdrop, fresh start stone and tray.
Action RestartStage(Game& game);

}  // namespace pelbo
