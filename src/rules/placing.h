#pragma once
#include <cstdint>

namespace pelbo {

// The board cell index (0..8) of a click coordinate: (v - 3) rounded half-to-even, div 49.
int16_t CellIndexOf(float v);

// Fills Probe for the current piece at (Probe.Col, Probe.Row); true when the piece may go
// there. An occupied cell yields false with every flag clear.
bool ProbeNeighbours();

// The slide of the next piece into the current-piece slot, six frames of 25 ms.
void SlideNextPiece();

// A click on the board at (x, y): lays the current piece under the neighbour rule or refuses it.
void PlacePiece(float x, float y);

}  // namespace pelbo
