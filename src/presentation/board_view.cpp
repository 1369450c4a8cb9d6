#include "presentation/board_view.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/screen.h"

namespace pelbo {

void DrawBoard() {
  const Surface& covered = Backdrop(MainBas.BackdropIndex);
  const Surface& veiled = VeiledBackdrop(MainBas.BackdropIndex);
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      const int x = CellX(c), y = CellY(r);
      const Surface& backdrop = MainBas.BoardCovered(c, r) == 1 ? covered : veiled;
      DrawPieceOver(x, y, backdrop, BackdropX(c), BackdropY(r), MainBas.BoardShape(c, r), MainBas.BoardHue(c, r));
    }
  }
  RestoreFrom(BufferFrm().picPlayground, kTrayArea);
  for (int k = 0; k < kTraySlots; ++k) {
    if (MainBas.TrayHue[k] != 0) DrawPiece(TraySlotX(k), kTraySlotY, MainBas.TrayShape[k], MainBas.TrayHue[k]);
  }
  Refresh();
}

}  // namespace pelbo
