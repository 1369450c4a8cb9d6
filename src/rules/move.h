#pragma once
// What laying a piece on a cell does, decided on plain values: the board the move leaves and
// the events it causes, in the order the game plays them. Nothing is drawn or heard here;
// the moves of play (play/placing.cpp) play the events.
#include <vector>

#include "core/board.h"
#include "rules/lines.h"

namespace pelbo {

enum class MoveEventKind {
  Refused,      // the empty cell refuses the piece: `cells` holds it, then the neighbours that disagree
  Placed,       // the piece lies on the cell, which is covered
  LineCleared,  // `line` was full and is empty now, its cells still covered
  StageWon,     // every cell has held a piece and the board is empty again
};

struct MoveEvent {
  MoveEventKind kind = MoveEventKind::Placed;
  Line line;                // LineCleared
  std::vector<Cell> cells;  // Refused
};

// The board's three arrays, owned.
struct BoardArrays {
  Grid shape, hue, covered;
  Board View() const { return {shape, hue, covered}; }
};

struct MoveOutcome {
  BoardArrays next;               // the board once the move is over
  std::vector<MoveEvent> events;  // none: the cell is occupied and the move is no move
};

// Lays piece on cell: refused, or laid and then its row, then its column, cleared when full
// (a row cleared first leaves the column one short), then the stage won when it is.
MoveOutcome LayPiece(const Board& board, Piece piece, Cell cell);

}  // namespace pelbo
