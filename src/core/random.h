#pragma once
// The game's single random generator: uniform single-precision values in [0, 1).
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace pelbo {

class RandomSource {
 public:
  void Seed(uint64_t seed);
  float Next();

  // Tests force the coming values; forced values are used before the generator's own.
  void Force(std::initializer_list<float> values) { forced_.insert(forced_.end(), values); }
  uint64_t Drawn() const { return drawn_; }

 private:
  uint32_t Step();

  uint64_t state_ = 0x853c49e6748fea9bULL;
  uint64_t increment_ = 0xda3e39cb94b95bdbULL;
  uint64_t drawn_ = 0;
  std::deque<float> forced_;
};

}  // namespace pelbo
