#include "core/rounding.h"

#include <cfenv>
#include <cmath>

namespace pelbo {

float RoundHalfEven(float v) {
  // nearbyint follows the current rounding mode, which is round-to-nearest-even by default;
  // the explicit guard keeps it so even if a library changed the mode.
  const int previous = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const float rounded = std::nearbyint(v);
  std::fesetround(previous);
  return rounded;
}

int16_t RoundProduct(float r, int16_t m) { return static_cast<int16_t>(RoundHalfEven(r * static_cast<float>(m))); }

}  // namespace pelbo
