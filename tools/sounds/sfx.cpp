// Synthesises the game's four sound effects from scratch and writes them as RIFF WAVE files.
//   usage: sfx OUTPUT_DIR
// Everything is computed from the formulas below with a fixed-seed generator, so two runs give
// the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/biquad.h"
#include "common/file_write.h"
#include "common/rng.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
using Signal = std::vector<double>;

using Rng = tools::XorShift32;
using Biquad = tools::Biquad;

// A decaying sine partial added into out, starting at t0 seconds, with a short attack so
// that nothing starts with a step.
void AddPartial(Signal& out, double rate, double t0, double freq, double amp, double tau, double attack = 0.002,
                double phase = 0) {
  if (freq >= rate * 0.45) return;  // keep everything below Nyquist
  const size_t start = static_cast<size_t>(t0 * rate);
  for (size_t i = start; i < out.size(); ++i) {
    const double t = (i - start) / rate;
    const double env = std::exp(-t / tau) * std::min(1.0, t / attack);
    if (env < 1e-5 && t > attack) break;
    out[i] += amp * env * std::sin(2 * kPi * freq * t + phase);
  }
}

// Finishing: remove DC, fade both ends, scale the peak to `peak` (fraction of full scale).
void Finish(Signal& s, double rate, double fade_in_ms, double fade_out_ms, double peak) {
  double mean = 0;
  for (double v : s) mean += v;
  mean /= s.size();
  for (double& v : s) v -= mean;
  const size_t fi = static_cast<size_t>(fade_in_ms * rate / 1000);
  const size_t fo = static_cast<size_t>(fade_out_ms * rate / 1000);
  for (size_t i = 0; i < fi && i < s.size(); ++i) s[i] *= 0.5 - 0.5 * std::cos(kPi * i / fi);
  for (size_t i = 0; i < fo && i < s.size(); ++i) s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fo);
  if (fo > 0) s.back() = 0;
  double m = 0;
  for (double v : s) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (double& v : s) v *= peak / m;
}

void Put16(std::string& b, uint32_t v) {
  b += char(v & 255);
  b += char((v >> 8) & 255);
}
void Put32(std::string& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

// 8 bits leave a noise floor near -48 dBFS, and a plain rounding of a fading tone turns into a
// grainy hiss as the tone sinks into it. Each sample is rounded with a little triangular dither
// and the rounding error of the sample before fed back, which moves the noise up toward the
// top of the band, where the ear is least sensitive. Where the sound has faded below a
// quarter of a step the output is exact silence, without dither.
// The error feedback (first order: the noise is shaped by 1 - z^-1, down by 6 dB an octave
// below a sixth of the rate) and the dither's size in steps, chosen by measuring the line
// clear's ring-out: second-order shaping pushed too much noise into the 4-6 kHz octave.
constexpr double kShape1 = 1.0, kShape2 = 0.0, kDither = 0.25;
std::vector<int> Quantise8(const Signal& s, uint32_t seed) {
  Rng rng(seed);
  std::vector<int> out;
  double e1 = 0, e2 = 0;
  for (double v : s) {
    const double x = std::clamp(v, -1.0, 1.0) * 127;
    if (std::fabs(x) < 0.25) {
      out.push_back(0);
      e1 = e2 = 0;
      continue;
    }
    const double wanted = x - (kShape1 * e1 + kShape2 * e2);
    const double dither = kDither * (rng.Uniform() - rng.Uniform());
    const int q = static_cast<int>(std::clamp(std::lround(wanted + dither), -127L, 127L));
    e2 = e1;
    e1 = q - wanted;
    out.push_back(q);
  }
  return out;
}

// Plain 44-byte header: RIFF, a 16-byte fmt chunk, data. 8-bit is unsigned around 128.
void WriteWav(const std::string& path, const Signal& s, uint32_t rate, int bits) {
  std::string data;
  if (bits == 8) {
    for (int q : Quantise8(s, rate)) data += char(static_cast<uint8_t>(128 + q));
  } else {
    for (double v : s) {
      const auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
      Put16(data, static_cast<uint16_t>(q));
    }
  }
  const uint32_t block = bits / 8;
  std::string b = "RIFF";
  Put32(b, 36 + static_cast<uint32_t>(data.size()));
  b += "WAVEfmt ";
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, rate);
  Put32(b, rate * block);
  Put16(b, block);
  Put16(b, bits);
  b += "data";
  Put32(b, static_cast<uint32_t>(data.size()));
  b += data;
  tools::WriteFileBytes(path, b);
}

constexpr double kPeak = 0.66;  // about -3.6 dBFS: the effects play over the music
// The refusal's peak against the others', set with bench/measure-mix.
constexpr double kRefusalLevel = 0.7;

// 101: a piece set down on the board: a short wooden knock with a soft low thump under it.
Signal PlaceClack() {
  const double rate = 5500;
  Signal s(663, 0.0);
  Rng rng(0x1010101u);
  // The contact: a millisecond and a half of band-passed noise, a clean tick on the attack.
  Biquad bp = Biquad::Make(Biquad::Kind::BandPass, 1900, 1.4, rate);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = i / rate;
    s[i] += 0.35 * bp.Run(rng.Bipolar() * std::exp(-t / 0.0015));
  }
  // The body: the board's low resonance under the piece, a round thump around 125 Hz that
  // gives the knock weight.
  AddPartial(s, rate, 0.0, 125, 0.75, 0.030, 0.0015);
  // The piece and board ringing: inharmonic modes that die away quickly, as wood does. The
  // strongest sit around 1-1.5 kHz, above the music's bass and kick, so that the knock is
  // heard over the tune.
  const double modes[][3] = {
      {190, 0.50, 0.028}, {420, 0.45, 0.022}, {960, 1.00, 0.038}, {1480, 0.70, 0.026}, {2150, 0.30, 0.010}};
  for (const auto& m : modes) AddPartial(s, rate, 0.0, m[0], m[1], m[2], 0.0008);
  // Two small bounces give it the "clack" of a piece settling.
  for (const auto& m : modes) AddPartial(s, rate, 0.017, m[0] * 1.02, m[1] * 0.4, m[2] * 0.7, 0.0008);
  for (const auto& m : modes) AddPartial(s, rate, 0.041, m[0] * 1.03, m[1] * 0.16, m[2] * 0.5, 0.0008);
  // Round off the first peak, where all modes start in phase, so the knock itself can be louder.
  double m = 0;
  for (double v : s) m = std::max(m, std::fabs(v));
  for (double& v : s) v = std::tanh(1.6 * v / m);
  Finish(s, rate, 0.4, 12, kPeak);
  return s;
}

// 102: a refusal: two short, falling "uh-uh"s. The music's bass and keys fill the octaves up
// to 500 Hz, so the voice keeps its fundamental small and puts its energy in an open vowel,
// broad formants at 0.7 and 1.15 kHz with a little at 2.2 kHz, where the tune is thinner:
// heard over the music and on laptop speakers, clear rather than nasal (no narrow peaks, the
// upper harmonics falling off as a voice's do), and not louder than the knock.
Signal RefuseBuzz() {
  const double rate = 8402;
  Signal s(1658, 0.0);
  struct Buzz {
    double t0, len, f0, f1;
  };
  const Buzz buzzes[] = {{0.000, 0.082, 330, 311}, {0.100, 0.095, 277, 262}};
  // A vowel-like colour: broad resonances, little below 400 Hz, nothing near the top.
  auto formant = [](double hz) {
    auto peak = [hz](double centre, double width) {
      const double x = (hz - centre) / width;
      return 1.0 / (1.0 + x * x);
    };
    const double low_cut = 1.0 / (1.0 + std::pow(420.0 / hz, 4.0));
    const double high_cut = 1.0 / (1.0 + std::pow(hz / 2600.0, 6.0));
    return (0.12 + 1.1 * peak(700, 260) + 0.85 * peak(1150, 330) + 0.25 * peak(2200, 500)) * low_cut * high_cut;
  };
  for (const Buzz& z : buzzes) {
    double phase = 0;
    const size_t a = static_cast<size_t>(z.t0 * rate);
    const size_t n = static_cast<size_t>(z.len * rate);
    for (size_t i = 0; i < n && a + i < s.size(); ++i) {
      const double t = i / rate, u = t / z.len;
      const double f = z.f0 + (z.f1 - z.f0) * u;
      phase += 2 * kPi * f / rate;
      double v = 0;
      for (int h = 1; f * h < 3400; ++h) v += std::sin(h * phase) / h * formant(f * h);
      const double env = std::min(1.0, t / 0.006) * std::min(1.0, (z.len - t) / 0.025) * (1.0 - 0.25 * u);
      s[a + i] += v * env;
    }
  }
  // A steady buzz sounds louder than a knock of the same peak: it is kept under the knock,
  // since players hear it often.
  Finish(s, rate, 0.5, 6, kPeak * kRefusalLevel);
  return s;
}

// One bell voice: a bright struck tone with slightly stretched upper partials.
void AddBell(Signal& s, double rate, double t0, double f, double amp, double tau) {
  AddPartial(s, rate, t0, f, amp, tau, 0.0015);
  AddPartial(s, rate, t0, f * 2.0, amp * 0.32, tau * 0.5, 0.0015, 0.7);
  AddPartial(s, rate, t0, f * 3.01, amp * 0.14, tau * 0.3, 0.0015, 1.9);
  AddPartial(s, rate, t0, f * 4.23, amp * 0.10, tau * 0.14, 0.0010, 2.3);
}

// 103: a line cleared: a quick rising run of bells over a sweeping sparkle of noise, then a
// chord that rings out.
Signal ClearShimmer() {
  const double rate = 22050;
  Signal s(27910, 0.0);
  Rng rng(0x1030103u);
  // The run: C6 E6 G6 C7 E7 G7.
  const double run[] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0, 3136.0};
  for (int i = 0; i < 6; ++i) AddBell(s, rate, 0.045 * i, run[i], 0.55 - 0.03 * i, 0.28);
  // The chord at the top, held: C6 E6 G6 plus C7, softly. It dies away a little quicker than a
  // real bell, under a long fade, so that it does not linger near the 8-bit floor.
  const double chord[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) AddBell(s, rate, 0.27 + 0.012 * i, chord[i], 0.30, 0.34);
  // The whoosh: noise through a band pass that climbs from 1.5 kHz to 7 kHz.
  {
    Biquad bp;
    const size_t n = static_cast<size_t>(0.55 * rate);
    for (size_t i = 0; i < n; ++i) {
      const double t = i / rate;
      if (i % 32 == 0) {
        const double fc = 1500 * std::pow(7000.0 / 1500.0, std::min(1.0, t / 0.35));
        Biquad nb = Biquad::Make(Biquad::Kind::BandPass, fc, 2.5, rate);
        nb.x1 = bp.x1;
        nb.x2 = bp.x2;
        nb.y1 = bp.y1;
        nb.y2 = bp.y2;
        bp = nb;
      }
      const double env = std::min(1.0, t / 0.03) * std::exp(-t / 0.16);
      s[i] += 0.55 * env * bp.Run(rng.Bipolar());
    }
  }
  // Sparkles: tiny high pings scattered over the first second, thinning out.
  for (int k = 0; k < 46; ++k) {
    const double t0 = 0.05 + 1.0 * std::pow(rng.Uniform(), 1.6);
    const double f = 3200 + 5200 * rng.Uniform();
    const double a = 0.10 * (1.1 - t0);
    AddPartial(s, rate, t0, f, a, 0.018, 0.0008, rng.Uniform() * 6.28);
  }
  // Dense and bright, it stands out of the music at a lower peak than the knock.
  Finish(s, rate, 0.5, 250, kPeak * 0.85);
  return s;
}

// 104: a short cheerful jingle: a plucked square-ish tune over a round bass, ending on a
// rung chord.
Signal Jingle() {
  const double rate = 11025;
  Signal s(32079, 0.0);
  const double beat = 0.15;
  auto hz = [](int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); };
  // Lead: a soft pluck with odd harmonics fading faster than the fundamental.
  auto pluck = [&](double t0, int midi, double amp, double tau) {
    const double f = hz(midi);
    for (int h = 1; h <= 9; h += 2) {
      const double ah = amp / h * (h == 1 ? 1.0 : 0.8);
      AddPartial(s, rate, t0, f * h, ah, tau / (1 + 0.35 * (h - 1)), 0.003);
    }
    AddPartial(s, rate, t0, f * 2, amp * 0.12, tau * 0.5, 0.003);
  };
  auto bass = [&](double t0, int midi, double amp, double tau) {
    const double f = hz(midi);
    for (int h = 1; h <= 7; h += 2)  // triangle: odd harmonics at 1/h^2
      AddPartial(s, rate, t0, f * h, amp / (h * h), tau, 0.006, h == 3 || h == 7 ? kPi : 0);
  };
  struct N {
    double beat;
    int midi;
  };
  // G5 C6 E6 G6 | F6 A6 G6 E6 | F6 D6 B5 D6 | C6...
  const N tune[] = {{0, 79}, {1, 84}, {2, 88}, {3, 91},  {4.5, 89}, {5.5, 93}, {6.5, 91},
                    {7, 88}, {8, 89}, {9, 86}, {10, 83}, {11, 86},  {12, 84}};
  for (const N& n : tune) {
    const bool last = n.beat >= 12;
    pluck(n.beat * beat, n.midi - 12, last ? 0.42 : 0.32, last ? 0.9 : 0.22);
  }
  const N low[] = {{0, 48}, {2, 55}, {4, 53}, {6, 52}, {8, 55}, {10, 43}, {12, 48}};
  for (const N& n : low) bass(n.beat * beat, n.midi, n.beat >= 12 ? 0.5 : 0.4, n.beat >= 12 ? 0.8 : 0.25);
  // The final chord: C5 E5 G5 on bells, spread a little.
  const int chord[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) AddBell(s, rate, 12 * beat + 0.015 * i, hz(chord[i]), 0.16, 0.65);
  Finish(s, rate, 1, 150, kPeak);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sfx OUTPUT_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  WriteWav(dir + "/effect101.wav", PlaceClack(), 5500, 8);
  WriteWav(dir + "/effect102.wav", RefuseBuzz(), 8402, 8);
  WriteWav(dir + "/effect103.wav", ClearShimmer(), 22050, 8);
  WriteWav(dir + "/effect104.wav", Jingle(), 11025, 16);
  return 0;
}
