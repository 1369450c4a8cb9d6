#pragma once
// The art tools' fixed-seed random numbers: our own generators, never std distributions, so
// every compiler and library draws the same numbers and the pictures and sounds keep their
// bytes. Two generators, because each tool's output depends on the one it was made with.
#include <cstdint>
#include <type_traits>

namespace tools {

// splitmix64, drawing in Real: float draws keep 24 bits (the screens painter), double draws
// 53 bits (the fireworks painter).
template <typename Real>
struct SplitMix64 {
  static_assert(std::is_same_v<Real, float> || std::is_same_v<Real, double>);
  uint64_t s;
  explicit SplitMix64(uint64_t seed) : s(seed) {}
  uint64_t Next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  Real Uniform() {  // [0, 1)
    if constexpr (std::is_same_v<Real, float>)
      return float(Next() >> 40) / float(1 << 24);
    else
      return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
  }
  Real Range(Real a, Real b) {
    const Real u = Uniform();
    return a + (b - a) * u;
  }
};

// xorshift32 with 24-bit double draws: the sound effects and the music's noise instruments.
struct XorShift32 {
  uint32_t s;
  explicit XorShift32(uint32_t seed) : s(seed) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double Uniform() { return (Next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double Bipolar() { return Uniform() * 2.0 - 1.0; }               // [-1, 1)
};

// A well-mixed 32-bit hash of a lattice point: the seed of value noise.
inline uint32_t LatticeHash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

}  // namespace tools
