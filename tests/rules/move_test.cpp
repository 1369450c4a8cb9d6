/*
 * Checks LayPiece against a table of boards built with BoardBuilder. Each case lays its pieces,
 * may mark every cell covered, and then lays one piece at one cell. The test compares the returned
 * events in order, then rebuilds the expected next board from the case's own expected events
 * rather than from the result. A second test checks the cells a refusal carries. RowOfShape3 and
 * Joined build the boards for the line-clearing cases.
 */
#include "rules/move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board_builder.h"

namespace pelbo {
namespace {

using test::BoardBuilder;
using test::Laid;

// Row `row` held by shape-3 pieces of every hue but at the columns skipped.
std::vector<Laid> RowOfShape3(int row, std::vector<int> skip) {
  std::vector<Laid> pieces;
  for (int c = 0; c < kBoardSize; ++c) {
    // Example: RowOfShape3(5, {6}) lays shape 3 in every column of row 5 except column 6, with hue
    // 1 + column, leaving the single gap the case then fills.
    if (std::find(skip.begin(), skip.end(), c) == skip.end())
      pieces.push_back({c, row, 3, static_cast<int16_t>(1 + c)});
  }
  return pieces;
}

// Takes a by value and appends b. In the row-and-column case the two lists share no cell: both
// leave (6, 2) empty.
std::vector<Laid> Joined(std::vector<Laid> a, const std::vector<Laid>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LayingAPiece, GivesTheNextBoardAndTheEventsInTheOrderTheyArePlayed) {
  using K = MoveEventKind;
  struct Expected {
    K kind;
    Line line = {};
  };
  // Column 6 filled at every row but 2, hue 1 + row, so one piece at (6, 2) completes it.
  std::vector<Laid> column_one_short;
  for (int r = 0; r < kBoardSize; ++r) {
    if (r != 2) column_one_short.push_back({6, r, 3, static_cast<int16_t>(1 + r)});
  }
  // In the row-and-column case the piece at (6, 2) fills both lines, but only row 2 is reported.
  // Clearing the row empties (6, 2) again, so the column is one short once more.
  const struct Case {
    const char* name;
    std::vector<Laid> board;
    bool all_covered;  // every cell has held a piece
    Piece piece;
    Cell cell;
    std::vector<Expected> events;
  } cases[] = {
      {"an occupied cell: no move at all", {{4, 4, 3, 2}, {4, 3, 3, 5}}, false, {3, 2}, {4, 4}, {}},
      {"a lone ordinary piece is refused", {{0, 0, 0, 1}}, false, {4, 3}, {4, 4}, {{K::Refused}}},
      {"refused by a neighbour of neither shape nor hue", {{3, 4, 9, 8}}, false, {4, 3}, {4, 4}, {{K::Refused}}},
      {"laid beside its shape", {{3, 4, 4, 8}}, false, {4, 3}, {4, 4}, {{K::Placed}}},
      {"the wild piece alone", {}, false, {0, 1}, {2, 6}, {{K::Placed}}},
      {"the eighth piece of a row",
       RowOfShape3(5, {6}),
       false,
       {3, 2},
       {6, 5},
       {{K::Placed}, {K::LineCleared, {5, true}}}},
      {"the eighth piece of a column",
       column_one_short,
       false,
       {3, 8},
       {6, 2},
       {{K::Placed}, {K::LineCleared, {6, false}}}},
      {"a row and a column at once: the row goes, the column is one short after it",
       Joined(RowOfShape3(2, {6}), column_one_short),
       false,
       {3, 8},
       {6, 2},
       {{K::Placed}, {K::LineCleared, {2, true}}}},
      {"the last line on a board every piece has covered",
       RowOfShape3(7, {0}),
       true,
       {3, 8},
       {0, 7},
       {{K::Placed}, {K::LineCleared, {7, true}}, {K::StageWon}}},
      {"a full line leaving a piece elsewhere wins nothing",
       Joined(RowOfShape3(7, {0}), {{4, 0, 3, 2}}),
       true,
       {3, 8},
       {0, 7},
       {{K::Placed}, {K::LineCleared, {7, true}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardBuilder b;
    for (const Laid& p : c.board) b.Lay(p);
    // Makes every cell count as covered, so the win in the last-line cases depends only on the
    // board being empty after the clear.
    if (c.all_covered) b.covered.cells.fill(1);
    const MoveOutcome move = LayPiece(b.board(), c.piece, c.cell);

    // Asserting the count first keeps the indexing below inside both vectors.
    ASSERT_EQ(move.events.size(), c.events.size());
    for (size_t k = 0; k < c.events.size(); ++k) {
      EXPECT_EQ(move.events[k].kind, c.events[k].kind) << "event " << k;
      // Only LineCleared events carry a line worth comparing.
      if (c.events[k].kind != K::LineCleared) continue;
      EXPECT_EQ(move.events[k].line.index, c.events[k].line.index) << "event " << k;
      EXPECT_EQ(move.events[k].line.is_row, c.events[k].line.is_row) << "event " << k;
    }

    // The next board: the old one where nothing happened, the piece laid and covered, the
    // cleared lines empty and still covered.
    BoardBuilder want = b;
    // Refused and no-move cases leave want equal to b. Only a case whose first event is Placed
    // lays the piece, and Lay also marks its cell covered.
    const bool placed = !c.events.empty() && c.events[0].kind == K::Placed;
    if (placed) want.Lay({c.cell.col, c.cell.row, c.piece.shape, c.piece.hue});
    for (const Expected& e : c.events) {
      if (e.kind != K::LineCleared) continue;
      for (int k = 0; k < kBoardSize; ++k) {
        // At(k) walks the k-th cell of the row or column. Cleared cells lose shape and hue, but
        // keep the covered mark that Lay set.
        const Cell cell = e.line.At(k);
        want.shape(cell.col, cell.row) = 0;
        want.hue(cell.col, cell.row) = kNoPiece;
      }
    }
    EXPECT_EQ(move.next.shape.cells, want.shape.cells);
    EXPECT_EQ(move.next.hue.cells, want.hue.cells);
    EXPECT_EQ(move.next.covered.cells, want.covered.cells);
  }
}

// Piece shape 4 hue 3 at (4, 4): left (9, 8) and above (6, 5) match neither shape nor hue, right
// matches hue 3, below is the wild piece.
TEST(LayingAPiece, ARefusalNamesTheCellThenTheNeighboursThatDisagree) {
  // Left disagrees, right matches by hue, above disagrees, below is the wild piece.
  const BoardBuilder b{{3, 4, 9, 8}, {5, 4, 7, 3}, {4, 3, 6, 5}, {4, 5, 0, 1}};
  const MoveOutcome move = LayPiece(b.board(), {4, 3}, {4, 4});
  ASSERT_EQ(move.events.size(), 1u);
  ASSERT_EQ(move.events[0].kind, MoveEventKind::Refused);
  const std::vector<Cell>& cells = move.events[0].cells;
  // The cell itself comes first, then only the disagreeing sides in the order left, right, up,
  // down: here (3, 4) and (4, 3).
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].col, 4);
  EXPECT_EQ(cells[0].row, 4);
  EXPECT_EQ(cells[1].col, 3) << "the left neighbour";
  EXPECT_EQ(cells[2].row, 3) << "the one above";
  EXPECT_EQ(move.next.hue.cells, b.hue.cells) << "a refusal leaves the board";
}

}  // namespace
}  // namespace pelbo
