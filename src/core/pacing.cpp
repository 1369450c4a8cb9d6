/*
 * Draws whole numbers from the game's single generator: a paced deal pick, an immediate draw, and
 * a peek that draws nothing.
 */
#include "core/pacing.h"

#include "core/main_bas.h"
#include "core/rounding.h"

namespace pelbo {

Action RandomPick(Game& game, int16_t n, int16_t& result) {
  Timeline timeline(game, Wait::DealDraw);
  // Each step overwrites result, so the caller sees the last draw once the action ends.
  for (int i = 0; i < TimingOf(Wait::DealDraw).steps; ++i) {
    result = RoundProduct(game.Random.Next(), n);
    co_await timeline.Step();
  }
}

int16_t SingleDraw(Game& game, int16_t m) { return RoundProduct(game.Random.Next(), m); }

int16_t PeekSingleDraw(const Game& game, int16_t m) {
  // The copy carries any forced values too; the game's generator and its drawn count stay as they
  // were.
  RandomSource copy = game.Random;
  return RoundProduct(copy.Next(), m);
}

}  // namespace pelbo
