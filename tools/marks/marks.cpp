// Makes sprColourMarks.png and sprBoardCursor.png.
//
// sprColourMarks.png: one small mark for each of the eight hues, drawn on pieces when
// the player asks for colour marks. Each mark is the first letter of its hue's name (Silver,
// Green, Magenta, Blue, Cyan, Yellow, Red, Violet) in white with a one-pixel black rim, so
// it reads on any backdrop and on every hue; the rim makes the masks differ by letter too.
// Layout: eight cells of 9 x 10 side by side, figure rows 0..9 above mask rows 10..19.
//
// sprBoardCursor.png: the frame of the keyboard's board cursor, one cell of 48 x 48, figure
// rows above mask rows: two pixels of bevelled gold along the cell's edge and a black pixel
// inside them, so it shows on light and dark backdrops alike and leaves the piece inside.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "common/png_libpng.h"

namespace {

constexpr int kGlyphW = 7, kGlyphH = 8;
constexpr int kCellW = kGlyphW + 2, kCellH = kGlyphH + 2;

// Bold letters, two pixels per stroke where the cell allows it.
const std::array<std::array<const char*, kGlyphH>, 8> kLetters = {{
    {".#####.", "##...##", "##.....", ".#####.", ".....##", ".....##", "##...##", ".#####."},  // S
    {".#####.", "##...##", "##.....", "##..###", "##...##", "##...##", "##...##", ".######"},  // G
    {"##...##", "###.###", "#######", "##.#.##", "##...##", "##...##", "##...##", "##...##"},  // M
    {"######.", "##...##", "##...##", "######.", "##...##", "##...##", "##...##", "######."},  // B
    {".#####.", "##...##", "##.....", "##.....", "##.....", "##.....", "##...##", ".#####."},  // C
    {"##...##", "##...##", ".##.##.", "..###..", "..###..", "..###..", "..###..", "..###.."},  // Y
    {"######.", "##...##", "##...##", "######.", "##.##..", "##..##.", "##...##", "##...##"},  // R
    {"##...##", "##...##", "##...##", "##...##", ".##.##.", ".##.##.", "..###..", "...#..."},  // V
}};

bool Ink(int mark, int gx, int gy) {
  if (gx < 0 || gy < 0 || gx >= kGlyphW || gy >= kGlyphH) return false;
  // cppcheck-suppress charLiteralWithCharPtrCompare ; the last index picks a character of the row
  return kLetters[size_t(mark)][size_t(gy)][gx] == '#';
}

// The glyph grown by one pixel in all eight directions: the letter and its rim.
bool Covered(int mark, int gx, int gy) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Ink(mark, gx + dx, gy + dy)) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s REPOSITORY\n", argv[0]);
    return 2;
  }
  const tools::Rgb8 black{0, 0, 0}, white{255, 255, 255};
  tools::Image8 img(kCellW * 8, kCellH * 2, black);
  for (int mark = 0; mark < 8; ++mark) {
    for (int y = 0; y < kCellH; ++y) {
      for (int x = 0; x < kCellW; ++x) {
        const int gx = x - 1, gy = y - 1;
        const int px = mark * kCellW + x;
        img.at(px, y) = Ink(mark, gx, gy) ? white : black;
        img.at(px, kCellH + y) = Covered(mark, gx, gy) ? black : white;
      }
    }
  }
  tools::WritePng(std::string(argv[1]) + "/assets/pictures/sprColourMarks.png", img, true);

  // The cursor in the chrome of the game's buttons: a gold frame lit from the top left, lighter
  // along its outer edge and on its top and left sides, deeper gold on its bottom and right
  // sides, and a black line inside it.
  constexpr int kCell = 48, kGold = 2, kRim = 3;
  tools::Image8 cursor(kCell, kCell * 2, black);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const int edge = std::min(std::min(x, y), std::min(kCell - 1 - x, kCell - 1 - y));
      cursor.at(x, kCell + y) = edge < kRim ? black : white;
      if (edge >= kGold) continue;
      // 0 at the top left corner, 1 at the bottom right one.
      const double t = double(x + y) / (2 * (kCell - 1));
      const bool lit = std::min(x, y) == edge;  // on the top or left side
      const double light = (edge == 0 ? 0.3 : -0.1) + (lit ? 0.3 : -0.3) + 0.4 * (0.5 - t);
      const tools::Rgb8 gold{255, 214, 0}, pale{255, 246, 190}, deep{196, 120, 0};
      auto mix = [](tools::Rgb8 a, tools::Rgb8 b, double k) {
        auto ch = [k](int u, int v) { return uint8_t(std::lround(u + (v - u) * k)); };
        return tools::Rgb8{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b)};
      };
      cursor.at(x, y) = light >= 0 ? mix(gold, pale, std::min(1.0, light)) : mix(gold, deep, std::min(1.0, -light * 2));
    }
  }
  tools::WritePng(std::string(argv[1]) + "/assets/pictures/sprBoardCursor.png", cursor);
  return 0;
}
