// The player's settings and the highest stage reached, kept between runs through the
// platform (here the test platform's memory, as a file or the page's storage would).
#include "core/kept_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game_fixture.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"

namespace pelbo {
namespace {

class KeptSettingsTest : public test::GameTest {
 protected:
  // The program ends and starts again on the same platform, which keeps what it kept.
  // As a player who has seen the guide, so that space starts a game at once.
  void Restart(SettingOverrides overrides = {}) {
    overrides.guide_seen = true;
    ResetProgram(game, os);
    Form_Load(game, overrides);
    os.ShowWindow();
    Form_Shown(game);
  }
  void Press(int key) {
    os.KeyAt(os.Milliseconds() + 1, key);
    RunFor(50);
  }
  bool Kept(const std::string& line) const { return os.kept_settings.find(line + "\n") != std::string::npos; }
  // A game one piece short of winning stage 1: every cell covered, row 0 full but for its
  // last cell, with copies of the piece in hand.
  void WinFirstStage() {
    StartGameNow();
    SetBoard({});
    for (int c = 0; c < kBoardSize; ++c) {
      for (int r = 0; r < kBoardSize; ++r) game.BoardCovered(c, r) = 1;
    }
    for (int c = 0; c < kBoardSize - 1; ++c) {
      game.BoardShape(c, 0) = 2;
      game.BoardHue(c, 0) = 1;
    }
    Hand(2, 1, 2, 1);
    os.ClickAt(os.Milliseconds() + 1, CellCentre(7), CellCentre(0));
    RunFor(8000);
  }
};

TEST_F(KeptSettingsTest, SwitchesAndTheStageReachedSurviveARestart) {
  StartProgram();
  for (const int key : {kKeyM, kKeyS, kKeyC, kKeyG}) Press(key);
  WinFirstStage();
  ASSERT_EQ(game.StageIndex, 1) << "stage 1 was won";
  for (const char* line : {"music off", "sound off", "colour-marks on", "gentle-deal on", "stage-reached 2"}) {
    EXPECT_TRUE(Kept(line)) << line << " in:\n" << os.kept_settings;
  }

  Restart();
  EXPECT_EQ(game.MusicOn, kFalse);
  EXPECT_EQ(game.SoundOn, kFalse);
  EXPECT_EQ(game.ColourMarks, kTrue);
  EXPECT_EQ(game.GentleDeal, kTrue);
  EXPECT_EQ(game.VibrationOn, kTrue);
  EXPECT_EQ(game.StageReached, 1);
  EXPECT_EQ(game.InGame, kFalse) << "a restart shows the intro";

  // Enter takes up the stage reached with a fresh board: the start stone alone, an empty tray.
  Press(kKeyReturn);
  RunFor(5000);
  EXPECT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.StageIndex, 1);
  EXPECT_EQ(game.LastStage, 9);
  EXPECT_EQ(std::count_if(game.BoardHue.cells.begin(), game.BoardHue.cells.end(), [](int16_t h) { return h != 0; }), 1);
  EXPECT_TRUE(std::all_of(std::begin(game.TrayHue), std::end(game.TrayHue), [](int16_t h) { return h == 0; }));
  // Space still starts from the first stage, and the stage reached stays.
  Press(kKeySpace);
  RunFor(5000);
  EXPECT_EQ(game.StageIndex, 0);
  EXPECT_EQ(game.StageReached, 1);
  EXPECT_TRUE(Kept("stage-reached 2"));
}

TEST_F(KeptSettingsTest, NothingIsWrittenBeforeStartUpHasReadTheSettings) {
  // A page's start-up waits for the intro's pictures over several turns of the loop; the
  // zeroed state meanwhile (music and sound off) is no choice of the player's.
  os.kept_settings = SettingsText({});
  ResetProgram(game, os);
  for (int turn = 0; turn < 3; ++turn) LoopTurn(game, os.Milliseconds() + 10);
  EXPECT_EQ(os.settings_saves, 0);
  Form_Load(game);
  EXPECT_EQ(game.MusicOn, kTrue);
  EXPECT_EQ(game.SoundOn, kTrue);
}

TEST_F(KeptSettingsTest, EnterOnTheIntroDoesNothingBeforeAStagePastTheFirst) {
  StartProgram();
  Press(kKeyReturn);
  RunFor(3000);
  EXPECT_EQ(game.InGame, kFalse);
  EXPECT_EQ(os.settings_saves, 0) << "nothing changed, nothing written";
}

TEST_F(KeptSettingsTest, TheGentlerDealSwitchesOnTheIntroOnly) {
  StartProgram();
  StartGameNow();
  Press(kKeyG);
  EXPECT_EQ(game.GentleDeal, kFalse) << "a game keeps the deal it started with";
  Press(kKeyEscape);
  Press(kKeyG);
  EXPECT_EQ(game.GentleDeal, kTrue);
  EXPECT_TRUE(Kept("gentle-deal on"));
}

TEST_F(KeptSettingsTest, TheCommandLineWinsForItsRunAndIsNotKept) {
  SettingsRecord kept;
  kept.FullScreen = kTrue;
  os.kept_settings = SettingsText(kept);

  Restart({.colour_marks = true, .window_mode = true});
  EXPECT_EQ(game.ColourMarks, kTrue);
  EXPECT_FALSE(os.full_screen) << "--windowed (or --fullscreen) set the window; the kept one does not";
  Press(kKeyM);
  EXPECT_TRUE(Kept("music off"));
  EXPECT_TRUE(Kept("colour-marks off")) << "what the command line set is not kept";
  EXPECT_TRUE(Kept("full-screen on"));

  Restart();
  EXPECT_EQ(game.ColourMarks, kFalse);
  EXPECT_TRUE(os.full_screen) << "kept full screen, with no option to say otherwise";
  // The player's own change is kept: full screen off (F11 on the desktop).
  os.full_screen = false;
  RunFor(50);
  EXPECT_TRUE(Kept("full-screen off"));
}

TEST_F(KeptSettingsTest, TroubleGivesTheDefaultsAndOneNoteAndPlayGoesOn) {
  const struct {
    const char* name;
    std::string text, load_failure, save_failure, note;
  } cases[] = {
      {"damaged", "pelbo-colors settings 1\nmusic of\n", "", "", "damaged (line 2 is 'music of')"},
      {"not a record", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "", "", "damaged"},
      {"unreadable", "", "cannot open /home/x/.config/pelbo-colors/settings: Permission denied", "",
       "Permission denied"},
      {"unwritable", "", "", "cannot make the folder /home/x/.config: Read-only file system", "Read-only"},
      {"damaged and unwritable", "garbage", "", "No space left on device", "damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    os.kept_settings = c.text;
    os.settings_load_failure = c.load_failure;
    os.settings_save_failure = c.save_failure;
    testing::internal::CaptureStderr();
    Restart();
    EXPECT_EQ(game.MusicOn, kTrue);
    EXPECT_EQ(game.SoundOn, kTrue);
    EXPECT_EQ(game.StageReached, 0);
    for (const int key : {kKeyM, kKeyC, kKeyG, kKeyM}) Press(key);
    StartGameNow();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.note), std::string::npos) << err;
    EXPECT_EQ(game.InGame, kTrue) << "the game plays on";
    EXPECT_EQ(game.ColourMarks, kTrue) << "the switches work for the run";
    EXPECT_EQ(os.settings_saves > 0, true);
  }
}

}  // namespace
}  // namespace pelbo
