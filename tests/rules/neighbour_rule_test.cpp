/*
 * Tests Accepts, CheckSides and DisagreeingNeighbours on boards built from Laid pieces. The cases
 * pin the rule down. The target cell must be empty. Every occupied side neighbour must share the
 * piece's shape or hue, or be the wild piece (shape 0, hue 1). At least one side must be occupied.
 * The wild piece in hand needs only an empty cell.
 */
#include "rules/neighbour_rule.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board_builder.h"

namespace pelbo {
namespace {

using test::BoardBuilder;
using test::Laid;

// "One match and one mismatch" shows a single disagreeing side refuses even beside a match.
// "Diagonal neighbour only" shows diagonals are never looked at.
TEST(NeighbourRule, DecidesByEveryOccupiedSideAndAtLeastOneMatch) {
  struct Case {
    const char* name;
    std::vector<Laid> board;
    Cell cell;
    Piece piece;
    bool accepted;
  } cases[] = {
      {"no neighbour at all", {}, {4, 4}, {4, 3}, false},
      {"wild neighbour only", {{4, 3, 0, 1}}, {4, 4}, {4, 3}, true},
      {"same hue, other shape", {{5, 4, 7, 3}}, {4, 4}, {4, 3}, true},
      {"same shape, other hue", {{4, 5, 4, 6}}, {4, 4}, {4, 3}, true},
      {"one match and one mismatch", {{3, 4, 4, 1}, {5, 4, 9, 8}}, {4, 4}, {4, 3}, false},
      {"corner cell with two matching inner neighbours", {{1, 0, 4, 1}, {0, 1, 2, 3}}, {0, 0}, {4, 3}, true},
      {"diagonal neighbour only", {{5, 5, 4, 3}}, {4, 4}, {4, 3}, false},
      {"wild piece with no neighbour", {}, {2, 6}, {0, 1}, true},
      {"wild piece among mismatches", {{2, 5, 9, 8}, {3, 6, 7, 5}}, {2, 6}, {0, 1}, true},
      {"ordinary hue-1 piece is not wild", {}, {4, 4}, {4, 1}, false},
      {"hue-1 neighbour of another shape is not wild", {{4, 3, 5, 1}}, {4, 4}, {4, 3}, false},
      {"right edge with matching left", {{6, 2, 2, 3}}, {7, 2}, {4, 3}, true},
      {"bottom edge, mismatch above", {{3, 6, 9, 8}}, {3, 7}, {4, 3}, false},
      {"occupied cell, even for the wild piece", {{4, 4, 4, 3}}, {4, 4}, {0, 1}, false},
  };
  // A fresh BoardBuilder per case, so no piece carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardBuilder b;
    for (const Laid& p : c.board) b.Lay(p);
    EXPECT_EQ(Accepts(b.board(), c.piece, c.cell), c.accepted);
  }
}

// Left (4, 1) shares shape 4, right (9, 8) shares nothing, above (2, 3) shares hue 3, below is
// empty. A side is false only for an occupied mismatch, so the empty side below reads true.
TEST(NeighbourRule, SidesReportWhichNeighboursRefuseAndWhetherOneMatches) {
  const BoardBuilder b({{3, 4, 4, 1}, {5, 4, 9, 8}, {4, 3, 2, 3}});
  const SideCheck check = CheckSides(b.board(), {4, 3}, {4, 4});
  EXPECT_TRUE(check.left) << "same shape";
  EXPECT_FALSE(check.right) << "neither shape nor hue";
  EXPECT_TRUE(check.up) << "same hue";
  EXPECT_TRUE(check.down) << "empty";
  EXPECT_TRUE(check.touching);
  // Accepts() needs every side true, so the one mismatch on the right refuses despite two matches.
  EXPECT_FALSE(check.Accepts());
  // (3, 4) holds a piece, so every flag is false, touching included.
  const SideCheck occupied = CheckSides(b.board(), {4, 3}, {3, 4});
  EXPECT_FALSE(occupied.left || occupied.right || occupied.up || occupied.down || occupied.touching);
}

// Returns how many cells it wrote into out, one per disagreeing side, in side order left, right,
// up, down.
TEST(NeighbourRule, DisagreeingNeighboursAreTheOccupiedSidesThatMatchNothing) {
  struct Case {
    const char* name;
    std::vector<Laid> board;
    Cell cell;
    Piece piece;
    std::vector<std::pair<int, int>> disagree;  // in the order left, right, up, down
  } cases[] = {
      {"nothing beside: none disagrees", {}, {4, 4}, {4, 3}, {}},
      {"shape, hue and wild agree; the rest do not",
       {{3, 4, 4, 1}, {5, 4, 9, 8}, {4, 3, 2, 3}, {4, 5, 7, 6}},
       {4, 4},
       {4, 3},
       {{5, 4}, {4, 5}}},
      {"the wild key agrees", {{3, 4, 0, 1}, {5, 4, 9, 8}}, {4, 4}, {4, 3}, {{5, 4}}},
      {"a corner looks inside the board only", {{1, 0, 9, 8}, {0, 1, 9, 7}}, {0, 0}, {4, 3}, {{1, 0}, {0, 1}}},
      {"a diagonal piece is no neighbour", {{5, 5, 9, 8}}, {4, 4}, {4, 3}, {}},
      {"the wild piece in hand disagrees with nothing", {{5, 4, 9, 8}}, {4, 4}, {0, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardBuilder b;
    for (const Laid& p : c.board) b.Lay(p);
    // Four slots, enough for every side.
    Cell out[4];
    const int count = DisagreeingNeighbours(b.board(), c.piece, c.cell, out);
    std::vector<std::pair<int, int>> got;
    for (int i = 0; i < count; ++i) got.emplace_back(out[i].col, out[i].row);
    EXPECT_EQ(got, c.disagree);
  }
}

}  // namespace
}  // namespace pelbo
