#pragma once
#include <cstdint>

#include "core/action.h"

namespace pelbo {

struct Game;

// Promotes the next piece to current, rolls a new next piece (and, on a first deal, the
// current one too), sometimes turns the new next piece wild, and draws both previews.
Action DealPieces(Game& game, int16_t first);

}  // namespace pelbo
