// A click made while an action runs: the last one is kept and acts once the action has ended,
// on the board as it then stands (a second placement never starts inside the first); an
// earlier one is replaced by it; while clicks are shut out (a stage's set-up) it is dropped
// and never acts.
#include <gtest/gtest.h>

#include <vector>

#include "core/action.h"
#include "core/keys.h"
#include "core/timings.h"
#include "game_fixture.h"
#include "presentation/screen.h"
#include "shell/event_loop.h"

namespace pelbo {
namespace {

class KeptClickTest : public test::InGameTest {
 protected:
  // Two slide-frame waits, an action that is neither a placement nor a set-up.
  static Action TwoWaits() {
    co_await Pause(Wait::SlideFrame);
    co_await Pause(Wait::SlideFrame);
  }
};

constexpr int kSlot = -1;  // a click on the current piece (sets it aside) in place of a cell

TEST_F(KeptClickTest, TheLastClickDuringAnActionActsAfterItUnlessClicksAreShutOut) {
  struct Click {
    uint32_t after;  // ms after the start
    int col, row;    // the cell clicked, or kSlot
  };
  struct Case {
    const char* during;
    bool bare_wait;  // the clicks come during TwoWaits, not during the first click's own action
    bool new_game;   // space first: the clicks come during the reveal
    std::vector<Click> clicks;
    std::vector<test::PlacedPiece> after;  // what these cells hold at the end (hue 0: empty)
    Piece tray;                            // the first tray slot at the end
    size_t placed_sounds;                  // a piece laid or set aside
    uint32_t placing_from;                 // ms after the start: no placement is heard before
  } cases[] = {
      // The piece in hand is (2, 1), the next (5, 2); the wild stone lies on (3, 3).
      {"two bare waits",
       true,
       false,
       {{5, 4, 3}, {9, 3, 4}},
       {{4, 3, 0, 0}, {3, 4, 2, 1}},
       {0, 0},
       1,
       2 * TimingOf(Wait::SlideFrame).ms},
      {"a slide, then a cell", false, false, {{1, 4, 3}, {40, 2, 3}}, {{4, 3, 2, 1}, {2, 3, 5, 2}}, {0, 0}, 2, 0},
      {"a slide, a cell then the current piece",
       false,
       false,
       {{1, 4, 3}, {40, 2, 3}, {100, kSlot, 0}},
       {{4, 3, 2, 1}, {2, 3, 0, 0}},
       {5, 2},
       2,
       0},
      {"the reveal", false, true, {{300, kSlot, 0}}, {}, {0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.during);
    SetBoard({{3, 3, 0, 1}});
    Hand(2, 1, 5, 2);
    for (int16_t& shape : game.TrayShape) shape = 0;
    os.sounds.clear();
    const uint32_t start = os.Milliseconds();
    if (c.new_game) os.KeyAt(start + 1, kKeySpace);
    for (const Click& k : c.clicks) {
      const float x = k.col == kSlot ? kCurrentPieceSlot.x + 24.0f : CellCentre(k.col);
      const float y = k.col == kSlot ? kCurrentPieceSlot.y + 24.0f : CellCentre(k.row);
      os.ClickAt(start + k.after, x, y);
    }
    if (c.bare_wait) {
      EXPECT_TRUE(RunToEnd(TwoWaits()));
    }
    RunFor(6000);
    ASSERT_EQ(game.InputReady, kTrue);
    EXPECT_FALSE(game.Kept.held);
    for (const test::PlacedPiece& p : c.after) {
      EXPECT_EQ(game.BoardHue(p.col, p.row), p.hue) << "cell " << p.col << "," << p.row;
      EXPECT_EQ(game.BoardShape(p.col, p.row), p.shape) << "cell " << p.col << "," << p.row;
    }
    EXPECT_EQ(game.TrayShape[0], c.tray.shape);
    EXPECT_EQ(game.TrayHue[0], c.tray.hue);
    for (int k = 1; k < kTraySlots; ++k) EXPECT_EQ(game.TrayHue[k], 0) << "slot " << k;
    EXPECT_EQ(SoundsWithId(101), c.placed_sounds);
    if (!os.sounds.empty()) {
      EXPECT_GE(os.sounds.front().time - start, c.placing_from) << "the placement began once the action was over";
    }
    ExpectBoardInvariants();
  }
}

}  // namespace
}  // namespace pelbo
