#include "core/pacing.h"

#include "core/main_bas.h"
#include "core/rounding.h"

namespace pelbo {

Action RandomPick(int16_t n, int16_t& result) {
  Timeline timeline(Wait::DealDraw);
  for (int i = 0; i < TimingOf(Wait::DealDraw).steps; ++i) {
    result = RoundProduct(MainBas.Random.Next(), n);
    co_await timeline.Step();
  }
}

int16_t SingleDraw(int16_t m) { return RoundProduct(MainBas.Random.Next(), m); }

int16_t PeekSingleDraw(int16_t m) {
  RandomSource copy = MainBas.Random;
  return RoundProduct(copy.Next(), m);
}

}  // namespace pelbo
