/*
 * Drives the whole program through the GameTest fixture's scripted platform. Tests schedule keys,
 * clicks and closes at given milliseconds, advance time with RunFor, then read back presented
 * pixels, recorded music and sound calls, and game fields. SetUp only points the music folder at
 * the asset tree. Each test may change the folder before calling StartProgram, which must come
 * before any scripted input.
 */
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "game_fixture.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"
#include "shell/input.h"

namespace pelbo {
namespace {

class ScenarioTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    os.folder = PELBO_ASSET_DIR "/music";
  }
  // Compares a w by h block of the last presented frame at (x, y) with src at (sx, sy), stopping
  // at the first differing pixel.
  bool ScreenShows(const Surface& src, int sx, int sy, int x, int y, int w, int h) const {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (os.presented.At(x + i, y + j) != src.At(sx + i, sy + j)) return false;
    return true;
  }
};

TEST_F(ScenarioTest, StartUpShowsTheIntroWithItsCaptionAndTheMusicPlaying) {
  StartProgram();
  ASSERT_TRUE(os.shown);
  ASSERT_EQ(os.shown_captions, 1u) << "the caption is set once, before the window is shown";
  EXPECT_EQ(os.captions[0], "Pelbo Colors v2.1");
  EXPECT_EQ(os.icon.Width(), 32);
  EXPECT_TRUE(ScreenShows(BufferFrm(game).picIntro, 0, 0, 0, 0, 600, 400));
  EXPECT_EQ(game.SoundOn, kTrue);
  EXPECT_EQ(game.MusicOn, kTrue);
  EXPECT_EQ(game.InputReady, kTrue);
  EXPECT_EQ(game.MusicPath, std::string(PELBO_ASSET_DIR) + "/music/PelboColors.snd");
  // The music calls must come in exactly this order: engine start, background play, module load,
  // amplification, looping play.
  const std::vector<std::string> music = {"Startup", "StartBackgroundPlay 100", "LoadModule " + game.MusicPath,
                                          "SetAmplification 90", "PlayModule 1 loop"};
  EXPECT_EQ(os.music.calls, music);
  EXPECT_GT(game.PlayHandle, 0);
}

TEST_F(ScenarioTest, WithoutAKnownFolderTheMusicIsNotLookedForElsewhere) {
  os.folder = "";
  StartProgram();
  EXPECT_EQ(game.MusicPath, "");
  EXPECT_EQ(game.ModuleHandle, 0);
  // rfind(…, 0) matches only at the start, so no recorded call may begin a module load.
  for (const std::string& call : os.music.calls) EXPECT_EQ(call.rfind("LoadModule", 0), std::string::npos) << call;
  EXPECT_EQ(game.InputReady, kTrue);
}

// A folder without the file leaves both handles 0. Pressing M still turns music off without
// playing, a game still starts, and closing still makes the three shutdown calls.
TEST_F(ScenarioTest, WithoutTheMusicFileTheGameStartsSilentAndPlays) {
  os.folder = "/nonexistent";
  StartProgram();
  EXPECT_EQ(game.ModuleHandle, 0);
  EXPECT_EQ(game.PlayHandle, 0);
  os.KeyAt(os.Milliseconds() + 1, kKeyM);
  RunFor(10);
  EXPECT_EQ(game.MusicOn, kFalse);
  EXPECT_EQ(game.PlayHandle, 0);
  StartGameNow();
  EXPECT_EQ(game.InGame, kTrue);
  // Cleared so only the calls made by the close are compared.
  os.music.calls.clear();
  os.CloseAt(os.Milliseconds() + 1);
  RunFor(10);
  EXPECT_TRUE(ended);
  const std::vector<std::string> shutdown = {"CloseChannels", "StopBackgroundPlay", "Close"};
  EXPECT_EQ(os.music.calls, shutdown);
}

TEST_F(ScenarioTest, NewGameRevealsTheBoardCellByCellAndDeals) {
  StartProgram();
  os.sounds.clear();
  const uint32_t start = os.Milliseconds();
  os.KeyAt(start, kKeySpace);
  // Clicks during the reveal have no effect, now or later.
  os.ClickAt(start + 500, 480, 140);
  os.ClickAt(start + 1000, 560, 370);
  RunFor(5000);
  EXPECT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.StageIndex, 0);
  EXPECT_EQ(game.LastStage, 9);
  EXPECT_EQ(game.TrayHue[0], 0);
  EXPECT_FALSE(game.ScrollTimerOn);
  ExpectBoardInvariants();
  int reveal = 0;
  // Each cell's reveal presents a 48 by 48 area, so 64 cells give at least 64 such presents.
  for (const ScriptedPresent& p : os.presents) reveal += p.dirty.w == 48 && p.dirty.h == 48;
  EXPECT_GE(reveal, 64);
  EXPECT_GE(os.Milliseconds() - start, 64u * 35u);
  // One stone, covered, wild.
  int stones = 0;
  // Exactly one piece after the deal: the wild shape, already covered. The piece in hand is never
  // wild.
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r)
      if (game.BoardHue(c, r) != 0) {
        ++stones;
        EXPECT_EQ(game.BoardShape(c, r), kWildShape);
        EXPECT_EQ(game.BoardCovered(c, r), 1);
      }
  EXPECT_EQ(stones, 1);
  EXPECT_NE(game.CurShape, kWildShape);
  // The stage label is printed inside the label box.
  const Surface& playground = BufferFrm(game).picPlayground;
  int label = 0;
  // Pixels of the label area that differ from the bare playground: more than 40 means text was
  // printed.
  for (int y = 20; y < 45; ++y)
    for (int x = 470; x < 560; ++x) label += os.presented.At(x, y) != playground.At(x, y);
  EXPECT_GT(label, 40);
}

TEST_F(ScenarioTest, BoardPixelsFollowTheBoardArrays) {
  StartProgram();
  StartGameNow();
  SetBoard({{0, 0, 2, 3}});
  game.BoardCovered(1, 0) = 1;  // emptied by a line: covered, no piece
  game.TrayHue[0] = 0;
  game.TrayShape[0] = 7;  // a stale shape in a free slot draws nothing
  game.TrayHue[1] = 5;
  game.TrayShape[1] = 6;
  DrawBoard(game);
  const auto& back = Backdrop(game, game.BackdropIndex);
  const auto& veiled = VeiledBackdrop(game, game.BackdropIndex);
  const auto& playground = BufferFrm(game).picPlayground;
  const auto& strips = BufferFrm(game).sprSymbolSet;
  // Backdrop cells sit on a 49-pixel pitch. Cell (1, 0) reads the sharp backdrop at x 49, while
  // never-covered cell (5, 6) reads the veiled one at (245, 294).
  EXPECT_TRUE(ScreenShows(back, 49, 0, CellX(1), CellY(0), 48, 48)) << "covered cell shows the sharp backdrop";
  EXPECT_TRUE(ScreenShows(veiled, 49 * 5, 49 * 6, CellX(5), CellY(6), 48, 48)) << "never covered shows the veil";
  for (int i = 0; i < 7; ++i) {
    // The one-pixel grid lines at 52 + 49 i stay as the playground draws them.
    EXPECT_TRUE(ScreenShows(playground, 52 + 49 * i, 4, 52 + 49 * i, 4, 1, 391)) << "grid column " << i;
    EXPECT_TRUE(ScreenShows(playground, 4, 52 + 49 * i, 4, 52 + 49 * i, 391, 1)) << "grid row " << i;
  }
  // The piece by its mask: figure where the mask is black, backdrop elsewhere.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      // Strip 0 is the mask and strip 3 the figure for hue 3. Offset 96 is 2 × 48, the column for
      // shape 2. Cell (0, 0) lands at (4, 4).
      const bool figure = strips[0].At(96 + x, y) == kBlack;
      const Pixel want = figure ? strips[3].At(96 + x, y) : back.At(x, y);
      ASSERT_EQ(os.presented.At(4 + x, 4 + y), want) << x << "," << y;
    }
  // Slot 0 has hue 0, so it shows the bare playground despite the stale shape. Slot 1 holds a
  // piece and differs.
  EXPECT_TRUE(ScreenShows(playground, TraySlotX(0), kTraySlotY, TraySlotX(0), kTraySlotY, 48, 48));
  EXPECT_FALSE(ScreenShows(playground, TraySlotX(1), kTraySlotY, TraySlotX(1), kTraySlotY, 48, 48));
}

TEST_F(ScenarioTest, SoundSwitchedOffOnTheIntroSilencesTheGame) {
  StartProgram();
  os.KeyAt(os.Milliseconds() + 1, kKeyS);
  RunFor(10);
  StartGameNow();
  SetBoard({});
  Hand(2, 1, 2, 1);
  // On an empty board a lone ordinary piece is refused. The next click sets the hand, hue 1, aside
  // into tray slot 0.
  os.ClickAt(os.Milliseconds() + 1, CellCentre(0), CellCentre(0));  // refused
  os.ClickAt(os.Milliseconds() + 100, 480, 140);                    // set aside
  RunFor(2000);
  EXPECT_EQ(game.TrayHue[0], 1);
  // No sound is recorded, yet the music keeps its play handle.
  EXPECT_TRUE(os.sounds.empty());
  EXPECT_GT(game.PlayHandle, 0) << "the music is not affected";
}

}  // namespace
}  // namespace pelbo
