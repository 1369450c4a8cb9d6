// The window closed inside every kind of wait ends the program at once, through the normal
// shutdown (the music released and the library closed), with nothing left running.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/main_bas.h"
#include "game_fixture.h"

namespace pelbo {
namespace {

class CloseInWaitTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    os.folder = PELBO_ASSET_DIR "/music";
    StartProgram();
  }
  void ClickCell(uint32_t time, int col, int row) { os.ClickAt(time, CellCentre(col), CellCentre(row)); }
  // Row 3 filled but for (7, 3) with copies of the piece in hand; optionally every cell covered.
  void RowOneShort(bool all_covered) {
    SetBoard({});
    for (int c = 0; c < 8; ++c) {
      for (int r = 0; r < 8; ++r) {
        const bool piece = r == 3 && c < 7;
        MainBas.BoardShape(c, r) = piece ? 2 : 0;
        MainBas.BoardHue(c, r) = piece ? 1 : 0;
        MainBas.BoardCovered(c, r) = piece || all_covered ? 1 : 0;
      }
    }
    Hand(2, 1, 2, 1);
  }
};

TEST_F(CloseInWaitTest, EveryKindOfWait) {
  struct Case {
    std::string wait;
    std::function<uint32_t(uint32_t t)> arrange;  // schedules what leads into the wait; the close time
    std::function<bool()> inside;                 // what the data shows only inside that wait
  };
  auto covered_cells = [] {
    int n = 0;
    for (int16_t mark : MainBas.BoardCovered.cells) n += mark;
    return n;
  };
  const std::vector<Case> cases = {
      {"reveal",
       [&](uint32_t t) {
         os.KeyAt(t, 32);
         return t + test::WholeMs(Wait::RevealCell) / 2;
       },
       [&] { return MainBas.InputReady == 0 && covered_cells() == 1; }},
      {"slide",
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}}), Hand(2, 1, 2, 1);
         ClickCell(t = os.Milliseconds() + 1, 4, 3);
         return t + test::WholeMs(Wait::SlideFrame) / 2;
       },
       [] { return MainBas.BoardHue(4, 3) == 0 && MainBas.InputReady != 0; }},
      {"burst",
       [&](uint32_t t) {
         StartGameNow(), RowOneShort(false);
         ClickCell(t = os.Milliseconds() + 1, 7, 3);
         return t + test::WholeMs(Wait::SlideFrame) + test::WholeMs(Wait::BurstFrame) / 2;
       },
       [] {
         return MainBas.BoardHue(7, 3) == 0 && MainBas.BoardCovered(7, 3) == 1 && MainBas.BoardCovered(0, 0) == 0;
       }},
      {"deal",
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}}), Hand(2, 1, 5, 4);
         ClickCell(t = os.Milliseconds() + 1, 4, 3);
         return t + test::WholeMs(Wait::SlideFrame) + 3 * test::WholeMs(Wait::DealDraw) / 2;  // three picks
       },
       [] { return MainBas.BoardHue(4, 3) == 1 && MainBas.CurShape == 5 && MainBas.CurHue == 4; }},
      {"2.5 s pause",
       [&](uint32_t t) {
         StartGameNow(), RowOneShort(true);
         ClickCell(t = os.Milliseconds() + 1, 7, 3);
         return t + test::WholeMs(Wait::SlideFrame) + test::WholeMs(Wait::BurstFrame) +
                test::WholeMs(Wait::WonStagePause) / 2;
       },
       [&] { return MainBas.InputReady == 0 && MainBas.BoardHue(0, 3) == 0 && covered_cells() == 64; }},
      {"wipe",
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}, {4, 3, 2, 1}});
         os.ClickAt(t = os.Milliseconds() + 1, 450, 375);  // RESET
         return t + test::WholeMs(Wait::WipeStrip) / 2;
       },
       [] { return MainBas.InputReady == 0 && MainBas.BoardHue(4, 3) == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wait);
    os = ScriptedPlatform();  // a fresh program for each case
    ended = false;
    SetUp();
    const uint32_t close = c.arrange(os.Milliseconds() + 1);
    os.CloseAt(close);
    RunUntil(close + 10);
    EXPECT_TRUE(ended);
    // The close ended everything at once: the data is as it was inside the wait.
    EXPECT_TRUE(c.inside()) << "the close did not come inside the " << c.wait;
    ASSERT_GE(os.music.calls.size(), 3u);
    const std::vector<std::string> last(os.music.calls.end() - 3, os.music.calls.end());
    EXPECT_EQ(last, (std::vector<std::string>{"CloseChannels", "StopBackgroundPlay", "Close"}));
  }
}

}  // namespace
}  // namespace pelbo
