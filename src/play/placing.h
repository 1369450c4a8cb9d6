#pragma once
#include "core/action.h"
#include "core/board.h"

namespace pelbo {

// A click on a board cell: lays the current piece there under the neighbour rule or refuses it.
Action PlacePiece(Cell cell);

}  // namespace pelbo
