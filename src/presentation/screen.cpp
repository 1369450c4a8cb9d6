/*
 * Shared screen helpers: hit tests for the clickable areas, the board cell under a coordinate,
 * presenting the window image, and drawing pieces with their optional colour marks. Refresh
 * presents only the dirty rectangle and clears FrameDropped. RefreshUnlessLate sets FrameDropped
 * instead of presenting while the timeline is behind, so PresentDroppedFrame can show the skipped
 * drawing later.
 */
#include "presentation/screen.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "core/platform.h"
#include "core/rounding.h"
#include "presentation/text_print.h"

namespace pelbo {

namespace {

constexpr int kBoardSpan = kBoardSize * kCellPitch;
// The region runs from kBoardOrigin - 1 to kBoardOrigin - 1 + kBoardSpan, both ends included by
// InsideWithEdges.
constexpr Rect kBoardRegion{kBoardOrigin - 1, kBoardOrigin - 1, kBoardSpan + 1, kBoardSpan + 1};

// Strict bounds: a point on the rectangle's border counts as outside, while fractional points
// within it count as inside.
bool InsideWithoutEdges(const Rect& r, float x, float y) {
  return x > static_cast<float>(r.x) && x < static_cast<float>(r.x + r.w) && y > static_cast<float>(r.y) &&
         y < static_cast<float>(r.y + r.h);
}

bool InsideWithEdges(const Rect& r, float x, float y) {
  return x >= static_cast<float>(r.x) && x <= static_cast<float>(r.x + r.w - 1) && y >= static_cast<float>(r.y) &&
         y <= static_cast<float>(r.y + r.h - 1);
}

}  // namespace

bool InIntroLink(float x, float y) { return InsideWithoutEdges(kLinkRect, x, y); }
bool InMenuButton(float x, float y) { return InsideWithoutEdges(kMenuButton, x, y); }
bool InRestartButton(float x, float y) { return InsideWithoutEdges(kRestartButton, x, y); }
bool InCurrentPieceSlot(float x, float y) { return InsideWithoutEdges(kCurrentPieceSlot, x, y); }
bool InBoard(float x, float y) { return InsideWithEdges(kBoardRegion, x, y); }

int16_t CellIndexOf(float v) {
  // The distance from the region's start is rounded half to even, then integer-divided by the
  // pitch. The start itself gives cell 0, and each further kCellPitch pixels adds one.
  return static_cast<int16_t>(static_cast<int>(RoundHalfEven(v - static_cast<float>(kBoardRegion.x))) / kCellPitch);
}

void Refresh(Game& game) {
  // Cleared on every present, so PresentDroppedFrame presents again only when the last drawing
  // went unshown.
  game.FrameDropped = false;
  const Rect dirty = game.Image.TakeDirty();
  game.platform().Present(game.Image, dirty);
}

void RefreshUnlessLate(Game& game, const Timeline& timeline) {
  if (timeline.Late()) {
    // The skipped drawing stays in the image and its dirty rectangle, so the next present shows
    // it.
    game.FrameDropped = true;
  } else {
    Refresh(game);
  }
}

void PresentDroppedFrame(Game& game) {
  if (game.FrameDropped) Refresh(game);
}

void RestoreFrom(Game& game, const Surface& src, const Rect& r) {
  // Source and image use the same rectangle, so src must be laid out in window coordinates.
  Blit(game.Image, r.x, r.y, r.w, r.h, src, r.x, r.y, RasterOp::Copy);
}

namespace {

// Hue 0 is never a piece, because strip 0 of sprSymbolSet is the mask for every hue.
bool IsPiece(int16_t shape, int16_t hue) { return hue > 0 && hue < kPieceStrips && shape >= 0 && shape < kPieceShapes; }

}  // namespace

void DrawColourMark(Game& game, int x, int y, int16_t shape, int16_t hue) {
  // The wild key matches every piece: it names no hue.
  if (game.ColourMarks == 0 || !IsPiece(shape, hue) || shape == 0) return;
  const PictureHolderFrm& frm = BufferFrm(game);
  const MarkSpot spot = frm.markSpots[static_cast<size_t>(shape)];
  // The mark for hue h is the column at kColourMarkW * (h - 1), so hue 1 starts at 0. Its mask
  // lies kColourMarkH rows below.
  const int column = kColourMarkW * (hue - 1);
  MaskedCopy(game.Image, x + spot.x, y + spot.y, kColourMarkW, kColourMarkH, frm.sprColourMarks, column, 0,
             frm.sprColourMarks, column, kColourMarkH);
}

void DrawPiece(Game& game, int x, int y, int16_t shape, int16_t hue) {
  if (!IsPiece(shape, hue)) return;
  const auto& strips = BufferFrm(game).sprSymbolSet;
  const int column = kPieceSize * shape;
  MaskedCopy(game.Image, x, y, kPieceSize, kPieceSize, strips[static_cast<size_t>(hue)], column, 0, strips[0], column,
             0);
  DrawColourMark(game, x, y, shape, hue);
}

void DrawPieceOver(Game& game, int x, int y, const Surface& under, int xu, int yu, int16_t shape, int16_t hue) {
  // When there is no piece, the cell is just the backdrop square; this is how empty cells are
  // drawn.
  if (!IsPiece(shape, hue)) {
    Blit(game.Image, x, y, kPieceSize, kPieceSize, under, xu, yu, RasterOp::Copy);
    return;
  }
  const auto& strips = BufferFrm(game).sprSymbolSet;
  const int column = kPieceSize * shape;
  MaskedCopyOver(game.Image, x, y, kPieceSize, kPieceSize, under, xu, yu, strips[static_cast<size_t>(hue)], column, 0,
                 strips[0], column, 0);
  DrawColourMark(game, x, y, shape, hue);
}

void PrintText(Game& game, int x, int y, const std::string& text) { LabelFont().Print(game.Image, x, y, text, kWhite); }

}  // namespace pelbo
