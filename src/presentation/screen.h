#pragma once
// Where things are on the 600 x 400 screen, and the drawing steps shared by every screen.
#include <cstdint>
#include <string>

#include "presentation/surface.h"

namespace pelbo {

inline constexpr Rect kPreviewArea{457, 121, 128, 82};
inline constexpr Rect kCurrentPieceSlot{457, 121, 48, 48};
inline constexpr Rect kNextPieceSlot{536, 150, 48, 48};
inline constexpr Rect kTrayArea{412, 278, 180, 48};
inline constexpr Rect kLinkRect{232, 52, 141, 10};
inline constexpr Rect kScrollBand{0, 380, 600, 16};
inline constexpr int kPieceSize = 48;
inline constexpr int kHitSize = 36;
inline constexpr int kHitFrames = 9;
inline constexpr int kStageLabelX = 474;
inline constexpr int kStageLabelY = 24;

inline int CellX(int col) { return 4 + 49 * col; }
inline int CellY(int row) { return 4 + 49 * row; }
inline int TraySlotX(int slot) { return 412 + 65 * slot; }
inline constexpr int kTraySlotY = 278;

// Present what was drawn into the window image since the last refresh.
void Refresh();
// Plain copy of a rectangle of src to the same place in the window image.
void RestoreFrom(const Surface& src, const Rect& r);
// The piece (shape, hue) as a masked copy at (x, y); hue 0 draws nothing.
void DrawPiece(int x, int y, int16_t shape, int16_t hue);
// Prints text in the window's label font (bold, size 10, white) with its top left at (x, y).
void PrintText(int x, int y, const std::string& text);

}  // namespace pelbo
