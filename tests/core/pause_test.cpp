/*
 * Tests Pause on the scripted platform of the game fixture. While it waits, Pause delivers events:
 * keys are handled, Escape or space makes it give way, and clicks are only kept for later. A zero
 * or negative length returns at once. Waits are measured correctly even when the unsigned
 * millisecond count wraps past its limit.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/input.h"
#include "core/pacing.h"

namespace pelbo {
namespace {

class PauseTest : public test::GameTest {};

TEST_F(PauseTest, ZeroOrLessReturnsAtOnceWithoutDeliveringEvents) {
  // The S key is scripted to arrive now, so a wait that pumped events would turn the sound off.
  os.KeyAt(os.Milliseconds(), kKeyS);
  MainBas.SoundOn = kTrue;
  for (const int32_t ms : {0, -5}) {
    const uint32_t start = os.Milliseconds();
    EXPECT_EQ(Pause(ms), Waited::Elapsed);
    EXPECT_EQ(os.Milliseconds(), start);
  }
  EXPECT_EQ(MainBas.SoundOn, kTrue) << "the pending S key was not delivered";
  // The S key is still queued in the script, which proves no event was taken.
  EXPECT_FALSE(os.ScriptDone());
}

TEST_F(PauseTest, LongWaitNeverReturnsEarlyAndHandlesAKeyMeanwhile) {
  MainBas.SoundOn = kTrue;
  const uint32_t start = os.Milliseconds();
  os.KeyAt(start + 1200, kKeyS);
  EXPECT_EQ(Pause(2500), Waited::Elapsed);
  EXPECT_GE(os.Milliseconds() - start, 2500u);
  // The wait may run past its length only by less than 20 ms.
  EXPECT_LT(os.Milliseconds() - start, 2520u);
  EXPECT_EQ(MainBas.SoundOn, kFalse) << "S pressed during the wait was handled before it returned";
}

TEST_F(PauseTest, WaitsAcrossTheWrapOfTheMillisecondCount) {
  // The two starts lie 16 ms before the unsigned and the signed 32-bit limits, so a 100 ms wait
  // crosses each limit.
  for (const uint32_t start : {0xFFFFFFF0u, 0x7FFFFFF0u}) {
    ScriptedPlatform clock(start);
    MainForm.platform = &clock;
    EXPECT_EQ(Pause(100), Waited::Elapsed);
    EXPECT_EQ(clock.Milliseconds() - start, 100u) << std::hex << start;
  }
  // Put the fixture's own platform back, so later tests do not use the local clock, which goes out
  // of scope here.
  MainForm.platform = &os;
}

TEST_F(PauseTest, EscapeOrSpaceMakesTheWaitingActionGiveWay) {
  os.KeyAt(os.Milliseconds() + 10, kKeyEscape);
  const uint32_t start = os.Milliseconds();
  EXPECT_EQ(Pause(100), Waited::GiveWay);
  EXPECT_EQ(os.Milliseconds() - start, 10u) << "the wait ends as the key arrives";
  EXPECT_EQ(MainForm.PendingKey, kKeyEscape);
  // The pending Escape stays in PendingKey, so the next wait gives way at once and the clock does
  // not move.
  EXPECT_EQ(Pause(100), Waited::GiveWay) << "and every later wait of the action too";
  EXPECT_EQ(os.Milliseconds() - start, 10u);
}

TEST_F(PauseTest, AClickDuringAWaitIsKeptNotActedOnInsideIt) {
  test::PlacedPiece stone{3, 3, 0, 1};
  SetBoard({stone});
  Hand(1, 1, 2, 2);
  os.ClickAt(os.Milliseconds() + 5, CellCentre(4), CellCentre(3));
  os.ClickAt(os.Milliseconds() + 9, CellCentre(3), CellCentre(4));
  EXPECT_EQ(Pause(50), Waited::Elapsed);
  // Neither click places the piece during the wait: cell (4, 3) stays empty and no sound is
  // played.
  EXPECT_EQ(MainBas.BoardHue(4, 3), 0);
  EXPECT_TRUE(os.sounds.empty());
  EXPECT_TRUE(MainForm.Kept.held);
  EXPECT_EQ(MainForm.Kept.x, CellCentre(3)) << "only the last click is kept";
}

}  // namespace
}  // namespace pelbo
