#pragma once
// The millisecond clock is a wrapping 32-bit count: readings are compared by their signed
// difference, which stays right across the wrap.
#include <cstdint>

namespace pelbo {

// Milliseconds from now until then; negative when then has passed.
inline int32_t MsUntil(uint32_t now, uint32_t then) { return static_cast<int32_t>(then - now); }

inline bool Reached(uint32_t now, uint32_t deadline) { return MsUntil(now, deadline) <= 0; }

}  // namespace pelbo
