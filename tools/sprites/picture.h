#pragma once
// The sprites' 8-bit pictures, written through the tools' shared libpng writer.
#include "common/png_libpng.h"

namespace sprites {

using Rgb = tools::Rgb8;
using Image = tools::Image8;
using Palette = tools::Palette;

}  // namespace sprites
