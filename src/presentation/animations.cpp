/*
 * Draws the animations of play and the still pictures around them. Each animation builds a
 * Timeline on its own kind of wait, draws one frame into game.Image, presents it unless the
 * timeline is late, then awaits the next step. A late frame is not shown, but the drawing still
 * moves on. The static_asserts tie each loop's count to the steps its timing declares.
 */
#include "presentation/animations.h"

#include <algorithm>
#include <string>

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/refusal_mark.h"
#include "presentation/screen.h"
#include "presentation/text_print.h"

namespace pelbo {

namespace {

constexpr int kSlideFrames = TimingOf(Wait::SlideFrame).steps;
constexpr int kSlideStep = 5;                                   // the path parameter: 1, 6, .. 26
constexpr int kSlideEnd = 1 + kSlideStep * (kSlideFrames - 1);  // on the current-piece slot
constexpr int kBurstInset = (kPieceSize - kHitSize) / 2;        // the burst sits centred in its cell
constexpr int kWipeStrips = TimingOf(Wait::WipeStrip).steps;
static_assert(TimingOf(Wait::BurstFrame).steps == kHitFrames, "a burst shows every frame of its sprite once");
static_assert(TimingOf(Wait::RevealCell).steps == kBoardSize * kBoardSize, "the reveal shows every cell once");

// The slide's path: three pixels left for every one up, ending on the current-piece slot.
int SlideX(int f) { return kCurrentPieceSlot.x + 3 * (kSlideEnd - f); }
// With six frames, f runs 1 to 26. At f = 1 the piece starts 75 pixels right of the slot and 25
// below it. Each frame takes 15 and 5 off, and at f = 26 the piece sits on the slot.
int SlideY(int f) { return kCurrentPieceSlot.y + (kSlideEnd - f); }

// Copies one cell's square of the given backdrop, veiled or uncovered, from that cell's backdrop
// position to its screen position.
void CopyBackdropCell(Game& game, const Surface& backdrop, int col, int row) {
  Blit(game.Image, CellX(col), CellY(row), kPieceSize, kPieceSize, backdrop, BackdropX(col), BackdropY(row),
       RasterOp::Copy);
}

}  // namespace

Action SlideNextPiece(Game& game, Piece next) {
  Timeline timeline(game, Wait::SlideFrame);
  for (int frame = 0; frame < kSlideFrames; ++frame) {
    const int f = 1 + kSlideStep * frame;
    // The whole preview area is restored from the empty playground first. This wipes the previous
    // frame's piece before the piece is drawn at its new spot.
    RestoreFrom(game, BufferFrm(game).picPlayground, kPreviewArea);
    DrawPiece(game, SlideX(f), SlideY(f), next.shape, next.hue);
    RefreshUnlessLate(game, timeline);
    co_await timeline.Step();
  }
}

void ClearPreviews(Game& game) { RestoreFrom(game, BufferFrm(game).picPlayground, kPreviewArea); }

void ShowHand(Game& game, Piece current, Piece next) {
  DrawPiece(game, kCurrentPieceSlot.x, kCurrentPieceSlot.y, current.shape, current.hue);
  DrawPiece(game, kNextPieceSlot.x, kNextPieceSlot.y, next.shape, next.hue);
  Refresh(game);
}

Action BurstLine(Game& game, bool is_row, int index) {
  const Surface& backdrop = Backdrop(game, game.BackdropIndex);
  const Surface& burst = BufferFrm(game).sprHit;
  Timeline timeline(game, Wait::BurstFrame);
  for (int frame = 0; frame < kHitFrames; ++frame) {
    for (int k = 0; k < kBoardSize; ++k) {
      // For a row, k walks the columns with the row fixed; for a column, it walks the rows.
      const int c = is_row ? k : index, r = is_row ? index : k;
      // Repainting the cell from the uncovered backdrop first keeps the previous burst frame from
      // showing through the masked sprite.
      CopyBackdropCell(game, backdrop, c, r);
      // Burst frame f is the kHitSize-wide column at kHitSize * f. The same sheet holds its mask,
      // kHitSize rows below.
      MaskedCopy(game.Image, CellX(c) + kBurstInset, CellY(r) + kBurstInset, kHitSize, kHitSize, burst,
                 kHitSize * frame, 0, burst, kHitSize * frame, kHitSize);
    }
    RefreshUnlessLate(game, timeline);
    co_await timeline.Step();
  }
}

Action WipeBoard(Game& game) {
  Timeline timeline(game, Wait::WipeStrip);
  for (int strip = 0; strip < kWipeStrips; ++strip) {
    // Strip s restores board row s, kPieceSize high, across the board's width from the empty
    // playground.
    RestoreFrom(game, BufferFrm(game).picPlayground,
                {kBoardOrigin, CellY(strip), kBoardSize * kCellPitch - 1, kPieceSize});
    RefreshUnlessLate(game, timeline);
    co_await timeline.Step();
  }
}

void ShowPlayground(Game& game) {
  // The mark's state is dropped so that no later cell draw puts it back on the fresh screen.
  ForgetRefusalMark(game);
  RestoreFrom(game, Playground(game), {0, 0, kWindowWidth, kWindowHeight});
  Refresh(game);
}

void ShowStageLabel(Game& game, int stage) {
  const std::string label = "Stage " + std::to_string(stage);
  if (game.GentleDeal == 0) {
    PrintText(game, kStageLabelX, kStageLabelY, label);
  } else {
    // The gentler deal says so, so that no one takes it for the plain game; the longer label
    // moves left as far as it needs to stay inside its box.
    const std::string gentle = label + " gentle";
    // The label stays at kStageLabelX unless it would run past kStageLabelRight. It then starts
    // just far enough left for its right edge to land on kStageLabelRight.
    PrintText(game, std::min(kStageLabelX, kStageLabelRight - LabelFont().Width(gentle)), kStageLabelY, gentle);
  }
  Refresh(game);
}

Action RevealBoard(Game& game) {
  Timeline timeline(game, Wait::RevealCell);
  auto reveal = [&game, &timeline](int c, int r) {
    CopyBackdropCell(game, VeiledBackdrop(game, game.BackdropIndex), c, r);
    RefreshUnlessLate(game, timeline);
  };
  // Rows come in pairs: row j left to right, then row j + 1 right to left. The reveal snakes down
  // the board, one step per cell.
  for (int j = 0; j < kBoardSize; j += 2) {
    for (int c = 0; c < kBoardSize; ++c) {
      reveal(c, j);
      co_await timeline.Step();
    }
    for (int c = kBoardSize - 1; c >= 0; --c) {
      reveal(c, j + 1);
      co_await timeline.Step();
    }
  }
}

}  // namespace pelbo
