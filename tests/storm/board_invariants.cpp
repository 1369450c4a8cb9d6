/*
 * Checks the game's board, tray and hand for rules that must hold at any moment, reporting the
 * first breach as text or returning an empty string. Both data checks share RealPiece for the
 * piece ranges and the wild-shape pairing, and CellText for messages that name a cell's three
 * values. CoveredWatch keeps a snapshot of the covered grid between calls, so its Check must be
 * called repeatedly over one run. Forget drops the snapshot so that the next Check only records
 * the grid.
 */
#include "board_invariants.h"

#include <sstream>

#include "core/main_bas.h"

namespace pelbo::storm {

namespace {

bool RealPiece(int shape, int hue) {
  // A piece needs a hue from 1 to 8 and a shape from 0 to 10, and the wild shape is accepted only
  // together with the wild hue.
  if (hue < 1 || hue > 8 || shape < 0 || shape > 10) return false;
  return shape != kWildShape || hue == kWildHue;
}

std::string CellText(const Game& game, const char* what, int c, int r) {
  std::ostringstream out;
  out << what << " at cell " << c << "," << r << " (shape " << game.BoardShape(c, r) << ", hue " << game.BoardHue(c, r)
      << ", covered " << game.BoardCovered(c, r) << ")";
  return out.str();
}

bool FreshStage(const Game& game) {
  int covered = 0, occupied = 0;
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (game.BoardCovered(c, r) != 0) {
        ++covered;
        // Any covered cell not holding the wild piece rules out a fresh stage at once.
        if (game.BoardShape(c, r) != kWildShape || game.BoardHue(c, r) != kWildHue) return false;
      }
      if (game.BoardHue(c, r) != 0) ++occupied;
    }
  }
  for (int k = 0; k < kTraySlots; ++k) {
    if (game.TrayHue[k] != 0) return false;
  }
  // Both counts must be exactly one: a single covered cell, which the loop above requires to hold
  // the wild piece, and no other occupied cell.
  return covered == 1 && occupied == 1;
}

}  // namespace

std::string CheckBoardData(const Game& game) {
  for (int c = 0; c < kGridStride; ++c) {
    for (int r = 0; r < kGridStride; ++r) {
      const int hue = game.BoardHue(c, r), shape = game.BoardShape(c, r), covered = game.BoardCovered(c, r);
      // The row and column at index kBoardSize lie in the stored grid but outside the playing
      // board, so they must stay entirely zero.
      if (c == kBoardSize || r == kBoardSize) {
        if (hue != 0 || shape != 0 || covered != 0) return CellText(game, "data outside the board", c, r);
        continue;
      }
      if (covered != 0 && covered != 1) return CellText(game, "a covered mark other than 0 or 1", c, r);
      if (hue == 0) {
        if (shape != 0) return CellText(game, "an empty cell with a shape", c, r);
      } else {
        if (!RealPiece(shape, hue)) return CellText(game, "no real piece", c, r);
        if (covered != 1) return CellText(game, "an occupied cell not covered", c, r);
      }
    }
  }
  // Filled tray slots must form an unbroken run from slot 0: hues {3, 0, 5} fail at slot 2.
  bool gap = false;
  for (int k = 0; k < kTraySlots; ++k) {
    if (game.TrayHue[k] == 0) {
      gap = true;
      continue;
    }
    std::ostringstream out;
    out << "tray slot " << k << " (shape " << game.TrayShape[k] << ", hue " << game.TrayHue[k] << ")";
    if (gap) return out.str() + " is filled after an empty one";
    if (!RealPiece(game.TrayShape[k], game.TrayHue[k])) return out.str() + " holds no real piece";
  }
  return "";
}

std::string CheckPiecesInHand(const Game& game) {
  std::ostringstream out;
  if (!RealPiece(game.CurShape, game.CurHue)) {
    out << "the current piece (shape " << game.CurShape << ", hue " << game.CurHue << ") is no real piece";
  } else if (!RealPiece(game.NextShape, game.NextHue)) {
    out << "the next piece (shape " << game.NextShape << ", hue " << game.NextHue << ") is no real piece";
  }
  return out.str();
}

std::string CoveredWatch::Check(const Game& game) {
  const Grid now = game.BoardCovered;
  // The first call after Forget only records. A fresh stage legitimately clears covered marks, so
  // that comparison is skipped as well.
  if (known_ && !FreshStage(game)) {
    for (int c = 0; c < kBoardSize; ++c) {
      for (int r = 0; r < kBoardSize; ++r) {
        if (now(c, r) < last_(c, r)) return CellText(game, "a covered mark fell within a stage", c, r);
      }
    }
  }
  // The snapshot is taken even when no comparison ran, so each later call measures against the
  // previous call.
  last_ = now;
  known_ = true;
  return "";
}

}  // namespace pelbo::storm
