#include "play/dealing.h"

#include "core/main_bas.h"
#include "core/pacing.h"
#include "presentation/animations.h"
#include "rules/stage.h"
#include "rules/wild_roll.h"

namespace pelbo {

namespace {

// A piece of the current ranges: shape and hue each one more than a pick.
Action PickPiece(int16_t& shape, int16_t& hue) {
  int16_t pick = 0;
  co_await RandomPick(MainForm.ShapeRange, pick);
  shape = static_cast<int16_t>(pick + 1);
  co_await RandomPick(MainForm.HueRange, pick);
  hue = static_cast<int16_t>(pick + 1);
}

}  // namespace

Action DealPieces(int16_t first) {
  const Difficulty difficulty = DifficultyOf(MainBas.StageIndex);
  MainForm.ShapeRange = difficulty.shape_range;
  MainForm.HueRange = difficulty.hue_range;

  ClearPreviews();

  if (first != 0) co_await PickPiece(MainBas.NextShape, MainBas.NextHue);
  MainBas.CurShape = MainBas.NextShape;
  MainBas.CurHue = MainBas.NextHue;
  co_await PickPiece(MainBas.NextShape, MainBas.NextHue);
  int16_t roll = 0;
  co_await RandomPick(10, roll);
  MainForm.WildRoll = roll;
  if (RollGivesWild(MainForm.WildRoll, MainBas.GentleDeal != 0)) {
    MainBas.NextShape = kWildShape;
    MainBas.NextHue = kWildHue;
  }

  ShowHand({MainBas.CurShape, MainBas.CurHue}, {MainBas.NextShape, MainBas.NextHue});
}

}  // namespace pelbo
