#pragma once
#include "core/action.h"
#include "core/board.h"

namespace pelbo {

struct Game;

// A click on a board cell: lays the current piece there under the neighbour rule or refuses it.
Action PlacePiece(Game& game, Cell cell);

}  // namespace pelbo
