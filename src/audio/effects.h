#pragma once
// The three sound effects of play.
#include <cstdint>

namespace pelbo {

struct Game;

inline constexpr int32_t kEffectPlaced = 101;
inline constexpr int32_t kEffectRefused = 102;
inline constexpr int32_t kEffectLineCleared = 103;

// Starts the effect and returns at once; silent while sound is switched off.
void PlayEffect(Game& game, int32_t id, bool wait);

}  // namespace pelbo
