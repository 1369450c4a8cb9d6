#include "presentation/screen_parts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/window_size.h"
#include "presentation/screen.h"

namespace pelbo {
namespace {

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

const ScreenPart& Part(const std::string& name) {
  for (const ScreenPart& part : kScreenParts) {
    if (name == part.name) return part;
  }
  ADD_FAILURE() << "no screen part " << name;
  return kScreenParts[0];
}

// A phone upright shows each part apart: it must take in all of what it shows on the screen
// (a part left behind when the screen's layout moves would cut it off).
TEST(ScreenParts, EachTakesInWhatItShowsOnTheScreen) {
  const Rect label{kStageLabelX, kStageLabelY, kStageLabelRight - kStageLabelX, 12};  // a line of the label font
  const struct {
    const char* part;
    Rect shows;
  } cases[] = {
      {"board",
       {CellX(0), CellY(0), CellX(kBoardSize - 1) + kPieceSize - CellX(0),
        CellY(kBoardSize - 1) + kPieceSize - CellY(0)}},
      {"stage", label},
      {"hand", kPreviewArea},
      {"bin", kTrayArea},
      {"reset", kRestartButton},
      {"quit", kMenuButton},
  };
  ASSERT_EQ(std::size(cases), std::size(kScreenParts));
  for (const auto& c : cases) {
    const ScreenPart& part = Part(c.part);
    EXPECT_TRUE(Encloses(part.area, c.shows)) << c.part;
    EXPECT_TRUE(Encloses({0, 0, kWindowWidth, kWindowHeight}, part.area)) << c.part;
  }
}

}  // namespace
}  // namespace pelbo
