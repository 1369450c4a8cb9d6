/*
 * Maps an effect id to its embedded file, e.g. 101 to effect101.wav.
 */
#include "assets/wave_resources.h"

#include <string>

#include "assets/embedded.h"

namespace pelbo {

std::span<const uint8_t> FindWave(int32_t id) { return FindEmbedded("effect" + std::to_string(id) + ".wav"); }

}  // namespace pelbo
