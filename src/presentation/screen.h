#pragma once
// Where things are on the 600 x 400 screen, the click regions, and the drawing steps shared
// by every screen.
#include <cstdint>
#include <string>

#include "core/window_size.h"
#include "gfx/surface.h"

namespace pelbo {

struct Game;

class Timeline;

inline constexpr Rect kPreviewArea{457, 121, 128, 82};
inline constexpr Rect kCurrentPieceSlot{457, 121, 48, 48};
inline constexpr Rect kNextPieceSlot{536, 150, 48, 48};
inline constexpr Rect kTrayArea{412, 278, 180, 48};
inline constexpr Rect kLinkRect{232, 52, 141, 10};
inline constexpr Rect kScrollBand{0, 380, kWindowWidth, 16};
inline constexpr Rect kMenuButton{524, 358, 74, 36};
inline constexpr Rect kRestartButton{398, 358, 98, 36};
inline constexpr int kPieceSize = 48;
inline constexpr int kHitSize = 36;
inline constexpr int kHitFrames = 9;
inline constexpr int kStageLabelX = 474;
inline constexpr int kStageLabelY = 24;
inline constexpr int kStageLabelRight = 580;  // within the label's dark box, clear of its rim

// Board cells are 48 pixels with a 1-pixel line between them, the first at (4, 4); a cell
// shows the same square of the 400 x 400 backdrop, whose first cell is at (0, 0).
inline constexpr int kBoardOrigin = 4;
inline constexpr int kCellPitch = 49;
inline int CellX(int col) { return kBoardOrigin + kCellPitch * col; }
inline int CellY(int row) { return kBoardOrigin + kCellPitch * row; }
inline int BackdropX(int col) { return kCellPitch * col; }
inline int BackdropY(int row) { return kCellPitch * row; }
inline int TraySlotX(int slot) { return 412 + 65 * slot; }
inline constexpr int kTraySlotY = 278;

// The click regions. The link, the buttons and the current-piece slot take the inside of
// their rectangles without the edges; the board takes one pixel beyond its cells on every
// side, edges included.
bool InIntroLink(float x, float y);
bool InMenuButton(float x, float y);
bool InRestartButton(float x, float y);
bool InCurrentPieceSlot(float x, float y);
bool InBoard(float x, float y);
// The board cell index (0..8) of a click coordinate in the board region: the distance from
// the region's edge rounded half to even, divided by the cell pitch.
int16_t CellIndexOf(float v);

// Present what was drawn into the window image since the last refresh.
void Refresh(Game& game);
// The same for a frame of an animation, unless the frame is late: then it is dropped, and
// what it drew is presented with the next frame, or by PresentDroppedFrame.
void RefreshUnlessLate(Game& game, const Timeline& timeline);
// Presents a dropped frame's drawing; the loop calls it before it waits.
void PresentDroppedFrame(Game& game);
// Plain copy of a rectangle of src to the same place in the window image.
void RestoreFrom(Game& game, const Surface& src, const Rect& r);
// The piece (shape, hue) as a masked copy at (x, y); hue 0 draws nothing. With colour marks
// on, the hue's mark follows (never on the wild key).
void DrawPiece(Game& game, int x, int y, int16_t shape, int16_t hue);
// Only the colour mark of the piece whose square is at (x, y), when marks are on.
void DrawColourMark(Game& game, int x, int y, int16_t shape, int16_t hue);
// The same over the square of under at (xu, yu), copied first.
void DrawPieceOver(Game& game, int x, int y, const Surface& under, int xu, int yu, int16_t shape, int16_t hue);
// Prints text in the window's label font (bold, size 10, white) with its top left at (x, y).
void PrintText(Game& game, int x, int y, const std::string& text);

}  // namespace pelbo
