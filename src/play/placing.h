#pragma once
#include "core/action.h"

namespace pelbo {

// Fills Probe for the current piece at (Probe.Col, Probe.Row); true when the piece may go
// there. An occupied cell yields false with every flag clear.
bool ProbeNeighbours();

// A click on the board at (x, y): lays the current piece under the neighbour rule or refuses it.
Action PlacePiece(float x, float y);

}  // namespace pelbo
