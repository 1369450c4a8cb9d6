/*
 * Checks CellIndexOf at cell edges: cells start at 3 and step by 49, so 52 gives 1 and 395 gives
 * 8.
 */
#include <gtest/gtest.h>

#include "presentation/screen.h"

namespace pelbo {
namespace {

TEST(CellIndex, ClickPositionsMapToCellsAtTheirEdges) {
  const struct {
    float v;
    int16_t index;
  } cases[] = {{3, 0}, {51, 0}, {52, 1}, {100, 1}, {101, 2}, {345, 6}, {346, 7}, {394, 7}, {395, 8}};
  for (const auto& c : cases) EXPECT_EQ(CellIndexOf(c.v), c.index) << c.v;
}

}  // namespace
}  // namespace pelbo
