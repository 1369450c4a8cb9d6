#pragma once
// The game's facts in one table: the board, the tray, the stages and what each stage deals.
// The rules, the deal, the pictures and the kept stage all take them from here.
#include <algorithm>
#include <array>
#include <cstdint>

namespace pelbo {

inline constexpr int kBoardSize = 8;  // cells 0..kBoardSize - 1 on each axis
inline constexpr int kTraySlots = 3;

// What a stage deals: shapes 1..shape_range + 1 and hues 1..hue_range + 1, and the wild
// piece (shape 0, hue 1) at every stage.
struct Difficulty {
  int16_t shape_range;
  int16_t hue_range;
};

// One row a stage, from the first; once the last is won it is played again, for ever.
inline constexpr std::array<Difficulty, 10> kStages{
    {{4, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {6, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}};

// The last stage's index.
inline constexpr int16_t kLastStage = static_cast<int16_t>(kStages.size() - 1);

// The largest shape and hue any stage deals.
constexpr int16_t LargestDealt(int16_t Difficulty::*range) {
  const auto by_range = [range](const Difficulty& a, const Difficulty& b) { return a.*range < b.*range; };
  return static_cast<int16_t>((*std::max_element(kStages.begin(), kStages.end(), by_range)).*range + 1);
}
inline constexpr int16_t kMaxShape = LargestDealt(&Difficulty::shape_range);
inline constexpr int16_t kMaxHue = LargestDealt(&Difficulty::hue_range);

}  // namespace pelbo
