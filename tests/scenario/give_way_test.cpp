// Escape, space and closing the window inside every kind of wait: the running action gives
// way where it waits, at the moment the key arrives, and the key then acts on a game with
// nothing half done. Escape goes back to the intro (or, on the intro, ends the program),
// space starts a fresh game, closing ends the program through the normal shutdown. A click
// made just before the key, kept or dropped by the wait, never acts afterwards; a move that
// was sliding when the key came has landed whole (the piece on the board or in the tray).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/keys.h"
#include "core/main_bas.h"
#include "game_fixture.h"
#include "presentation/screen.h"
#include "shell/event_loop.h"

namespace pelbo {
namespace {

enum class Leave { Escape, Space, Close };

class GiveWayTest : public test::GameTest {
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
        game.BoardShape(c, r) = piece ? 2 : 0;
        game.BoardHue(c, r) = piece ? 1 : 0;
        game.BoardCovered(c, r) = piece || all_covered ? 1 : 0;
      }
    }
    Hand(2, 1, 2, 1);
  }
  // Two waits of the won-stage pause's length, with a mark after each.
  Action TwoWaits() {
    co_await Pause(Wait::WonStagePause);
    ++steps;
    co_await Pause(Wait::WonStagePause);
    ++steps;
  }
  int steps = 0;
};

TEST_F(GiveWayTest, EscapeSpaceOrCloseInsideEveryKindOfWait) {
  struct Case {
    std::string wait;
    bool in_game;                                 // the wait comes during a game, not on the intro
    std::function<uint32_t(uint32_t t)> arrange;  // schedules what leads into the wait; the key's time
    std::function<bool()> inside;                 // what the data shows only inside that wait
    // What the move made before the wait holds once Escape has left the game: it landed whole.
    std::function<bool()> landed = [] { return true; };
    int tray_pieces = 0;  // pieces in the tray after Escape or closing (a new game empties it)
  };
  auto covered_cells = [&] {
    int n = 0;
    for (int16_t mark : game.BoardCovered.cells) n += mark;
    return n;
  };
  const std::vector<Case> cases = {
      {"bare wait on the intro", false,
       [&](uint32_t t) {
         StartAction(game, TwoWaits());
         return t + 10;
       },
       [&] { return steps == 0; }},
      {"reveal", true,
       [&](uint32_t t) {
         os.KeyAt(t, kKeySpace);
         return t + test::WholeMs(Wait::RevealCell) / 2;
       },
       [&] { return game.InputReady == 0 && covered_cells() == 1; }},
      {"slide", true,
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}}), Hand(2, 1, 5, 2);
         ClickCell(t = os.Milliseconds() + 1, 4, 3);
         return t + test::WholeMs(Wait::SlideFrame) / 2;
       },
       [&] { return game.BoardHue(4, 3) == 1 && game.CurShape == 2 && game.InputReady != 0; },
       [&] { return game.BoardShape(4, 3) == 2 && game.BoardHue(4, 3) == 1 && game.BoardCovered(4, 3) == 1; }},
      {"slide of a piece set aside", true,
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}}), Hand(2, 1, 5, 2);
         os.ClickAt(t = os.Milliseconds() + 1, kCurrentPieceSlot.x + 24.0f, kCurrentPieceSlot.y + 24.0f);
         return t + test::WholeMs(Wait::SlideFrame) / 2;
       },
       [&] { return game.TrayHue[0] == 1 && game.CurShape == 2 && game.InputReady != 0; },
       [&] { return game.TrayShape[0] == 2 && game.TrayHue[0] == 1; }, 1},
      {"burst", true,
       [&](uint32_t t) {
         StartGameNow(), RowOneShort(false);
         ClickCell(t = os.Milliseconds() + 1, 7, 3);
         return t + test::WholeMs(Wait::SlideFrame) + test::WholeMs(Wait::BurstFrame) / 2;
       },
       [&] { return game.BoardHue(7, 3) == 0 && game.BoardCovered(7, 3) == 1 && game.BoardCovered(0, 0) == 0; }},
      {"deal", true,
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}}), Hand(2, 1, 5, 4);
         ClickCell(t = os.Milliseconds() + 1, 4, 3);
         return t + test::WholeMs(Wait::SlideFrame) + 3 * test::WholeMs(Wait::DealDraw) / 2;  // three picks
       },
       [&] { return game.BoardHue(4, 3) == 1 && game.CurShape == 5 && game.CurHue == 4; }},
      {"2.5 s pause", true,
       [&](uint32_t t) {
         StartGameNow(), RowOneShort(true);
         game.StageIndex = 3;
         ClickCell(t = os.Milliseconds() + 1, 7, 3);
         return t + test::WholeMs(Wait::SlideFrame) + test::WholeMs(Wait::BurstFrame) +
                test::WholeMs(Wait::WonStagePause) / 2;
       },
       [&] { return game.InputReady == 0 && game.BoardHue(0, 3) == 0 && covered_cells() == 64; }},
      {"wipe", true,
       [&](uint32_t t) {
         StartGameNow(), SetBoard({{3, 3, 0, 1}, {4, 3, 2, 1}});
         os.ClickAt(t = os.Milliseconds() + 1, kRestartButton.x + 50.0f, kRestartButton.y + 17.0f);
         return t + test::WholeMs(Wait::WipeStrip) / 2;
       },
       [&] { return game.InputReady == 0 && game.BoardHue(4, 3) == 1; }},
  };
  for (const Case& c : cases) {
    for (const Leave leave : {Leave::Escape, Leave::Space, Leave::Close}) {
      const char* how = leave == Leave::Escape ? "Escape" : leave == Leave::Space ? "space" : "close";
      SCOPED_TRACE(c.wait + ", " + how);
      os = ScriptedPlatform();  // a fresh program for each case
      ended = false;
      steps = 0;
      SetUp();
      const uint32_t key = c.arrange(os.Milliseconds() + 1);
      const int16_t stage = game.StageIndex;
      // A click on the current piece just before the key: kept or dropped, it never acts.
      os.ClickAt(key - 1, kCurrentPieceSlot.x + 24.0f, kCurrentPieceSlot.y + 24.0f);
      if (leave == Leave::Close) {
        os.CloseAt(key);
      } else {
        os.KeyAt(key, leave == Leave::Escape ? kKeyEscape : kKeySpace);
      }
      RunUntil(key);
      if (leave == Leave::Close) {
        // The close ended everything at once: the data is as it was inside the wait.
        EXPECT_TRUE(ended);
        EXPECT_TRUE(c.inside()) << "the close did not come inside the " << c.wait;
        ASSERT_GE(os.music.calls.size(), 3u);
        const std::vector<std::string> last(os.music.calls.end() - 3, os.music.calls.end());
        EXPECT_EQ(last, (std::vector<std::string>{"CloseChannels", "StopBackgroundPlay", "Close"}));
      }
      if (leave != Leave::Space) {
        EXPECT_FALSE(game.Running.Running()) << "nothing of the action is left to run";
        EXPECT_EQ(os.Milliseconds(), key) << "the wait ended as the key arrived";
      }
      EXPECT_EQ(steps, 0) << "nothing after the wait ran";
      RunFor(leave == Leave::Space ? 8000 : 3000);
      // The click made before the key never acts (after a close, nothing does).
      EXPECT_TRUE(ended || !game.Kept.held);
      const int tray_pieces = leave == Leave::Space ? 0 : c.tray_pieces;
      for (int k = 0; k < kTraySlots; ++k) EXPECT_EQ(game.TrayHue[k] != 0, k < tray_pieces) << "slot " << k;
      switch (leave) {
        case Leave::Escape:
          EXPECT_EQ(ended, !c.in_game) << "Escape on the intro, acting after the action, ends the program";
          if (!c.in_game) break;
          EXPECT_TRUE(c.landed()) << "the move was left half made";
          EXPECT_EQ(game.InGame, kFalse);
          EXPECT_EQ(game.InputReady, kTrue);
          EXPECT_TRUE(game.ScrollTimerOn);
          EXPECT_EQ(game.StageIndex, stage) << "no advance happened";
          break;
        case Leave::Space:
          EXPECT_FALSE(ended);
          EXPECT_EQ(game.InGame, kTrue);
          EXPECT_EQ(game.InputReady, kTrue);
          EXPECT_EQ(game.StageIndex, 0) << "a new game from the first stage";
          ExpectBoardInvariants();
          break;
        case Leave::Close:
          EXPECT_TRUE(ended);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace pelbo
