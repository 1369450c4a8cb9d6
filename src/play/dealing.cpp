#include "play/dealing.h"

#include "core/main_bas.h"
#include "presentation/animations.h"
#include "rules/stage.h"

namespace pelbo {

namespace {

// A piece of the current ranges: shape and hue each one more than a pick.
Waited PickPiece(int16_t& shape, int16_t& hue) {
  int16_t pick = 0;
  if (GaveWay(RandomPick(MainForm.ShapeRange, pick))) return Waited::GiveWay;
  shape = static_cast<int16_t>(pick + 1);
  if (GaveWay(RandomPick(MainForm.HueRange, pick))) return Waited::GiveWay;
  hue = static_cast<int16_t>(pick + 1);
  return Waited::Elapsed;
}

}  // namespace

Waited DealPieces(int16_t first) {
  const Difficulty difficulty = DifficultyOf(MainBas.StageIndex);
  MainForm.ShapeRange = difficulty.shape_range;
  MainForm.HueRange = difficulty.hue_range;

  ClearPreviews();

  if (first != 0 && GaveWay(PickPiece(MainBas.NextShape, MainBas.NextHue))) return Waited::GiveWay;
  MainBas.CurShape = MainBas.NextShape;
  MainBas.CurHue = MainBas.NextHue;
  if (GaveWay(PickPiece(MainBas.NextShape, MainBas.NextHue))) return Waited::GiveWay;
  int16_t roll = 0;
  if (GaveWay(RandomPick(10, roll))) return Waited::GiveWay;
  MainForm.WildRoll = roll;
  if (MainForm.WildRoll == 0) {
    MainBas.NextShape = kWildShape;
    MainBas.NextHue = kWildHue;
  }

  ShowHand({MainBas.CurShape, MainBas.CurHue}, {MainBas.NextShape, MainBas.NextHue});
  return Waited::Elapsed;
}

}  // namespace pelbo
