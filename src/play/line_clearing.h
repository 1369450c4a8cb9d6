#pragma once
#include <cstdint>

#include "core/action.h"
#include "rules/lines.h"

namespace pelbo {

struct Game;

// Empties a full row (column) with the clearing sound and the hit burst over its cells;
// a line with an empty cell is left alone.
Action ClearRowIfFull(Game& game, int16_t row);
Action ClearColumnIfFull(Game& game, int16_t col);
// Empties a line the rules found full, with the sound and the burst.
Action ClearLine(Game& game, Line line);

}  // namespace pelbo
