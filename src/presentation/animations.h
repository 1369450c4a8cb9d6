#pragma once
// The moving pictures of play. Each draws step by step at the pace core/timings.h gives
// its kind of wait.
#include <cstdint>

#include "core/action.h"
#include "core/board.h"

namespace pelbo {

struct Game;

// The next piece glides from its slot into the current-piece slot: six slide frames.
Action SlideNextPiece(Game& game, Piece next);

// The two piece slots emptied before a deal, and both pieces drawn after it.
void ClearPreviews(Game& game);
void ShowHand(Game& game, Piece current, Piece next);

// The hit burst over the eight cells of a cleared line: nine burst frames, each over the
// backdrop the cells uncover.
Action BurstLine(Game& game, bool is_row, int index);

// The board area cleared back to the empty frame, seven wipe strips from the top; the
// eighth row goes with the next stage's full-screen copy.
Action WipeBoard(Game& game);

// The empty game screen; then its stage label (stage counts from 1, "gentle" after it with
// the gentler deal).
void ShowPlayground(Game& game);
void ShowStageLabel(Game& game, int stage);

// The veiled backdrop uncovered cell by cell, one reveal-cell wait each: even rows left to
// right, odd rows right to left.
Action RevealBoard(Game& game);

}  // namespace pelbo
