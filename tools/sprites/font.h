#pragma once
// The glyph strip of the intro screen's scrolling text.
#include <string>

#include "picture.h"

namespace sprites {

// fontPath: the hand-drawn letters. Result: 868 x 32, cells of 14 x 32 for codes 32..93,
// glyph rows 0..15 above mask rows 16..31.
Image MakeGlyphStrip(const std::string& fontPath);

}  // namespace sprites
