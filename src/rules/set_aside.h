#pragma once

namespace pelbo {

// A click on the current-piece slot: parks the current piece in the lowest free tray slot.
void SetPieceAside();

}  // namespace pelbo
