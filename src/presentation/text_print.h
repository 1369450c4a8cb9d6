#pragma once
// Text rendered with a real TrueType font into a surface, anti-aliased against what is there.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gfx/surface.h"

namespace pelbo {

class TextPrinter {
 public:
  // font: a TrueType file in memory (it must outlive the printer); pixel_height: the em size.
  TextPrinter(std::span<const uint8_t> font, float pixel_height);
  ~TextPrinter();
  // Draws text with the top of its line at y.
  void Print(Surface& dst, int x, int y, const std::string& text, Pixel colour) const;
  // How far the pen moves over text, in whole pixels rounded up.
  int Width(const std::string& text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The stage label's font: bold, size 10 (13.3 pixels to the em at 96 dots per inch).
const TextPrinter& LabelFont();

}  // namespace pelbo
