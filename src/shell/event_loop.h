#pragma once
// The program's one loop, the only place that waits for the platform's events. With no
// action running, an event goes to the handlers at the top; while one runs, the loop waits
// until the action's own wait is over, delivers what arrives meanwhile as nested input,
// and either moves the action on or, when it must give way, destroys it where it waits.
#include <cstdint>

#include "core/action.h"

namespace pelbo {

struct Game;

// Starts an action of a handler; it runs up to its first wait. Only from the top of the
// loop, where no action runs.
void StartAction(Game& game, Action action);

// One turn of the loop; idle_until bounds the wait for an event when no action runs. False
// when the platform had nothing to hand over yet (a web page comes back later, when its
// next event, tick or picture is due); true when something happened or a wait ended.
bool LoopTurn(Game& game, uint32_t idle_until);

}  // namespace pelbo
