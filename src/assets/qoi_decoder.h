#pragma once
// Decodes the QOI picture format (the "Quite OK Image" format: a 14-byte header, then runs,
// colour-cache hits, small deltas and literal pixels). It is lossless like PNG and decodes
// several times faster, straight into the surface, so the picture the first frame needs is
// kept in it.
#include <cstdint>
#include <span>
#include <string>

#include "gfx/surface.h"

namespace pelbo {

// The largest picture accepted, in pixels: far more than any picture of the game, and
// small enough that a damaged header cannot ask for an absurd buffer.
inline constexpr uint64_t kQoiMaxPixels = 16u << 20;

// Decodes a whole QOI file into `out`; on damaged or truncated data returns false with the
// reason in `error` and leaves `out` alone. The alpha channel is dropped.
bool DecodeQoi(std::span<const uint8_t> bytes, Surface& out, std::string& error);

}  // namespace pelbo
