#pragma once
// The nine frames of the burst shown where a full row or column is cleared.
#include "picture.h"

namespace sprites {

Image MakeHitStrip();         // 324 x 72: frames side by side, figures above masks
const Palette& HitPalette();  // its sixteen colours, black and white included

}  // namespace sprites
