#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "game_fixture.h"
#include "presentation/intro_screen.h"
#include "shell/input.h"

namespace pelbo {
namespace {

class IntroTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartProgram();
  }
  // Is the band on screen exactly picIntro's?
  bool BandIsPlain() {
    const Surface& intro = BufferFrm(game).picIntro;
    for (int y = 380; y < 397 && y < 400; ++y)
      for (int x = 0; x < 600; ++x)
        if (os.presented.At(x, y) != intro.At(x, y)) return false;
    return true;
  }
};

// The scroll text read back from the scroll buffer, as the glyphs it lays there: the first
// character of the strip built at every position, then the whole last strip, the one
// before the strip starts over.
std::string ScrollTextShown(Game& game) {
  constexpr int kChars = 44, kW = 14, kH = 32;
  const PictureHolderFrm& frm = IntroPictures(game);
  auto glyph_at = [&frm](int cell) {
    for (int code = 32; code < 32 + frm.picFonte.Width() / kW; ++code) {
      bool same = true;
      for (int y = 0; y < kH && same; ++y)
        for (int x = 0; x < kW && same; ++x)
          same = frm.picScrollBuffer.At(kW * cell + x, y) == frm.picFonte.At(kW * (code - 32) + x, y);
      if (same) return static_cast<char>(code);
    }
    return '?';
  };
  std::string text;
  for (int16_t pos = 0;; ++pos) {
    game.TickerPos = pos;
    BuildScrollStrip(game, pos);
    if (pos > 0 && game.TickerPos == 0) {  // started over: the strip before was the last
      BuildScrollStrip(game, static_cast<int16_t>(pos - 1));
      for (int i = 1; i < kChars; ++i) text += glyph_at(i);
      return text;
    }
    text += glyph_at(0);
  }
}

TEST_F(IntroTest, ScrollTextIsTheFixedMessageBetweenTwoRunsOfSpaces) {
  // 44 spaces, the message, 44 spaces (326 characters), of which the strip starts over one
  // short of the end: the last space is never laid.
  const std::string text = ScrollTextShown(game);
  ASSERT_EQ(text.size(), 325u);
  EXPECT_EQ(text.substr(0, 47), std::string(44, ' ') + "...");
  EXPECT_EQ(text.substr(325 - 43), std::string(43, ' '));
  EXPECT_NE(text[325 - 44], ' ') << "the message ends where the 44 spaces begin";
  for (const char ch : text) EXPECT_TRUE(ch >= 32 && ch <= 89) << ch;
  EXPECT_NE(text.find("WELCOME TO PELBO COLORS."), std::string::npos) << text;
}

TEST_F(IntroTest, BandIsPlainWhileOnlySpacesShowAndTheMessageComesBackFromTheRight) {
  EXPECT_TRUE(BandIsPlain()) << "before the first tick";
  EXPECT_TRUE(game.ScrollTimerOn);
  RunFor(20 * 6);
  EXPECT_TRUE(BandIsPlain()) << "the leading spaces";
  // A whole pass: 282 character steps of seven ticks.
  RunFor(20 * (282 * 7 - 6));
  EXPECT_EQ(game.TickerPos, 0) << "wrapped to the start";
  EXPECT_TRUE(BandIsPlain()) << "the trailing spaces";
  RunFor(20 * 9);
  EXPECT_EQ(game.TickerPos, 1);
  EXPECT_FALSE(BandIsPlain()) << "the message enters again at the right edge";
}

TEST_F(IntroTest, EachTickMovesTwoPixelsAndEverySeventhAdvancesACharacter) {
  const size_t presents = os.presents.size();
  RunFor(20 * 7);
  EXPECT_EQ(game.TickerPos, 1);
  EXPECT_EQ(game.TickerShift, 0);
  EXPECT_EQ(os.presents.size() - presents, 7u) << "one refresh per tick";
  RunFor(20 * 3);
  EXPECT_EQ(game.TickerShift, 6);
}

TEST_F(IntroTest, StripWrapsToTheStartAfterTheLastCharacter) {
  BuildScrollStrip(game, 281);
  // The strip starts with the final full stop: its glyph cell, not blank.
  const Surface& strip = BufferFrm(game).picScrollBuffer;
  const Surface& font = BufferFrm(game).picFonte;
  const int stop = 14 * ('.' - 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 14; ++x) ASSERT_EQ(strip.At(x, y), font.At(stop + x, y));
  game.TickerPos = 282;
  BuildScrollStrip(game, 282);
  EXPECT_EQ(game.TickerPos, 0);
}

TEST_F(IntroTest, MessageIsDrawnMaskedWithAOnePixelShadow) {
  // Run until the message's first character sits inside the band, then compare the band
  // with the band rebuilt by hand from the picture store.
  RunFor(20 * 7 * 60 + 20 * 3);
  const Surface& intro = BufferFrm(game).picIntro;
  const Surface& strip = BufferFrm(game).picScrollBuffer;
  const int s = game.TickerShift;
  Surface expect = intro;
  Blit(expect, 0, 380, 600, 16, strip, s, 16, RasterOp::And);
  Blit(expect, 1, 381, 600, 16, strip, s, 16, RasterOp::And);
  Blit(expect, 0, 380, 600, 16, strip, s, 0, RasterOp::Or);
  int differing_from_intro = 0;
  for (int y = 380; y < 397; ++y)
    for (int x = 0; x < 600; ++x) {
      ASSERT_EQ(os.presented.At(x, y), expect.At(x, y)) << x << "," << y;
      differing_from_intro += os.presented.At(x, y) != intro.At(x, y);
    }
  EXPECT_GT(differing_from_intro, 200) << "letters are visible";
}

TEST_F(IntroTest, LinkChangesOncePerCrossingAndNotDuringAGame) {
  const Surface& link = BufferFrm(game).sprLink;
  auto link_shows = [&](int state_row) {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 141; ++x)
        if (os.presented.At(232 + x, 52 + y) != link.At(x, state_row + y)) return false;
    return true;
  };
  const size_t presents = os.presents.size();
  os.MoveAt(os.Milliseconds() + 1, 100, 100);
  os.MoveAt(os.Milliseconds() + 2, 233, 53);
  os.MoveAt(os.Milliseconds() + 3, 300, 57);
  game.ScrollTimerOn = false;  // ticks would add refreshes of their own
  os.SetScrollTimer(false);
  RunFor(5);
  EXPECT_EQ(game.LinkHot, kTrue);
  EXPECT_TRUE(link_shows(10));
  EXPECT_EQ(os.presents.size() - presents, 1u) << "moving inside the link redraws it once";
  os.MoveAt(os.Milliseconds() + 1, 232, 57);
  RunFor(5);
  EXPECT_EQ(game.LinkHot, kFalse);
  EXPECT_TRUE(link_shows(0));
  EXPECT_EQ(os.presents.size() - presents, 2u);

  StartGameNow();
  os.MoveAt(os.Milliseconds() + 1, 233, 53);
  RunFor(5);
  EXPECT_EQ(game.LinkHot, kFalse);
  EXPECT_EQ(game.LinkDirty, kFalse);
}

}  // namespace
}  // namespace pelbo
