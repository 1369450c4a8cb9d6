#pragma once
// The eleven piece figures, their shared mask strip and the eight hued strips.
#include <string>

#include "picture.h"

namespace sprites {

struct PieceStrips {
  Image mask;     // 528 x 48, black figure on white
  Image hued[9];  // index 1..8 used
};

// wildLettersPath: the hand-drawn WILD lettering laid across the key.
PieceStrips MakePieceStrips(const std::string& wildLettersPath);

}  // namespace sprites
