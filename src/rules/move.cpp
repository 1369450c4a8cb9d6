/*
 * Works out a move on a copy of the board arrays. On an occupied cell the copy comes back with no
 * events. A refused piece adds one Refused event listing the cell and then its disagreeing
 * neighbours. An accepted piece is written as covered, its full lines are emptied, and a won stage
 * is reported last.
 */
#include "rules/move.h"

#include "rules/neighbour_rule.h"
#include "rules/stage.h"

namespace pelbo {

MoveOutcome LayPiece(const Board& board, Piece piece, Cell cell) {
  MoveOutcome move{{board.shape, board.hue, board.covered}, {}};
  if (board.Occupied(cell)) return move;
  if (!Accepts(board, piece, cell)) {
    Cell disagree[4];
    const int count = DisagreeingNeighbours(board, piece, cell, disagree);
    MoveEvent refused{MoveEventKind::Refused, {}, {cell}};
    refused.cells.insert(refused.cells.end(), disagree, disagree + count);
    move.events.push_back(std::move(refused));
    return move;
  }
  BoardArrays& next = move.next;
  next.shape(cell.col, cell.row) = piece.shape;
  next.hue(cell.col, cell.row) = piece.hue;
  next.covered(cell.col, cell.row) = 1;
  move.events.push_back({MoveEventKind::Placed, {}, {}});
  // The row is tested before the column. Clearing the row empties the crossing cell, so the column
  // can no longer be full in the same move.
  for (const Line line : {Line{cell.row, true}, Line{cell.col, false}}) {
    if (!LineFull(next.View(), line)) continue;
    for (int k = 0; k < kBoardSize; ++k) {
      const Cell c = line.At(k);
      next.hue(c.col, c.row) = kNoPiece;
      next.shape(c.col, c.row) = 0;
    }
    move.events.push_back({MoveEventKind::LineCleared, line, {}});
  }
  // The win test reads the covered grid, so this can only fire once every cell has held a piece.
  if (StageCleared(next.View())) move.events.push_back({MoveEventKind::StageWon, {}, {}});
  return move;
}

}  // namespace pelbo
