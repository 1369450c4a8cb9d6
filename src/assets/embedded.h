#pragma once
// Files built into the executable by the build (pictures, waves, the label font).
#include <cstdint>
#include <span>
#include <string_view>

namespace pelbo {

// The bytes of the embedded file with this name (e.g. "sprHit.png"), empty if there is none.
std::span<const uint8_t> FindEmbedded(std::string_view name);

}  // namespace pelbo
