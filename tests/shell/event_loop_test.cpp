// The one loop that owns time: an action waits by handing control back to it, and the
// loop moves it on, delivers what arrives meanwhile, or destroys it when it must give way.
#include "shell/event_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/action.h"
#include "core/timings.h"
#include "game_fixture.h"
#include "presentation/screen.h"
#include "shell/lifecycle.h"

namespace pelbo {
namespace {

std::vector<std::string> Backdrop3() { return {"picBack3.jpg"}; }

class EventLoopTest : public test::GameTest {
 protected:
  // Two waits of the named kind, with a mark after each that shows how far it came.
  Action TwoWaits(Wait wait) {
    co_await Pause(wait);
    ++steps;
    co_await Pause(wait);
    ++steps;
  }
  Action ShowBackdrop3() {
    co_await PicturesAtHand(Backdrop3());
    ++steps;
  }
  // An error the game reports, from deep inside an action after its waits.
  Action FailsAfterTwoWaits() {
    co_await TwoWaits(Wait::SlideFrame);
    throw std::runtime_error(kDamaged);
  }
  static constexpr const char* kDamaged = "a damaged picture";
  int steps = 0;
};

// Ten slide frames, each drawing a pixel of its own and taking 5 ms to draw, but the fourth
// 60 ms (a hiccup of a slow machine).
Action SlowFourthFrame(Game& game, ScriptedPlatform& os) {
  Timeline timeline(game, Wait::SlideFrame);
  for (int frame = 0; frame < 10; ++frame) {
    game.Image.Row(0)[frame] = 0x123456;
    game.Image.MarkDirty({frame, 0, 1, 1});
    os.Spend(frame == 3 ? 60 : 5);
    RefreshUnlessLate(game, timeline);
    co_await timeline.Step();
  }
}

TEST_F(EventLoopTest, ASlowFrameShortensTheNextWaitsAndDropsTheFramesWhoseMomentPassed) {
  const uint32_t start = os.Milliseconds();
  const size_t presents = os.presents.size();
  EXPECT_TRUE(RunToEnd(SlowFourthFrame(game, os)));
  EXPECT_EQ(os.Milliseconds() - start, 10u * TimingOf(Wait::SlideFrame).ms) << "the animation kept its length";
  // Frame 3 is drawn by 135 ms, past its moment (75 to 100); frame 4 at 140, past 125; frame 5
  // comes in time again and shows what the two dropped ones drew.
  ASSERT_EQ(os.presents.size() - presents, 8u);
  EXPECT_EQ(os.presents[presents + 3].dirty, (Rect{3, 0, 3, 1}));
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(os.presented.Row(0)[frame], 0x123456u) << frame;
}

TEST_F(EventLoopTest, ALateLastFrameIsPresentedBeforeTheLoopWaits) {
  auto late_end = [this]() -> Action {
    Timeline timeline(game, Wait::SlideFrame);
    game.Image.Row(0)[0] = 0x654321;
    game.Image.MarkDirty({0, 0, 1, 1});
    os.Spend(40);
    RefreshUnlessLate(game, timeline);
    co_await timeline.Step();
  };
  const size_t presents = os.presents.size();
  EXPECT_TRUE(RunToEnd(late_end()));
  EXPECT_EQ(os.presents.size(), presents) << "the late frame was dropped";
  RunFor(20);
  ASSERT_EQ(os.presents.size(), presents + 1) << "and shown once the loop waits";
  EXPECT_EQ(os.presented.Row(0)[0], 0x654321u);
}

TEST_F(EventLoopTest, AWaitLastsItsLengthToTheMillisecondAndHandlesAKeyMeanwhile) {
  game.SoundOn = kTrue;
  const uint32_t start = os.Milliseconds();
  os.KeyAt(start + 1200, kKeyS);
  EXPECT_TRUE(RunToEnd(TwoWaits(Wait::WonStagePause)));
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(os.Milliseconds() - start, 2u * TimingOf(Wait::WonStagePause).ms);
  EXPECT_EQ(game.SoundOn, kFalse) << "S pressed during the wait acted at once";
}

TEST_F(EventLoopTest, WaitsAcrossTheWrapOfTheMillisecondCount) {
  for (const uint32_t start : {0xFFFFFFF0u, 0x7FFFFFF0u}) {
    ScriptedPlatform clock(start);
    game.platform_ = &clock;
    steps = 0;
    EXPECT_TRUE(RunToEnd(TwoWaits(Wait::SlideFrame)));
    EXPECT_EQ(clock.Milliseconds() - start, 2u * TimingOf(Wait::SlideFrame).ms) << std::hex << start;
  }
  game.platform_ = &os;
}

TEST_F(EventLoopTest, AnErrorInsideAnActionEndsItAndGoesOnUpToTheLoop) {
  StartAction(game, FailsAfterTwoWaits());
  try {
    while (game.Running.Running()) LoopTurn(game, os.Milliseconds() + kIdleWakeMs);
    FAIL() << "no error came up";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), kDamaged);
  }
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(game.Running.Running()) << "nothing of the action is left to run";
}

TEST_F(EventLoopTest, TheWonStageEventsWaitTakesWhatIsPendingWithoutTime) {
  game.SoundOn = kTrue;
  os.KeyAt(os.Milliseconds(), kKeyS);
  os.KeyAt(os.Milliseconds() + 1, kKeyM);
  auto poll = []() -> Action { co_await DeliverPendingEvents(Wait::WonStageEvents); };
  const uint32_t start = os.Milliseconds();
  EXPECT_TRUE(RunToEnd(poll()));
  EXPECT_EQ(os.Milliseconds(), start);
  EXPECT_EQ(game.SoundOn, kFalse) << "the pending S was delivered";
  EXPECT_FALSE(os.ScriptDone()) << "the later M was left for later";
}

class FetchingPage : public ScriptedPlatform {
 public:
  bool PicturesAtHand(const std::vector<std::string>& names) override {
    asked = names;
    return here;
  }
  bool here = false;
  std::vector<std::string> asked;
};

TEST_F(EventLoopTest, AnActionWaitsForPicturesThePlatformDoesNotYetHaveAndListensMeanwhile) {
  FetchingPage page;
  game.platform_ = &page;
  page.KeyAt(page.Milliseconds(), kKeyS);
  game.SoundOn = kTrue;
  StartAction(game, ShowBackdrop3());
  EXPECT_TRUE(LoopTurn(game, page.Milliseconds() + kIdleWakeMs)) << "the key was taken";
  EXPECT_EQ(page.asked, std::vector<std::string>{"picBack3.jpg"});
  EXPECT_EQ(game.SoundOn, kFalse) << "S acted while the picture was on its way";
  EXPECT_FALSE(LoopTurn(game, page.Milliseconds() + kIdleWakeMs)) << "nothing to do until the picture comes";
  EXPECT_EQ(steps, 0);
  page.here = true;
  EXPECT_TRUE(LoopTurn(game, page.Milliseconds() + kIdleWakeMs));
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(game.Running.Running());
  game.platform_ = &os;
}

TEST_F(EventLoopTest, EscapeSpaceAndClosingActWhileAStageWaitsForPictures) {
  const struct {
    Event event;
    bool in_game_after, ended;
  } cases[] = {
      {{EventKind::KeyDown, kKeyEscape, 0, 0, 0}, false, false},
      {{EventKind::KeyDown, kKeySpace, 0, 0, 0}, true, false},
      {{EventKind::Close, 0, 0, 0, 0}, false, true},
  };
  for (const auto& c : cases) {
    FetchingPage page;  // its pictures do not come
    ResetProgram(game, page);
    Form_Load(game);
    game.InGame = kTrue;
    steps = 0;
    StartAction(game, ShowBackdrop3());
    page.At(page.Milliseconds(), c.event);
    for (int turn = 0; turn < 5 && game.Running.Running() && !game.Ended; ++turn) {
      LoopTurn(game, page.Milliseconds() + kIdleWakeMs);
    }
    EXPECT_EQ(game.Ended, c.ended) << c.event.key;
    EXPECT_EQ(steps, 0) << "the waiting action gave way";
    if (!c.ended) {
      EXPECT_EQ(game.InGame != 0, c.in_game_after) << c.event.key;
      EXPECT_TRUE(page.ScriptDone());
    }
    ResetProgram(game, os);
  }
}

}  // namespace
}  // namespace pelbo
