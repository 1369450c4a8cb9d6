// Colour marks: eight marks that differ in shape, in one corner of every piece but the wild
// key; and, over the real sprite pixels, every pair of hues told apart by colour or mark under
// simulated protanopia, deuteranopia and tritanopia.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "assets/mark_spots.h"
#include "assets/pictures.h"
#include "game_fixture.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"
#include "shell/input.h"

namespace pelbo {
namespace {

constexpr int kHues = 8;
constexpr int kShapes = 10;  // the ordinary shapes 1..10

bool MaskBlack(const Surface& s, int x, int y) { return s.At(x, y) == kBlack; }

class ColourMarksTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadBufferFrm(game);
  }
  const PictureHolderFrm& frm() { return BufferFrm(game); }
  // Hue h's mark as a shape, pixel by pixel: 0 where the mask lets the piece show, 1 for its
  // black rim, 2 for its white letter. Mask and figure are both black and white only, so
  // two marks that differ here differ in shape, whatever their colours.
  std::vector<int> MarkShape(int hue) {
    std::vector<int> shape;
    for (int y = 0; y < kColourMarkH; ++y)
      for (int x = 0; x < kColourMarkW; ++x) {
        const int mx = kColourMarkW * (hue - 1) + x;
        const bool inside = MaskBlack(frm().sprColourMarks, mx, kColourMarkH + y);
        shape.push_back(!inside ? 0 : frm().sprColourMarks.At(mx, y) == kWhite ? 2 : 1);
      }
    return shape;
  }
};

TEST_F(ColourMarksTest, EightMarksDifferPairwiseInShape) {
  for (int a = 1; a <= kHues; ++a) {
    const std::vector<int> ma = MarkShape(a);
    EXPECT_GE(std::count(ma.begin(), ma.end(), 2), 20) << "mark " << a << " has a letter";
    for (int b = a + 1; b <= kHues; ++b) {
      const std::vector<int> mb = MarkShape(b);
      int differing = 0, outline = 0;
      for (size_t i = 0; i < ma.size(); ++i) {
        differing += ma[i] != mb[i] ? 1 : 0;
        outline += (ma[i] == 0) != (mb[i] == 0) ? 1 : 0;
      }
      // More than a stray pixel: the letters differ, and so do their outlines in the masks.
      EXPECT_GE(differing, 6) << "marks " << a << " and " << b;
      EXPECT_GE(outline, 1) << "masks of marks " << a << " and " << b;
    }
  }
}

TEST_F(ColourMarksTest, FiguresAreBlackOutsideTheirMasks) {
  const Surface& marks = frm().sprColourMarks;
  for (int y = 0; y < kColourMarkH; ++y)
    for (int x = 0; x < marks.Width(); ++x)
      if (!MaskBlack(marks, x, kColourMarkH + y)) {
        ASSERT_EQ(marks.At(x, y), kBlack) << x << "," << y;
      }
  const Surface& cursor = frm().sprBoardCursor;
  for (int y = 0; y < kPieceSize; ++y)
    for (int x = 0; x < kPieceSize; ++x)
      if (!MaskBlack(cursor, x, kPieceSize + y)) {
        ASSERT_EQ(cursor.At(x, y), kBlack) << x << "," << y;
      }
}

// One place for every mark, so the eye never searches: the bottom right corner of the square,
// inside the margin that keeps it clear of the board cursor.
TEST_F(ColourMarksTest, EveryShapesMarkSitsInTheSameCornerOfTheSquare) {
  for (int shape = 1; shape <= kShapes; ++shape) {
    const MarkSpot spot = frm().markSpots[static_cast<size_t>(shape)];
    EXPECT_EQ(spot.x + kColourMarkW + kMarkEdgeMargin, kPieceSize) << "shape " << shape;
    EXPECT_EQ(spot.y + kColourMarkH + kMarkEdgeMargin, kPieceSize) << "shape " << shape;
  }
  EXPECT_EQ(FindMarkSpots(Surface(10, 10))[4].x, 0) << "a strip too small gives no spots";
}

// Where on screen pieces are drawn, with marks off and on, in a settled game.
class ColourMarksOnScreenTest : public test::InGameTest {
 protected:
  Surface Shot() const { return game.Image; }
  static int Differing(const Surface& a, const Surface& b, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += a.At(i, j) != b.At(i, j) ? 1 : 0;
    return n;
  }
  // The mark of (shape, hue) drawn at the piece square (x, y) of the image, exactly.
  bool MarkShownAt(const Surface& image, int x, int y, int16_t shape, int16_t hue) {
    const PictureHolderFrm& frm = BufferFrm(game);
    const MarkSpot spot = frm.markSpots[static_cast<size_t>(shape)];
    for (int j = 0; j < kColourMarkH; ++j)
      for (int i = 0; i < kColourMarkW; ++i) {
        const int mx = kColourMarkW * (hue - 1) + i;
        if (frm.sprColourMarks.At(mx, kColourMarkH + j) != kBlack) continue;
        if (image.At(x + spot.x + i, y + spot.y + j) != frm.sprColourMarks.At(mx, j)) return false;
      }
    return true;
  }
  void Press(int key) {
    os.KeyAt(os.Milliseconds() + 1, key);
    RunFor(20);
  }
};

TEST_F(ColourMarksOnScreenTest, CTogglesMarksOnBoardHandAndTrayButNeverOnTheWildKey) {
  SetBoard({{2, 2, 6, 3}, {5, 5, 0, 1}, {0, 7, 10, 8}});
  game.TrayShape[0] = 2;
  game.TrayHue[0] = 5;
  Hand(4, 2, 9, 7);
  DrawBoard(game);
  ClearPreviews(game);
  ShowHand(game, {4, 2}, {9, 7});
  const Surface off = Shot();

  Press(kKeyC);
  ASSERT_EQ(game.ColourMarks, kTrue);
  const Surface on = Shot();
  EXPECT_TRUE(MarkShownAt(on, CellX(2), CellY(2), 6, 3)) << "board";
  EXPECT_TRUE(MarkShownAt(on, CellX(0), CellY(7), 10, 8)) << "board";
  EXPECT_TRUE(MarkShownAt(on, TraySlotX(0), kTraySlotY, 2, 5)) << "tray";
  EXPECT_TRUE(MarkShownAt(on, kCurrentPieceSlot.x, kCurrentPieceSlot.y, 4, 2)) << "current piece";
  EXPECT_TRUE(MarkShownAt(on, kNextPieceSlot.x, kNextPieceSlot.y, 9, 7)) << "next piece";
  EXPECT_EQ(Differing(off, on, CellX(5), CellY(5), kPieceSize, kPieceSize), 0) << "the wild key has no mark";
  EXPECT_EQ(Differing(off, on, CellX(3), CellY(3), kPieceSize, kPieceSize), 0) << "an empty cell has no mark";
  EXPECT_GT(Differing(off, on, CellX(2), CellY(2), kPieceSize, kPieceSize), 20);

  Press(kKeyC);
  EXPECT_EQ(game.ColourMarks, kFalse);
  EXPECT_EQ(Differing(off, Shot(), 0, 0, kWindowWidth, kWindowHeight), 0) << "off again: exactly the plain screen";
}

// Every hue on every shape at once: each piece shows its own mark. PELBO_REVIEW_DIR=DIR
// keeps the screen as DIR/colour-marks-board.ppm for a look by eye.
TEST_F(ColourMarksOnScreenTest, AFullBoardShowsEveryPiecesMark) {
  SetBoard({});
  for (int c = 0; c < kBoardSize; ++c)
    for (int r = 0; r < kBoardSize; ++r) {
      game.BoardShape(c, r) = static_cast<int16_t>(1 + (c + 2 * r) % kShapes);
      game.BoardHue(c, r) = static_cast<int16_t>(1 + (c + r) % kHues);
    }
  game.BoardShape(4, 4) = 0;  // the wild key among them
  game.BoardHue(4, 4) = 1;
  Press(kKeyC);
  for (int c = 0; c < kBoardSize; ++c)
    for (int r = 0; r < kBoardSize; ++r) {
      if (game.BoardShape(c, r) == 0) continue;
      EXPECT_TRUE(MarkShownAt(Shot(), CellX(c), CellY(r), game.BoardShape(c, r), game.BoardHue(c, r))) << c << "," << r;
    }
  if (const char* dir = std::getenv("PELBO_REVIEW_DIR")) {
    const std::string path = std::string(dir) + "/colour-marks-board.ppm";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      std::fprintf(f, "P6 %d %d 255\n", kWindowWidth, kWindowHeight);
      for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x) {
          const Pixel p = game.Image.At(x, y);
          const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                        static_cast<unsigned char>(p)};
          std::fwrite(rgb, 1, 3, f);
        }
      std::fclose(f);
    }
  }
}

TEST_F(ColourMarksOnScreenTest, MarksOnTheIntroOnlySwitchAndShowInTheNextGame) {
  Press(kKeyEscape);
  ASSERT_EQ(game.InGame, kFalse);
  const Surface intro = Shot();
  Press(kKeyC);
  EXPECT_EQ(game.ColourMarks, kTrue);
  EXPECT_EQ(Differing(intro, Shot(), 0, 0, kWindowWidth, kWindowHeight), 0) << "the intro stays as it is";
  StartGameNow();
  EXPECT_TRUE(MarkShownAt(Shot(), kCurrentPieceSlot.x, kCurrentPieceSlot.y, game.CurShape, game.CurHue) ||
              game.CurShape == 0);
  EXPECT_TRUE(MarkShownAt(Shot(), kNextPieceSlot.x, kNextPieceSlot.y, game.NextShape, game.NextHue) ||
              game.NextShape == 0);
}

TEST_F(ColourMarksOnScreenTest, CDuringASlideSwitchesAtOnceAndTheSlideGoesOn) {
  SetBoard({{3, 3, 0, 1}});
  Hand(2, 4, 5, 6);
  const uint32_t t = os.Milliseconds();
  os.ClickAt(t + 1, CellCentre(3), CellCentre(4));
  os.KeyAt(t + 40, kKeyC);  // inside the slide
  RunFor(1000);
  EXPECT_EQ(game.ColourMarks, kTrue);
  EXPECT_EQ(game.BoardShape(3, 4), 2) << "the placement went on to its end";
  EXPECT_TRUE(MarkShownAt(Shot(), CellX(3), CellY(4), 2, 4));
  EXPECT_TRUE(MarkShownAt(Shot(), kCurrentPieceSlot.x, kCurrentPieceSlot.y, 5, 6));
}

// ---- colour vision ----

struct Linear {
  double r, g, b;
};
struct Lab {
  double l, a, b;
};

double ToLinear(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Linear LinearOf(Pixel p) {
  return {ToLinear(static_cast<uint8_t>(p >> 16)), ToLinear(static_cast<uint8_t>(p >> 8)),
          ToLinear(static_cast<uint8_t>(p))};
}

// Machado, Oliveira and Fernandes (2009), severity 1, on linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
  const char* name;
  Matrix m;
};
const Vision kVisions[] = {
    {"full colour vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

Linear Simulate(const Matrix& m, Linear c) {
  auto row = [&](int i) { return std::clamp(m[i][0] * c.r + m[i][1] * c.g + m[i][2] * c.b, 0.0, 1.0); };
  return {row(0), row(1), row(2)};
}

Lab LabOf(Linear c) {
  const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
  const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
  const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Ciede2000(Lab p, Lab q) {
  using std::numbers::pi;
  const double deg = pi / 180;
  const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b), cm = (c1 + c2) / 2;
  const double g = 0.5 * (1 - std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
  const double cp1 = std::hypot(a1, p.b), cp2 = std::hypot(a2, q.b);
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = std::atan2(b, a);
    return h < 0 ? h + 2 * pi : h;
  };
  const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
  const double dl = q.l - p.l, dc = cp2 - cp1;
  double dh = 0;
  if (cp1 * cp2 != 0) {
    dh = h2 - h1;
    if (dh > pi) dh -= 2 * pi;
    if (dh < -pi) dh += 2 * pi;
  }
  const double dhh = 2 * std::sqrt(cp1 * cp2) * std::sin(dh / 2);
  const double lm = (p.l + q.l) / 2, cpm = (cp1 + cp2) / 2;
  double hm = h1 + h2;
  if (cp1 * cp2 != 0) {
    if (std::abs(h1 - h2) > pi) hm += h1 + h2 < 2 * pi ? 2 * pi : -2 * pi;
    hm /= 2;
  }
  const double t = 1 - 0.17 * std::cos(hm - 30 * deg) + 0.24 * std::cos(2 * hm) + 0.32 * std::cos(3 * hm + 6 * deg) -
                   0.20 * std::cos(4 * hm - 63 * deg);
  const double dtheta = 30 * deg * std::exp(-std::pow((hm / deg - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cpm, 7) / (std::pow(cpm, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lm - 50, 2) / std::sqrt(20 + std::pow(lm - 50, 2));
  const double sc = 1 + 0.045 * cpm, sh = 1 + 0.015 * cpm * t;
  const double rt = -std::sin(2 * dtheta) * rc;
  return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dhh / sh, 2) + rt * (dc / sc) * (dhh / sh));
}

// Below this the two colours pass for one at a glance.
constexpr double kToldApartByColour = 10.0;

TEST_F(ColourMarksTest, UnderEachColourBlindnessEveryPairOfPiecesIsToldApartByMarkOrColour) {
  const auto& strips = frm().sprSymbolSet;
  const Surface& masks = strips[0];
  const Surface& marks = frm().sprColourMarks;
  std::printf("%-20s | %-26s | %s\n", "vision", "closest pair (CIEDE2000)", "with marks: mark pixels apart");
  for (const Vision& vision : kVisions) {
    // Each hue's colour: the mean of its strip's figure pixels over the ordinary shapes.
    std::array<Lab, kHues + 1> mean{};
    for (int hue = 1; hue <= kHues; ++hue) {
      Linear sum{0, 0, 0};
      int n = 0;
      for (int y = 0; y < kPieceSize; ++y)
        for (int x = kPieceSize; x < kPieceSize * (kShapes + 1); ++x) {
          if (!MaskBlack(masks, x, y)) continue;
          const Linear c = Simulate(vision.m, LinearOf(strips[static_cast<size_t>(hue)].At(x, y)));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
          ++n;
        }
      mean[static_cast<size_t>(hue)] = LabOf({sum.r / n, sum.g / n, sum.b / n});
    }
    struct Pair {
      int a, b;
      double colour;
      int mark_pixels;
    };
    std::vector<Pair> pairs;
    for (int a = 1; a <= kHues; ++a) {
      for (int b = a + 1; b <= kHues; ++b) {
        // cppcheck-suppress containerOutOfBounds ; mean holds kHues + 1 colours, b is at most kHues
        const double colour = Ciede2000(mean[static_cast<size_t>(a)], mean[static_cast<size_t>(b)]);
        // The marks as seen: pixels of the two marks, composited on black, whose simulated
        // colours differ plainly (a white letter against the other's black rim or ground).
        int mark_pixels = 0;
        for (int y = 0; y < kColourMarkH; ++y)
          for (int x = 0; x < kColourMarkW; ++x) {
            auto seen = [&](int hue) {
              const int mx = kColourMarkW * (hue - 1) + x;
              const Pixel p = MaskBlack(marks, mx, kColourMarkH + y) ? marks.At(mx, y) : kBlack;
              return LabOf(Simulate(vision.m, LinearOf(p)));
            };
            mark_pixels += Ciede2000(seen(a), seen(b)) >= kToldApartByColour ? 1 : 0;
          }
        EXPECT_TRUE(colour >= kToldApartByColour || mark_pixels >= 6)
            << vision.name << ": hues " << a << " and " << b << " differ by " << colour << " and " << mark_pixels
            << " mark pixels";
        pairs.push_back({a, b, colour, mark_pixels});
      }
    }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& p, const Pair& q) { return p.colour < q.colour; });
    for (size_t i = 0; i < 3; ++i) {
      std::printf("%-20s | hues %d and %d: %6.1f     | %d\n", i == 0 ? vision.name : "", pairs[i].a, pairs[i].b,
                  pairs[i].colour, pairs[i].mark_pixels);
    }
  }
}

}  // namespace
}  // namespace pelbo
