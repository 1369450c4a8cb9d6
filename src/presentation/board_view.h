#pragma once

namespace pelbo {

// Brings the board and the tray on screen into line with the arrays, then one refresh.
void DrawBoard();

}  // namespace pelbo
