#pragma once
#include <cstdint>

namespace pelbo {

// Empties a full row (column) with the clearing sound and the hit burst over its cells;
// a line with an empty cell is left alone.
void ClearRowIfFull(const int16_t& row);
void ClearColumnIfFull(const int16_t& col);

}  // namespace pelbo
