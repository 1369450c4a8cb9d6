/*
 * Tests how input reaches the game: where each click region's edges lie, which keys act on the
 * intro and in a game, how the music key restarts the music, when an intro click opens the home
 * page, and what closing the window releases. Each step queues an event one millisecond ahead on
 * the scripted platform and runs the loop for a few milliseconds so that the event is delivered
 * and handled. InputTest points the platform at the music assets before the program starts, so the
 * module is loaded and playing.
 */
#include "shell/input.h"

#include <gtest/gtest.h>

#include "assets/home_page.h"
#include "game_fixture.h"
#include "presentation/screen.h"

namespace pelbo {
namespace {

// Each region is checked one pixel inside and one pixel outside its edges; for example, the intro
// link takes x from 233 to 372 and y from 53 to 61, and the board takes 3 to 395 on both axes.
TEST(ClickRegions, EdgesAreStrictExceptTheBoard) {
  struct Case {
    bool (*region)(float, float);
    float x, y;
    bool inside;
  } cases[] = {
      {InIntroLink, 233, 53, true},
      {InIntroLink, 372, 61, true},
      {InIntroLink, 232, 53, false},
      {InIntroLink, 373, 53, false},
      {InIntroLink, 233, 52, false},
      {InIntroLink, 233, 62, false},
      {InMenuButton, 525, 359, true},
      {InMenuButton, 597, 393, true},
      {InMenuButton, 524, 370, false},
      {InMenuButton, 598, 370, false},
      {InMenuButton, 560, 394, false},
      {InRestartButton, 399, 359, true},
      {InRestartButton, 495, 393, true},
      {InRestartButton, 398, 370, false},
      {InRestartButton, 496, 370, false},
      {InCurrentPieceSlot, 458, 122, true},
      {InCurrentPieceSlot, 504, 168, true},
      {InCurrentPieceSlot, 457, 140, false},
      {InCurrentPieceSlot, 505, 140, false},
      {InCurrentPieceSlot, 480, 169, false},
      {InBoard, 3, 3, true},
      {InBoard, 395, 395, true},
      {InBoard, 2, 100, false},
      {InBoard, 100, 396, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.region(c.x, c.y), c.inside) << c.x << "," << c.y;
}

class InputTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // This must come before StartProgram; otherwise no module is found and the music test's handle
    // checks fail.
    os.folder = PELBO_ASSET_DIR "/music";
    StartProgram();
  }
};

TEST_F(InputTest, KeysActByKeyCodeInBothModes) {
  // S toggles the effects; twice leaves them as they were.
  os.KeyAt(os.Milliseconds() + 1, kKeyS);
  RunFor(10);
  EXPECT_EQ(game.SoundOn, kFalse);
  os.KeyAt(os.Milliseconds() + 1, kKeyS);
  RunFor(10);
  EXPECT_EQ(game.SoundOn, kTrue);
  // Keys without a meaning do nothing.
  os.KeyAt(os.Milliseconds() + 1, 'Q');
  RunFor(10);
  EXPECT_EQ(game.InGame, kFalse);
  EXPECT_FALSE(ended);

  StartGameNow();
  ASSERT_EQ(game.InGame, kTrue);
  os.KeyAt(os.Milliseconds() + 1, kKeyS);
  RunFor(10);
  EXPECT_EQ(game.SoundOn, kFalse);
  // Escape acts in two steps: in a game it only leaves for the intro, and a second Escape on the
  // intro ends the program.
  os.KeyAt(os.Milliseconds() + 1, kKeyEscape);
  RunFor(10);
  EXPECT_EQ(game.InGame, kFalse) << "Escape in a game returns to the intro";
  EXPECT_FALSE(ended);
  os.KeyAt(os.Milliseconds() + 1, kKeyEscape);
  RunFor(10);
  EXPECT_TRUE(ended) << "Escape on the intro ends the program";
}

TEST_F(InputTest, MusicKeyStopsAndRestartsFromTheBeginning) {
  ASSERT_GT(game.ModuleHandle, 0);
  ASSERT_GT(game.PlayHandle, 0);
  // The log is cleared so that only the two M presses are counted; rfind with position 0 tests
  // that each call starts with the named function.
  os.music.calls.clear();
  os.KeyAt(os.Milliseconds() + 1, kKeyM);
  RunFor(10);
  EXPECT_EQ(game.MusicOn, kFalse);
  EXPECT_EQ(game.PlayHandle, 0);
  os.KeyAt(os.Milliseconds() + 1, kKeyM);
  RunFor(10);
  EXPECT_EQ(game.MusicOn, kTrue);
  EXPECT_GT(game.PlayHandle, 0);
  ASSERT_EQ(os.music.calls.size(), 2u);
  EXPECT_EQ(os.music.calls[0].rfind("StopModule", 0), 0u);
  EXPECT_EQ(os.music.calls[1].rfind("PlayModule", 0), 0u);
}

TEST_F(InputTest, IntroClicksOpenTheLinkOnlyInsideItsRegion) {
  const struct {
    float x, y;
    size_t urls;
  } clicks[] = {{232, 55, 0}, {373, 55, 0}, {250, 52, 0}, {250, 62, 0}, {200, 200, 0}, {480, 140, 0}, {233, 53, 1}};
  for (const auto& c : clicks) {
    os.ClickAt(os.Milliseconds() + 1, c.x, c.y, 3);  // any button acts alike
    RunFor(5);
    EXPECT_EQ(os.urls.size(), c.urls) << c.x << "," << c.y;
  }
  ASSERT_EQ(os.urls.size(), 1u);
  EXPECT_EQ(os.urls[0], kHomePageUrl);
  EXPECT_EQ(game.InGame, kFalse);
}

TEST_F(InputTest, CloseEndsTheProgramFromAnywhereWithTheMusicReleased) {
  StartGameNow();
  os.music.calls.clear();
  os.CloseAt(os.Milliseconds() + 1);
  RunFor(10);
  EXPECT_TRUE(ended);
  // Closing during a game must produce exactly this sequence: the playing module is stopped before
  // it is freed, and nothing follows Close.
  const std::vector<std::string> expected = {"StopModule 2", "FreeModule 1", "CloseChannels", "StopBackgroundPlay",
                                             "Close"};
  EXPECT_EQ(os.music.calls, expected);
}

}  // namespace
}  // namespace pelbo
