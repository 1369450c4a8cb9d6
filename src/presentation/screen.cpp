#include "presentation/screen.h"

#include "assets/picture_store.h"
#include "platform/platform.h"
#include "presentation/text_print.h"
#include "shell/main_bas.h"

namespace pelbo {

void Refresh() {
  const Rect dirty = MainForm.Image.TakeDirty();
  Os().Present(MainForm.Image, dirty);
}

void RestoreFrom(const Surface& src, const Rect& r) {
  Blit(MainForm.Image, r.x, r.y, r.w, r.h, src, r.x, r.y, RasterOp::Copy);
}

void DrawPiece(int x, int y, int16_t shape, int16_t hue) {
  if (hue <= 0 || hue >= kPieceStrips || shape < 0 || shape > 10) return;
  const auto& strips = BufferFrm().sprSymbolSet;
  const int column = kPieceSize * shape;
  MaskedCopy(MainForm.Image, x, y, kPieceSize, kPieceSize, strips[hue], column, 0, strips[0], column, 0);
}

void PrintText(int x, int y, const std::string& text) { LabelFont().Print(MainForm.Image, x, y, text, kWhite); }

}  // namespace pelbo
