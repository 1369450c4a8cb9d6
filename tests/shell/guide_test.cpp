// How to play: H or F1 opens it over the intro, any key, click or tap closes it, and it
// shows on its own once, before a player's very first game.
#include "shell/guide.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "presentation/guide_screen.h"

namespace pelbo {
namespace {

// Pixels that differ between two window images, outside the scroll band (which moves on
// the intro).
int DifferingPixels(const Surface& a, const Surface& b) {
  int count = 0;
  for (int y = 0; y < 380; ++y) {
    for (int x = 0; x < a.Width(); ++x) count += a.At(x, y) != b.At(x, y) ? 1 : 0;
  }
  return count;
}

class GuideTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartProgram();
    game.GuideSeen = kFalse;  // a player's first run
    intro = os.presented;
  }
  // A key now, then the loop until the clock has moved on by ms.
  void Key(int key, uint32_t ms = 100) {
    os.KeyAt(os.Milliseconds() + 1, key);
    RunFor(ms);
  }

  Surface intro;
};

TEST_F(GuideTest, ShowsOnItsOwnBeforeTheFirstGameOnlyAndThenTheGameStarts) {
  Key(kKeySpace);
  ASSERT_TRUE(GuideOpen(game));
  EXPECT_EQ(game.InGame, kFalse);
  EXPECT_EQ(game.GuideSeen, kTrue);
  EXPECT_GT(DifferingPixels(os.presented, intro), 100000) << "the guide covers the intro";
  const Surface guide = os.presented;
  RunFor(500);  // the scroll text stays under the guide
  EXPECT_EQ(DifferingPixels(os.presented, guide), 0);
  for (int y = 380; y < 397; ++y) ASSERT_EQ(os.presented.At(300, y), guide.At(300, y)) << "scroll band, row " << y;

  Key(kKeySpace, 5000);  // closes it, and the game asked for starts
  EXPECT_FALSE(GuideOpen(game));
  EXPECT_EQ(game.InGame, kTrue);
  EXPECT_NE(game.CurHue, 0);

  Key(kKeyEscape);
  Key(kKeySpace, 5000);  // the next game comes without it
  EXPECT_FALSE(GuideOpen(game));
  EXPECT_EQ(game.InGame, kTrue);
}

TEST_F(GuideTest, EscapeClosesTheFirstGuideBackToTheIntroWithoutAGame) {
  Key(kKeySpace);
  ASSERT_TRUE(GuideOpen(game));
  os.KeyAt(os.Milliseconds() + 1, kKeyEscape);
  RunFor(2);  // before the scroll text's first tick
  EXPECT_FALSE(GuideOpen(game));
  EXPECT_FALSE(game.Ended) << "Escape on the guide is not Escape on the intro";
  EXPECT_EQ(game.InGame, kFalse);
  EXPECT_EQ(DifferingPixels(os.presented, intro), 0);
  Key(kKeySpace, 5000);
  EXPECT_EQ(game.InGame, kTrue) << "the guide was seen: space starts the game";
}

TEST_F(GuideTest, HOrF1OpensItAndAnyKeyClickOrTapClosesItDoingNothingElse) {
  struct Closer {
    const char* name;
    int opener;
    Event event;
  } closers[] = {
      {"M", kKeyH, {EventKind::KeyDown, kKeyM, 0, 0, 0}},
      {"a key the game has no use for", kKeyF1, {EventKind::KeyDown, kKeyOther, 0, 0, 0}},
      {"space (no game was asked for)", kKeyH, {EventKind::KeyDown, kKeySpace, 0, 0, 0}},
      {"H again", kKeyF1, {EventKind::KeyDown, kKeyH, 0, 0, 0}},
      {"a click", kKeyH, {EventKind::MouseDown, 0, 1, 100, 300}},
      {"a click on the link's place", kKeyH, {EventKind::MouseDown, 0, 3, 300, 57}},
  };
  for (const Closer& c : closers) {
    SCOPED_TRACE(c.name);
    Key(c.opener);
    ASSERT_TRUE(GuideOpen(game));
    const Surface guide = os.presented;
    EXPECT_GT(DifferingPixels(guide, intro), 100000);
    os.MoveAt(os.Milliseconds() + 1, 300, 57);  // over the link's place: the guide stays as it is
    RunFor(10);
    EXPECT_EQ(DifferingPixels(os.presented, guide), 0);
    os.At(os.Milliseconds() + 1, c.event);
    RunFor(2);
    EXPECT_FALSE(GuideOpen(game));
    EXPECT_EQ(game.InGame, kFalse);
    EXPECT_EQ(game.MusicOn, kTrue) << "M only closed it";
    EXPECT_TRUE(os.urls.empty());
    EXPECT_EQ(DifferingPixels(os.presented, intro), 0) << "the intro is back";
  }
}

TEST_F(GuideTest, OpensOnlyFromTheIntro) {
  game.GuideSeen = kTrue;
  Key(kKeySpace, 5000);
  ASSERT_EQ(game.InGame, kTrue);
  const Surface shown = os.presented;
  Key(kKeyH);
  Key(kKeyF1);
  EXPECT_FALSE(GuideOpen(game));
  EXPECT_EQ(DifferingPixels(os.presented, shown), 0);
}

// The page carries its font cut down to the characters it prints (src/platform/web/
// CMakeLists.txt): every character of the guide must be among them.
TEST(GuideWords, ArePrintableFromThePagesCutDownFont) {
  std::ifstream file(std::string(PELBO_SOURCE_DIR) + "/src/platform/web/CMakeLists.txt");
  std::stringstream text;
  text << file.rdbuf();
  std::smatch found;
  const std::string cmake = text.str();
  ASSERT_TRUE(std::regex_search(cmake, found, std::regex("set\\(PELBO_WEB_LABEL_CHARACTERS \"([^\"]*)\"")));
  const std::string characters = found[1];
  for (const std::string& line : GuideTexts()) {
    for (const char c : line) EXPECT_NE(characters.find(c), std::string::npos) << "'" << c << "' in: " << line;
  }
}

}  // namespace
}  // namespace pelbo
