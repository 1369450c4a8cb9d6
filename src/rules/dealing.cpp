/*
 * Deals the pieces of a stage. The stage index picks shape and hue ranges from a ten-row table,
 * and the preview area is restored from the playground picture. The current piece then takes the
 * previous next piece, and a new next piece is rolled. A wild roll of 0 turns that new next piece
 * into the wild piece before both previews are drawn and presented.
 */
#include "rules/dealing.h"

#include <algorithm>
#include <array>

#include "assets/picture_store.h"
#include "presentation/screen.h"
#include "shell/main_bas.h"
#include "shell/pacing.h"

namespace pelbo {

Difficulty DifficultyOf(int16_t stage_index) {
  static constexpr std::array<Difficulty, 10> kTable{{
      {4, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {6, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
  }};
  // Out-of-range indices take the nearest row: a negative index deals as stage 0, and 12 deals as
  // stage 9.
  return kTable[std::clamp<int>(stage_index, 0, 9)];
}

void DealPieces(int16_t first) {
  const Difficulty difficulty = DifficultyOf(MainBas.StageIndex);
  MainForm.ShapeRange = difficulty.shape_range;
  MainForm.HueRange = difficulty.hue_range;

  RestoreFrom(BufferFrm().picPlayground, kPreviewArea);

  // On a first deal there is no earlier next piece to promote, so one is rolled here and then
  // promoted on the next lines.
  if (first != 0) {
    MainBas.NextShape = static_cast<int16_t>(RandomPick(MainForm.ShapeRange) + 1);
    MainBas.NextHue = static_cast<int16_t>(RandomPick(MainForm.HueRange) + 1);
  }
  MainBas.CurShape = MainBas.NextShape;
  MainBas.CurHue = MainBas.NextHue;
  MainBas.NextShape = static_cast<int16_t>(RandomPick(MainForm.ShapeRange) + 1);
  MainBas.NextHue = static_cast<int16_t>(RandomPick(MainForm.HueRange) + 1);
  MainForm.WildRoll = RandomPick(10);
  if (MainForm.WildRoll == 0) {
    MainBas.NextShape = kWildShape;
    MainBas.NextHue = kWildHue;
  }

  DrawPiece(kCurrentPieceSlot.x, kCurrentPieceSlot.y, MainBas.CurShape, MainBas.CurHue);
  DrawPiece(kNextPieceSlot.x, kNextPieceSlot.y, MainBas.NextShape, MainBas.NextHue);
  Refresh();
}

}  // namespace pelbo
