/*
 * Deals pieces as coroutine Actions. DealPieces takes the shape and hue ranges from the stage's
 * difficulty, then moves the next piece to current and picks a fresh next piece. A roll with bound
 * 10, given to RollGivesWild along with GentleDeal, decides whether the new next piece turns wild.
 * Both previews are shown last.
 */
#include "play/dealing.h"

#include "core/main_bas.h"
#include "core/pacing.h"
#include "presentation/animations.h"
#include "rules/stage.h"
#include "rules/wild_roll.h"

namespace pelbo {

namespace {

// A piece of the current ranges: shape and hue each one more than a pick.
Action PickPiece(Game& game, int16_t& shape, int16_t& hue) {
  int16_t pick = 0;
  co_await RandomPick(game, game.ShapeRange, pick);
  // Adding one makes a pick of 0 become shape 1; hue is treated the same way.
  shape = static_cast<int16_t>(pick + 1);
  co_await RandomPick(game, game.HueRange, pick);
  hue = static_cast<int16_t>(pick + 1);
}

}  // namespace

Action DealPieces(Game& game, int16_t first) {
  const Difficulty difficulty = DifficultyOf(game.StageIndex);
  game.ShapeRange = difficulty.shape_range;
  game.HueRange = difficulty.hue_range;

  ClearPreviews(game);

  // On a first deal the next piece is picked first, so the current piece copied from it is a fresh
  // pick and not one left from before.
  if (first != 0) co_await PickPiece(game, game.NextShape, game.NextHue);
  game.CurShape = game.NextShape;
  game.CurHue = game.NextHue;
  co_await PickPiece(game, game.NextShape, game.NextHue);
  int16_t roll = 0;
  co_await RandomPick(game, 10, roll);
  game.WildRoll = roll;
  if (RollGivesWild(game.WildRoll, game.GentleDeal != 0)) {
    game.NextShape = kWildShape;
    game.NextHue = kWildHue;
  }

  ShowHand(game, {game.CurShape, game.CurHue}, {game.NextShape, game.NextHue});
}

}  // namespace pelbo
