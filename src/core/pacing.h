#pragma once
// Random draws, and the deal's pick that takes its time.
#include <cstdint>

#include "core/action.h"

namespace pelbo {

struct Game;

// Five draws of r * n, rounded halves-to-even, each followed by a deal-draw wait; the fifth
// is the result.
Action RandomPick(Game& game, int16_t n, int16_t& result);
// One draw of r * m, rounded the same way, with no wait.
int16_t SingleDraw(Game& game, int16_t m);
// What the next SingleDraw(game, m) will give, without drawing: lets pictures be fetched ahead.
int16_t PeekSingleDraw(const Game& game, int16_t m);

}  // namespace pelbo
