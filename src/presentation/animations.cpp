#include "presentation/animations.h"

#include <string>

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/screen.h"

namespace pelbo {

namespace {

constexpr int kSlideFrames = 6;
constexpr int kSlideStep = 5;                                   // the path parameter: 1, 6, .. 26
constexpr int kSlideEnd = 1 + kSlideStep * (kSlideFrames - 1);  // on the current-piece slot
constexpr int32_t kSlideFrameMs = 25;
constexpr int32_t kBurstFrameMs = 15;
constexpr int kBurstInset = (kPieceSize - kHitSize) / 2;  // the burst sits centred in its cell
constexpr int kWipeStrips = 7;
constexpr int32_t kWipeStripMs = 35;
constexpr int32_t kRevealCellMs = 35;

// The slide's path: three pixels left for every one up, ending on the current-piece slot.
int SlideX(int f) { return kCurrentPieceSlot.x + 3 * (kSlideEnd - f); }
int SlideY(int f) { return kCurrentPieceSlot.y + (kSlideEnd - f); }

void CopyBackdropCell(const Surface& backdrop, int col, int row) {
  Blit(MainForm.Image, CellX(col), CellY(row), kPieceSize, kPieceSize, backdrop, BackdropX(col), BackdropY(row),
       RasterOp::Copy);
}

}  // namespace

Waited SlideNextPiece(Piece next) {
  for (int frame = 0; frame < kSlideFrames; ++frame) {
    const int f = 1 + kSlideStep * frame;
    RestoreFrom(BufferFrm().picPlayground, kPreviewArea);
    DrawPiece(SlideX(f), SlideY(f), next.shape, next.hue);
    Refresh();
    if (GaveWay(Pause(kSlideFrameMs))) return Waited::GiveWay;
  }
  return Waited::Elapsed;
}

void ClearPreviews() { RestoreFrom(BufferFrm().picPlayground, kPreviewArea); }

void ShowHand(Piece current, Piece next) {
  DrawPiece(kCurrentPieceSlot.x, kCurrentPieceSlot.y, current.shape, current.hue);
  DrawPiece(kNextPieceSlot.x, kNextPieceSlot.y, next.shape, next.hue);
  Refresh();
}

Waited BurstLine(bool is_row, int index) {
  const Surface& backdrop = Backdrop(MainBas.BackdropIndex);
  const Surface& burst = BufferFrm().sprHit;
  for (int frame = 0; frame < kHitFrames; ++frame) {
    for (int k = 0; k < kBoardSize; ++k) {
      const int c = is_row ? k : index, r = is_row ? index : k;
      CopyBackdropCell(backdrop, c, r);
      MaskedCopy(MainForm.Image, CellX(c) + kBurstInset, CellY(r) + kBurstInset, kHitSize, kHitSize, burst,
                 kHitSize * frame, 0, burst, kHitSize * frame, kHitSize);
    }
    Refresh();
    if (GaveWay(Pause(kBurstFrameMs))) return Waited::GiveWay;
  }
  return Waited::Elapsed;
}

Waited WipeBoard() {
  for (int strip = 0; strip < kWipeStrips; ++strip) {
    RestoreFrom(BufferFrm().picPlayground, {kBoardOrigin, CellY(strip), kBoardSize * kCellPitch - 1, kPieceSize});
    Refresh();
    if (GaveWay(Pause(kWipeStripMs))) return Waited::GiveWay;
  }
  return Waited::Elapsed;
}

void ShowPlayground() {
  RestoreFrom(BufferFrm().picPlayground, {0, 0, kWindowWidth, kWindowHeight});
  Refresh();
}

void ShowStageLabel(int stage) {
  PrintText(kStageLabelX, kStageLabelY, "Stage " + std::to_string(stage));
  Refresh();
}

Waited RevealBoard() {
  const Surface& veiled = VeiledBackdrop(MainBas.BackdropIndex);
  auto reveal = [&veiled](int c, int r) {
    CopyBackdropCell(veiled, c, r);
    Refresh();
    return Pause(kRevealCellMs);
  };
  for (int j = 0; j < kBoardSize; j += 2) {
    for (int c = 0; c < kBoardSize; ++c) {
      if (GaveWay(reveal(c, j))) return Waited::GiveWay;
    }
    for (int c = kBoardSize - 1; c >= 0; --c) {
      if (GaveWay(reveal(c, j + 1))) return Waited::GiveWay;
    }
  }
  return Waited::Elapsed;
}

}  // namespace pelbo
