#include "presentation/board_view.h"

#include "core/main_bas.h"
#include "core/pictures.h"
#include "presentation/screen.h"

namespace pelbo {

void DrawBoard() {
  const PictureHolderImg& backdrops = BufferImg();
  const auto index = static_cast<size_t>(MainBas.BackdropIndex);
  const Surface& covered = backdrops.picBack[index];
  const Surface& veiled = backdrops.picBackB[index];
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      const int x = CellX(c), y = CellY(r);
      const Surface& backdrop = MainBas.BoardCovered(c, r) == 1 ? covered : veiled;
      Blit(MainForm.Image, x, y, kPieceSize, kPieceSize, backdrop, BackdropX(c), BackdropY(r), RasterOp::Copy);
      if (MainBas.BoardHue(c, r) != 0) DrawPiece(x, y, MainBas.BoardShape(c, r), MainBas.BoardHue(c, r));
    }
  }
  RestoreFrom(BufferFrm().picPlayground, kTrayArea);
  for (int k = 0; k < kTraySlots; ++k) {
    if (MainBas.TrayHue[k] != 0) DrawPiece(TraySlotX(k), kTraySlotY, MainBas.TrayShape[k], MainBas.TrayHue[k]);
  }
  Refresh();
}

}  // namespace pelbo
