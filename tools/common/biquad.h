#pragma once
// RBJ biquad filter, direct form I: the sound effects' and the music instruments' filters.
#include <cmath>

namespace tools {

struct Biquad {
  enum class Kind { LowPass, HighPass, BandPass };  // band pass with a 0 dB peak
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  static Biquad Make(Kind kind, double fc, double q, double rate) {
    constexpr double kPi = 3.14159265358979323846;
    const double w = 2 * kPi * fc / rate, c = std::cos(w), al = std::sin(w) / (2 * q);
    Biquad f;
    if (kind == Kind::LowPass) {
      f.b0 = (1 - c) / 2;
      f.b1 = 1 - c;
      f.b2 = (1 - c) / 2;
    } else if (kind == Kind::HighPass) {
      f.b0 = (1 + c) / 2;
      f.b1 = -(1 + c);
      f.b2 = (1 + c) / 2;
    } else {
      f.b0 = al;
      f.b1 = 0;
      f.b2 = -al;
    }
    const double a0 = 1 + al;
    f.a1 = -2 * c / a0;
    f.a2 = (1 - al) / a0;
    f.b0 /= a0;
    f.b1 /= a0;
    f.b2 /= a0;
    return f;
  }
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

}  // namespace tools
