/*
 * Tests Pause, the wait that actions use. A wait of zero or less returns without running the loop.
 * A longer wait handles events while it waits and returns within a few milliseconds after the time
 * asked. Wrapping of the 32-bit millisecond count does not cut a wait short. Escape or space
 * throws ActionAbandoned and leaves the key pending, and a click is kept rather than acted on.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/input.h"
#include "shell/pacing.h"

namespace pelbo {
namespace {

class PauseTest : public test::GameTest {};

TEST_F(PauseTest, ZeroOrLessReturnsAtOnceWithoutDeliveringEvents) {
  // The key is due now, so any turn of the loop would deliver it; SoundOn staying on shows that
  // none ran.
  os.KeyAt(os.Milliseconds(), kKeyS);
  MainBas.SoundOn = kTrue;
  for (const int32_t ms : {0, -5}) {
    const uint32_t start = os.Milliseconds();
    Pause(ms);
    EXPECT_EQ(os.Milliseconds(), start);
  }
  EXPECT_EQ(MainBas.SoundOn, kTrue) << "the pending S key was not delivered";
  EXPECT_FALSE(os.ScriptDone());
}

TEST_F(PauseTest, LongWaitNeverReturnsEarlyAndHandlesAKeyMeanwhile) {
  MainBas.SoundOn = kTrue;
  const uint32_t start = os.Milliseconds();
  os.KeyAt(start + 1200, kKeyS);
  Pause(2500);
  EXPECT_GE(os.Milliseconds() - start, 2500u);
  EXPECT_LT(os.Milliseconds() - start, 2520u);
  EXPECT_EQ(MainBas.SoundOn, kFalse) << "S pressed during the wait was handled before it returned";
}

TEST_F(PauseTest, WaitsAcrossTheWrapOfTheMillisecondCount) {
  // Starting at 0xFFFFFFF0, the count wraps after 16 ms; the unsigned difference still has to
  // reach exactly 100.
  for (const uint32_t start : {0xFFFFFFF0u, 0x7FFFFFF0u}) {
    ScriptedPlatform clock(start);
    MainForm.Window = &clock;
    Pause(100);
    EXPECT_EQ(clock.Milliseconds() - start, 100u) << std::hex << start;
  }
  // The window is restored to the fixture's platform, since clock goes out of scope.
  MainForm.Window = &os;
}

TEST_F(PauseTest, EscapeOrSpaceMakesTheWaitingActionGiveWay) {
  os.KeyAt(os.Milliseconds() + 10, kKeyEscape);
  EXPECT_THROW(Pause(100), ActionAbandoned);
  EXPECT_EQ(MainForm.PendingKey, kKeyEscape);
}

TEST_F(PauseTest, AClickDuringAWaitIsKeptNotActedOnInsideIt) {
  test::PlacedPiece stone{3, 3, 0, 1};
  SetBoard({stone});
  Hand(1, 1, 2, 2);
  os.ClickAt(os.Milliseconds() + 5, CellCentre(4), CellCentre(3));
  // This later click replaces the first, so the kept x is that of column 3.
  os.ClickAt(os.Milliseconds() + 9, CellCentre(3), CellCentre(4));
  Pause(50);
  EXPECT_EQ(MainBas.BoardHue(4, 3), 0);
  EXPECT_TRUE(os.sounds.empty());
  EXPECT_TRUE(MainForm.Kept.held);
  EXPECT_EQ(MainForm.Kept.x, CellCentre(3)) << "only the last click is kept";
}

}  // namespace
}  // namespace pelbo
