/*
 * Draws and measures text with stb_truetype. The constructor reads the font's metrics once into
 * the hidden Impl. Print and Width then walk the string one byte at a time, each byte taken as a
 * codepoint, and move a fractional pen by the glyph's advance plus the kerning to the next byte.
 * Print also rasterises each glyph at the pen's sub-pixel offset, blends its coverage into the
 * surface, and finally marks the union of the glyph boxes dirty. A printer whose font is empty or
 * fails to load draws nothing and measures 0.
 */
#include "presentation/text_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "assets/embedded.h"

namespace pelbo {

struct TextPrinter::Impl {
  stbtt_fontinfo info{};
  bool ready = false;
  float scale = 0;
  int ascent = 0;
};

// Only the first font in the data is used, through its offset at index 0. On any failure ready
// stays false, and both Print and Width become no-ops.
TextPrinter::TextPrinter(std::span<const uint8_t> font, float pixel_height) : impl_(std::make_unique<Impl>()) {
  if (font.empty()) return;
  if (stbtt_InitFont(&impl_->info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)) == 0) return;
  impl_->scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixel_height);
  int descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &descent, &gap);
  impl_->ready = true;
}

TextPrinter::~TextPrinter() = default;

void TextPrinter::Print(Surface& dst, int x, int y, const std::string& text, Pixel colour) const {
  if (!impl_->ready) return;
  const stbtt_fontinfo* info = &impl_->info;
  const float scale = impl_->scale;
  // The baseline lies the scaled ascent below the top of the line, rounded to a whole pixel, so
  // every glyph's y0 (negative above the baseline) hangs from the same row.
  const int baseline = y + static_cast<int>(std::lround(static_cast<float>(impl_->ascent) * scale));
  float pen = static_cast<float>(x);
  const int cr = (colour >> 16) & 0xFF, cg = (colour >> 8) & 0xFF, cb = colour & 0xFF;
  Rect touched;
  for (size_t i = 0; i < text.size(); ++i) {
    const int codepoint = static_cast<unsigned char>(text[i]);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info, codepoint, &advance, &bearing);
    int x0, y0, x1, y1;
    // The glyph is rasterised at the fractional part of the pen and placed at its floor. For
    // example, a pen at 12.4 draws at column 12 + x0 with a 0.4 pixel shift, so spacing stays
    // fractional without blurring by a rounded position.
    const float shift = pen - std::floor(pen);
    stbtt_GetCodepointBitmapBoxSubpixel(info, codepoint, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
      std::vector<unsigned char> coverage(static_cast<size_t>(w) * h);
      stbtt_MakeCodepointBitmapSubpixel(info, coverage.data(), w, h, w, scale, scale, shift, 0, codepoint);
      const int left = static_cast<int>(std::floor(pen)) + x0, top = baseline + y0;
      for (int row = 0; row < h; ++row) {
        const int py = top + row;
        if (py < 0 || py >= dst.Height()) continue;
        for (int col = 0; col < w; ++col) {
          const int px = left + col;
          if (px < 0 || px >= dst.Width()) continue;
          const int a = coverage[static_cast<size_t>(row) * w + col];
          if (a == 0) continue;
          Pixel& p = dst.At(px, py);
          // Coverage a is used as alpha with rounding to nearest: a = 255 gives the text colour, a
          // = 0 keeps the pixel, and a = 128 gives about the mean of the two.
          auto mix = [a](int under, int over) { return (under * (255 - a) + over * a + 127) / 255; };
          p = Rgb(static_cast<uint8_t>(mix((p >> 16) & 0xFF, cr)), static_cast<uint8_t>(mix((p >> 8) & 0xFF, cg)),
                  static_cast<uint8_t>(mix(p & 0xFF, cb)));
        }
      }
      // Only glyphs with a non-empty box are added, so spaces leave the dirty region unchanged.
      touched = Union(touched, {left, top, w, h});
    }
    // The pen stays a float across the string, so rounding errors in the advances do not add up.
    pen += static_cast<float>(advance) * scale;
    if (i + 1 < text.size()) {
      pen += scale * static_cast<float>(
                         stbtt_GetCodepointKernAdvance(info, codepoint, static_cast<unsigned char>(text[i + 1])));
    }
  }
  dst.MarkDirty(touched);
}

int TextPrinter::Width(const std::string& text) const {
  if (!impl_->ready) return 0;
  float pen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int codepoint = static_cast<unsigned char>(text[i]);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, codepoint, &advance, &bearing);
    pen += static_cast<float>(advance) * impl_->scale;
    if (i + 1 < text.size()) {
      pen += impl_->scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, codepoint,
                                                                             static_cast<unsigned char>(text[i + 1])));
    }
  }
  // The width is the pen's end, not the ink's extent, rounded up: a pen ending at 31.2 gives 32.
  return static_cast<int>(std::ceil(pen));
}

const TextPrinter& LabelFont() {
  // 10 points at 96 dots per inch is 13.33 pixels to the em. The static is built on the first call
  // and shared by all later ones.
  static const TextPrinter font(FindEmbedded("LabelFont.ttf"), 10.0f * 96.0f / 72.0f);
  return font;
}

}  // namespace pelbo
