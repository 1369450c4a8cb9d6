/*
 * These helpers drive the real start-up and event-loop functions on the scripted platform os. They
 * write board state straight into game and read the platform's sound log. ResetProgram runs both
 * before and after each test, so no game state carries between tests.
 */
#include "game_fixture.h"

#include "assets/wave_resources.h"
#include "core/clock.h"
#include "core/keys.h"
#include "shell/event_loop.h"
#include "shell/input.h"
#include "shell/lifecycle.h"

namespace pelbo::test {

void GameTest::SetUp() { ResetProgram(game, os); }

void GameTest::TearDown() { ResetProgram(game, os); }

void GameTest::StartProgram() {
  // A player who has seen the guide: space starts a game at once. The guide's own tests
  // clear the flag.
  Form_Load(game, {.guide_seen = true});
  os.ShowWindow();
  Form_Shown(game);
  // The ended flag is refreshed after each helper, so tests read the end state from one place.
  ended = game.Ended;
}

void GameTest::RunUntil(uint32_t time) {
  // MsUntil above zero means the clock has not reached time. A running action keeps the loop going
  // past time until it finishes.
  while (!game.Ended && (game.Running.Running() || MsUntil(os.Milliseconds(), time) > 0)) {
    // The loop stops early when LoopTurn returns false and no action runs, so an idle loop does
    // not spin.
    if (!LoopTurn(game, time) && !game.Running.Running()) break;
  }
  ended = game.Ended;
}

bool GameTest::RunToEnd(Action action) {
  bool finished = false;
  // The wrapper sets done only after inner completes. If inner gives way and is never resumed,
  // finished stays false.
  auto whole = [](Action inner, bool& done) -> Action {
    co_await std::move(inner);
    done = true;
  };
  StartAction(game, whole(std::move(action), finished));
  while (game.Running.Running()) LoopTurn(game, os.Milliseconds() + kIdleWakeMs);
  ended = game.Ended;
  return finished;
}

void GameTest::StartGameNow() {
  os.KeyAt(os.Milliseconds(), kKeySpace);
  RunFor(5000);
}

void GameTest::SetBoard(std::initializer_list<PlacedPiece> pieces) {
  game.BoardShape = {};
  game.BoardHue = {};
  game.BoardCovered = {};
  // The tray is cleared by hue alone, and the tray shapes are left as they were.
  for (int k = 0; k < kTraySlots; ++k) game.TrayHue[k] = 0;
  for (const PlacedPiece& p : pieces) {
    game.BoardShape(p.col, p.row) = p.shape;
    game.BoardHue(p.col, p.row) = p.hue;
    game.BoardCovered(p.col, p.row) = 1;
  }
  game.InGame = kTrue;
  game.InputReady = kTrue;
  game.LastStage = 9;
}

void GameTest::Hand(int16_t cur_shape, int16_t cur_hue, int16_t next_shape, int16_t next_hue) {
  game.CurShape = cur_shape;
  game.CurHue = cur_hue;
  game.NextShape = next_shape;
  game.NextHue = next_hue;
}

void GameTest::ExpectBoardInvariants() const {
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const int16_t hue = game.BoardHue(c, r), shape = game.BoardShape(c, r);
      SCOPED_TRACE(testing::Message() << "cell " << c << "," << r);
      // Column 8 and row 8 form a border that must stay empty and uncovered.
      if (c == 8 || r == 8) {
        EXPECT_EQ(hue, 0);
        EXPECT_EQ(shape, 0);
        EXPECT_EQ(game.BoardCovered(c, r), 0);
        continue;
      }
      if (hue == 0) {
        EXPECT_EQ(shape, 0);
      } else {
        EXPECT_GE(hue, 1);
        EXPECT_LE(hue, 8);
        EXPECT_GE(shape, 0);
        EXPECT_LE(shape, 10);
        // A piece with shape 0 is valid only with hue 1.
        if (shape == 0) {
          EXPECT_EQ(hue, 1);
        }
        EXPECT_EQ(game.BoardCovered(c, r), 1) << "an occupied cell is covered";
      }
      EXPECT_TRUE(game.BoardCovered(c, r) == 0 || game.BoardCovered(c, r) == 1);
    }
  }
}

size_t GameTest::SoundsWithId(int id) const {
  const auto wave = FindWave(id);
  size_t n = 0;
  for (const auto& s : os.sounds) {
    // A logged sound counts only when its bytes equal the wave resource exactly.
    if (s.bytes.size() == wave.size() && std::equal(s.bytes.begin(), s.bytes.end(), wave.begin())) ++n;
  }
  return n;
}

int GameTest::LastSoundId() const {
  if (os.sounds.empty()) return 0;
  // The result is 0 when nothing was logged, and -1 when the last sound matches none of ids 101 to
  // 104.
  for (int id = 101; id <= 104; ++id) {
    const auto wave = FindWave(id);
    const auto& s = os.sounds.back().bytes;
    if (s.size() == wave.size() && std::equal(s.begin(), s.end(), wave.begin())) return id;
  }
  return -1;
}

}  // namespace pelbo::test
