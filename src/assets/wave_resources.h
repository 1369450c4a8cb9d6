#pragma once
// The sound effects built into the program, by numeric id (101..104).
#include <cstdint>
#include <span>

namespace pelbo {

std::span<const uint8_t> FindWave(int32_t id);

}  // namespace pelbo
