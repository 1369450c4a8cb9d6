#include "core/random.h"

namespace pelbo {

void RandomSource::Seed(uint64_t seed) {
  // PCG32 seeding: the stream is fixed, the state comes from the seed.
  state_ = 0;
  Step();
  state_ += seed;
  Step();
}

uint32_t RandomSource::Step() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float RandomSource::Next() {
  ++drawn_;
  if (!forced_.empty()) {
    const float value = forced_.front();
    forced_.pop_front();
    return value;
  }
  const uint32_t bits = Step();
  // 24 bits fill a float's mantissa exactly, so the value is uniform and below 1.
  return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

}  // namespace pelbo
