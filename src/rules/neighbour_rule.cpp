/*
 * Applies the neighbour rule in two ways. CheckSides gives one flag per side plus whether any side
 * matches, and Accepts needs all five flags. DisagreeingNeighbours lists the occupied sides that
 * refuse. Both let the wild piece fit anywhere, but only CheckSides also requires the target cell
 * to be empty.
 */
#include "rules/neighbour_rule.h"

namespace pelbo {

SideCheck CheckSides(const Board& board, Piece piece, Cell cell) {
  SideCheck check;
  if (board.Occupied(cell)) return check;
  if (piece.shape == kWildShape) {
    check.left = check.right = check.up = check.down = check.touching = true;
    return check;
  }
  // A side at the edge of the board, or an empty one, does not refuse.
  auto side = [&](bool at_edge, Cell neighbour, bool& ok) {
    // A side off the board edge counts as not refusing and never as touching.
    if (at_edge) {
      ok = true;
      return;
    }
    const Piece there = board.At(neighbour);
    // An empty side is allowed but does not touch. A matching side sets both flags: a neighbour of
    // hue 3 and shape 2 accepts a piece of hue 3 and shape 5. An occupied side that does not match
    // leaves its flag false.
    if (there.hue == kNoPiece) ok = true;
    if (there.IsWild() || there.hue == piece.hue || there.shape == piece.shape) ok = check.touching = true;
  };
  side(cell.col == 0, {cell.col - 1, cell.row}, check.left);
  side(cell.col == kBoardSize - 1, {cell.col + 1, cell.row}, check.right);
  side(cell.row == 0, {cell.col, cell.row - 1}, check.up);
  side(cell.row == kBoardSize - 1, {cell.col, cell.row + 1}, check.down);
  return check;
}

int DisagreeingNeighbours(const Board& board, Piece piece, Cell cell, Cell out[4]) {
  int count = 0;
  if (piece.shape == kWildShape) return 0;  // the wild piece disagrees with nothing
  const Cell sides[4] = {
      {cell.col - 1, cell.row}, {cell.col + 1, cell.row}, {cell.col, cell.row - 1}, {cell.col, cell.row + 1}};
  for (const Cell& n : sides) {
    // Neighbours off the board are skipped, so a corner cell can report at most two refusals.
    if (n.col < 0 || n.row < 0 || n.col >= kBoardSize || n.row >= kBoardSize) continue;
    const Piece there = board.At(n);
    if (there.hue == kNoPiece || there.IsWild() || there.hue == piece.hue || there.shape == piece.shape) continue;
    out[count++] = n;
  }
  return count;
}

}  // namespace pelbo
