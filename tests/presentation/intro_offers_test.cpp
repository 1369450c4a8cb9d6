// What the intro offers beyond its picture (a game at the stage reached, the gentler deal),
// and the stage label of a gentler game.
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "core/kept_settings.h"
#include "game_fixture.h"
#include "presentation/animations.h"
#include "presentation/intro_screen.h"

namespace pelbo {
namespace {

class IntroOffersTest : public test::GameTest {
 protected:
  // Pixels of the window that differ from the intro picture, outside the scroll band.
  int DifferFromIntro(const Rect& area = {0, 0, kWindowWidth, 380}) {
    const Surface& intro = BufferFrm(game).picIntro;
    int differ = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) differ += os.presented.At(x, y) != intro.At(x, y);
    return differ;
  }
  void StartWith(const SettingsRecord& kept) {
    os.kept_settings = SettingsText(kept);
    StartProgram();
  }
  void Press(int key) {
    os.KeyAt(os.Milliseconds() + 1, key);
    RunFor(50);
  }
};

TEST_F(IntroOffersTest, NothingToOfferLeavesThePictureAsItIs) {
  StartWith({});
  EXPECT_EQ(DifferFromIntro(), 0);
}

TEST_F(IntroOffersTest, TheOffersStandInTheCornerLeftOfTheTitleAndGoAgain) {
  SettingsRecord kept;
  kept.StageReached = 6;
  StartWith(kept);
  const Rect corner{0, 0, 220, 48};
  const int continue_only = DifferFromIntro(corner);
  EXPECT_GT(continue_only, 100) << "Enter: continue at stage 7";
  EXPECT_EQ(DifferFromIntro(), continue_only) << "nothing drawn outside the corner";

  Press(kKeyG);
  EXPECT_GT(DifferFromIntro(corner), continue_only) << "the gentler deal's line joins it";
  Press(kKeyG);
  EXPECT_EQ(DifferFromIntro(corner), continue_only) << "and goes, leaving the picture as it was";

  // Back from a game, the intro offers them again.
  Press(kKeyReturn);
  RunFor(5000);
  ASSERT_EQ(game.InGame, kTrue);
  Press(kKeyEscape);
  EXPECT_EQ(DifferFromIntro(), continue_only);
}

TEST_F(IntroOffersTest, AGentlerGameSaysSoOnItsStageLabel) {
  StartWith({});
  const Rect label_box{412, 14, 176, 40};
  // The box as the game screen shows it: with no label, or the widest label, stage 10.
  enum Label { kNone, kPlain, kGentle };
  auto box = [&](Label label) {
    game.GentleDeal = label == kGentle ? kTrue : kFalse;
    ShowPlayground(game);
    if (label != kNone) ShowStageLabel(game, 10);
    Surface shown(label_box.w, label_box.h);
    Blit(shown, 0, 0, label_box.w, label_box.h, os.presented, label_box.x, label_box.y, RasterOp::Copy);
    return shown;
  };
  const Surface blank = box(kNone), plain = box(kPlain), gentle = box(kGentle);
  // A word more than the plain label, all of it inside the label's dark box: the box's rims
  // at either side keep their pixels.
  auto lit = [&](const Surface& shown) {
    int count = 0;
    for (int y = 0; y < label_box.h; ++y)
      for (int x = 0; x < label_box.w; ++x) count += shown.At(x, y) != blank.At(x, y);
    return count;
  };
  EXPECT_GT(lit(gentle), lit(plain) + 100) << "a word follows";
  for (int y = 0; y < label_box.h; ++y) {
    for (const int x : {2, label_box.w - 3}) EXPECT_EQ(gentle.At(x, y), blank.At(x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace pelbo
