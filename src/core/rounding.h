#pragma once
// Rounding to the nearest whole number with an exact half going to the even neighbour: the
// rule of the random draws and of mapping a click to a board cell.
#include <cstdint>

namespace pelbo {

float RoundHalfEven(float v);

// r * m formed in single precision and rounded half to even.
int16_t RoundProduct(float r, int16_t m);

}  // namespace pelbo
