#pragma once
// Whether the deal's wild roll turns the new next piece into the wild piece.
#include <cstdint>

namespace pelbo {

// roll: the pick of 0..10 each deal makes (halves to even, so 0 and 10 come one time in
// twenty, the others one in ten). The plain deal takes 0 alone: one deal in twenty. The
// gentler deal takes 0, 1 and 10: one in five, from the same draws.
bool RollGivesWild(int16_t roll, bool gentle);

}  // namespace pelbo
