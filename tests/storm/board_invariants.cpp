#include "board_invariants.h"

#include <sstream>

#include "core/main_bas.h"

namespace pelbo::storm {

namespace {

bool RealPiece(int shape, int hue) {
  if (hue < 1 || hue > 8 || shape < 0 || shape > 10) return false;
  return shape != kWildShape || hue == kWildHue;
}

std::string Cell(const char* what, int c, int r) {
  std::ostringstream out;
  out << what << " at cell " << c << "," << r << " (shape " << MainBas.BoardShape(c, r) << ", hue "
      << MainBas.BoardHue(c, r) << ", covered " << MainBas.BoardCovered(c, r) << ")";
  return out.str();
}

bool FreshStage() {
  int covered = 0, occupied = 0;
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (MainBas.BoardCovered(c, r) != 0) {
        ++covered;
        if (MainBas.BoardShape(c, r) != kWildShape || MainBas.BoardHue(c, r) != kWildHue) return false;
      }
      if (MainBas.BoardHue(c, r) != 0) ++occupied;
    }
  }
  for (int k = 0; k < kTraySlots; ++k) {
    if (MainBas.TrayHue[k] != 0) return false;
  }
  return covered == 1 && occupied == 1;
}

}  // namespace

std::string CheckBoardData() {
  for (int c = 0; c < kGridStride; ++c) {
    for (int r = 0; r < kGridStride; ++r) {
      const int hue = MainBas.BoardHue(c, r), shape = MainBas.BoardShape(c, r), covered = MainBas.BoardCovered(c, r);
      if (c == kBoardSize || r == kBoardSize) {
        if (hue != 0 || shape != 0 || covered != 0) return Cell("data outside the board", c, r);
        continue;
      }
      if (covered != 0 && covered != 1) return Cell("a covered mark other than 0 or 1", c, r);
      if (hue == 0) {
        if (shape != 0) return Cell("an empty cell with a shape", c, r);
      } else {
        if (!RealPiece(shape, hue)) return Cell("no real piece", c, r);
        if (covered != 1) return Cell("an occupied cell not covered", c, r);
      }
    }
  }
  bool gap = false;
  for (int k = 0; k < kTraySlots; ++k) {
    if (MainBas.TrayHue[k] == 0) {
      gap = true;
      continue;
    }
    std::ostringstream out;
    out << "tray slot " << k << " (shape " << MainBas.TrayShape[k] << ", hue " << MainBas.TrayHue[k] << ")";
    if (gap) return out.str() + " is filled after an empty one";
    if (!RealPiece(MainBas.TrayShape[k], MainBas.TrayHue[k])) return out.str() + " holds no real piece";
  }
  return "";
}

std::string CheckPiecesInHand() {
  std::ostringstream out;
  if (!RealPiece(MainBas.CurShape, MainBas.CurHue)) {
    out << "the current piece (shape " << MainBas.CurShape << ", hue " << MainBas.CurHue << ") is no real piece";
  } else if (!RealPiece(MainBas.NextShape, MainBas.NextHue)) {
    out << "the next piece (shape " << MainBas.NextShape << ", hue " << MainBas.NextHue << ") is no real piece";
  }
  return out.str();
}

std::string CoveredWatch::Check() {
  const Grid now = MainBas.BoardCovered;
  if (known_ && !FreshStage()) {
    for (int c = 0; c < kBoardSize; ++c) {
      for (int r = 0; r < kBoardSize; ++r) {
        if (now(c, r) < last_(c, r)) return Cell("a covered mark fell within a stage", c, r);
      }
    }
  }
  last_ = now;
  known_ = true;
  return "";
}

}  // namespace pelbo::storm
