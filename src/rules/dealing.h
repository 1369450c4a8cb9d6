#pragma once
#include <cstdint>

namespace pelbo {

struct Difficulty {
  int16_t shape_range;  // shapes 1..shape_range + 1 are dealt
  int16_t hue_range;    // hues 1..hue_range + 1 are dealt
};

// The difficulty of a stage (0-based); stage 9 and beyond deal every shape and hue.
Difficulty DifficultyOf(int16_t stage_index);

// Promotes the next piece to current, rolls a new next piece (and, on a first deal, the
// current one too), sometimes turns the new next piece wild, and draws both previews.
void DealPieces(int16_t first);

}  // namespace pelbo
