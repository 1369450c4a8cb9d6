/*
 * Reads a text font of glyph blocks and paints them into one strip image, one 14-pixel-wide cell
 * per code, with shaded glyph rows on top and a black-on-white mask below. ReadFont checks each
 * block and pads its 14 rows to 13 columns. MakeGlyphStrip then places each glyph at its code's
 * cell. Codes the font lacks keep a white mask.
 */
#include "font.h"

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace sprites {
namespace {

constexpr int kCellW = 14, kCellH = 32, kGlyphH = 16, kRows = 14, kMaxW = 13;
constexpr int kFirst = 32, kLast = 93;
constexpr Rgb kLight{231, 231, 231}, kMid{165, 165, 165}, kDark{99, 99, 99};

using Glyph = std::vector<std::string>;

std::map<int, Glyph> ReadFont(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::map<int, Glyph> font;
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(path + ":" + std::to_string(lineNo) + ": " + why);
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == ';') continue;
    std::istringstream head(line);
    std::string word;
    int code = 0;
    if (!(head >> word >> code) || word != "glyph") fail("expected 'glyph CODE'");
    // Codes must fall in 32..93, the strip's 62 cells; a repeated code is rejected rather than
    // overwritten.
    if (code < kFirst || code > kLast || font.count(code)) fail("bad or repeated code");
    Glyph g;
    for (int r = 0; r < kRows; ++r) {
      ++lineNo;
      if (!std::getline(in, line)) fail("glyph cut short");
      // Rows use only '.', '#' and 'x', at most 13 long; shorter rows are padded with '.' so every
      // glyph indexes as 14 x 13.
      if (int(line.size()) > kMaxW || line.find_first_not_of(".#x") != std::string::npos) fail("bad glyph row");
      line.resize(kMaxW, '.');
      g.push_back(line);
    }
    font[code] = g;
  }
  return font;
}

}  // namespace

Image MakeGlyphStrip(const std::string& fontPath) {
  const auto font = ReadFont(fontPath);
  Image out(kCellW * (kLast - kFirst + 1), kCellH);
  for (int y = kGlyphH; y < kCellH; ++y)
    for (int x = 0; x < out.w; ++x) out.at(x, y) = {255, 255, 255};

  for (const auto& [code, g] : font) {
    // E.g. code 65 starts at x = 14 * 33 = 462.
    const int x0 = kCellW * (code - kFirst);
    // Anything outside the glyph counts as empty, so border pixels get lit or dark edges.
    auto solid = [&g](int x, int y) { return x >= 0 && y >= 0 && x < kMaxW && y < kRows && g[y][x] == '#'; };
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kMaxW; ++x) {
        const char c = g[y][x];
        if (c == '.') continue;
        out.at(x0 + x, kGlyphH + y) = {0, 0, 0};
        // 'x' pixels only mark the mask; their colour row is left untouched.
        if (c == 'x') continue;
        // Lit from the top left: edges facing up or left are light, those facing down or right
        // dark; where both meet, the diagonal neighbours decide.
        int s = !solid(x, y - 1) + !solid(x - 1, y) - !solid(x, y + 1) - !solid(x + 1, y);
        // A lone '#' scores 1+1-1-1 = 0, then 1-1 = 0 on the diagonals, so it turns mid grey.
        if (s == 0) s = !solid(x - 1, y - 1) - !solid(x + 1, y + 1);
        out.at(x0 + x, y) = s > 0 ? kLight : s < 0 ? kDark : kMid;
      }
  }
  return out;
}

}  // namespace sprites
