#pragma once
// The moving pictures of play. Each draws step by step at its own pace through Pause and
// hands back at once when the running action must give way.
#include <cstdint>

#include "core/board.h"
#include "core/pacing.h"

namespace pelbo {

// The next piece glides from its slot into the current-piece slot: six frames of 25 ms.
Waited SlideNextPiece(Piece next);

// The two piece slots emptied before a deal, and both pieces drawn after it.
void ClearPreviews();
void ShowHand(Piece current, Piece next);

// The hit burst over the eight cells of a cleared line: nine frames of 15 ms, each over the
// backdrop the cells uncover.
Waited BurstLine(bool is_row, int index);

// The board area cleared back to the empty frame, seven strips of 35 ms from the top; the
// eighth row goes with the next stage's full-screen copy.
Waited WipeBoard();

// The empty game screen; then its stage label (stage counts from 1).
void ShowPlayground();
void ShowStageLabel(int stage);

// The veiled backdrop uncovered cell by cell, 35 ms each: even rows left to right, odd rows
// right to left.
Waited RevealBoard();

}  // namespace pelbo
