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
int SlideY(int f) { return kCurrentPieceSlot.y + (kSlideEnd - f); }

void CopyBackdropCell(const Surface& backdrop, int col, int row) {
  Blit(MainForm.Image, CellX(col), CellY(row), kPieceSize, kPieceSize, backdrop, BackdropX(col), BackdropY(row),
       RasterOp::Copy);
}

}  // namespace

Action SlideNextPiece(Piece next) {
  Timeline timeline(Wait::SlideFrame);
  for (int frame = 0; frame < kSlideFrames; ++frame) {
    const int f = 1 + kSlideStep * frame;
    RestoreFrom(BufferFrm().picPlayground, kPreviewArea);
    DrawPiece(SlideX(f), SlideY(f), next.shape, next.hue);
    RefreshUnlessLate(timeline);
    co_await timeline.Step();
  }
}

void ClearPreviews() { RestoreFrom(BufferFrm().picPlayground, kPreviewArea); }

void ShowHand(Piece current, Piece next) {
  DrawPiece(kCurrentPieceSlot.x, kCurrentPieceSlot.y, current.shape, current.hue);
  DrawPiece(kNextPieceSlot.x, kNextPieceSlot.y, next.shape, next.hue);
  Refresh();
}

Action BurstLine(bool is_row, int index) {
  const Surface& backdrop = Backdrop(MainBas.BackdropIndex);
  const Surface& burst = BufferFrm().sprHit;
  Timeline timeline(Wait::BurstFrame);
  for (int frame = 0; frame < kHitFrames; ++frame) {
    for (int k = 0; k < kBoardSize; ++k) {
      const int c = is_row ? k : index, r = is_row ? index : k;
      CopyBackdropCell(backdrop, c, r);
      MaskedCopy(MainForm.Image, CellX(c) + kBurstInset, CellY(r) + kBurstInset, kHitSize, kHitSize, burst,
                 kHitSize * frame, 0, burst, kHitSize * frame, kHitSize);
    }
    RefreshUnlessLate(timeline);
    co_await timeline.Step();
  }
}

Action WipeBoard() {
  Timeline timeline(Wait::WipeStrip);
  for (int strip = 0; strip < kWipeStrips; ++strip) {
    RestoreFrom(BufferFrm().picPlayground, {kBoardOrigin, CellY(strip), kBoardSize * kCellPitch - 1, kPieceSize});
    RefreshUnlessLate(timeline);
    co_await timeline.Step();
  }
}

void ShowPlayground() {
  ForgetRefusalMark();
  RestoreFrom(Playground(), {0, 0, kWindowWidth, kWindowHeight});
  Refresh();
}

void ShowStageLabel(int stage) {
  const std::string label = "Stage " + std::to_string(stage);
  if (MainBas.GentleDeal == 0) {
    PrintText(kStageLabelX, kStageLabelY, label);
  } else {
    // The gentler deal says so, so that no one takes it for the plain game; the longer label
    // moves left as far as it needs to stay inside its box.
    const std::string gentle = label + " gentle";
    PrintText(std::min(kStageLabelX, kStageLabelRight - LabelFont().Width(gentle)), kStageLabelY, gentle);
  }
  Refresh();
}

Action RevealBoard() {
  Timeline timeline(Wait::RevealCell);
  auto reveal = [&timeline](int c, int r) {
    CopyBackdropCell(VeiledBackdrop(MainBas.BackdropIndex), c, r);
    RefreshUnlessLate(timeline);
  };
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
