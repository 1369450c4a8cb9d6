// The committed sound effects and the music module, checked as files: the wave formats the game
// plays, and a module that both libopenmpt and libxmp read alike, loops, and plays with headroom.
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>
#include <xmp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/asset_image.h"
#include "tests/support/music_measures.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::string& repo_path) {
  std::ifstream f(pelbo::test::RepoPath(repo_path), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }
std::string Tag(const std::vector<uint8_t>& b, size_t at) { return {b.begin() + at, b.begin() + at + 4}; }

struct EffectCase {
  const char* file;
  uint32_t rate;
  uint16_t bits;
  uint32_t data_bytes;  // the nominal length; the file may differ by 1 %
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.file; }

class EffectWave : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectWave, HasThePlainPcmLayoutRateAndLength) {
  const EffectCase& c = GetParam();
  const std::vector<uint8_t> b = ReadBytes(std::string("assets/sounds/") + c.file);
  ASSERT_GE(b.size(), 44u) << c.file << " is missing or truncated";
  EXPECT_EQ(Tag(b, 0), "RIFF");
  EXPECT_EQ(Le32(b, 4), b.size() - 8);
  EXPECT_EQ(Tag(b, 8), "WAVE");
  EXPECT_EQ(Tag(b, 12), "fmt ");
  EXPECT_EQ(Le32(b, 16), 16u);
  EXPECT_EQ(Le16(b, 20), 1) << "not uncompressed PCM";
  EXPECT_EQ(Le16(b, 22), 1) << "not mono";
  EXPECT_EQ(Le32(b, 24), c.rate);
  EXPECT_EQ(Le32(b, 28), c.rate * c.bits / 8) << "byte rate";
  EXPECT_EQ(Le16(b, 32), c.bits / 8) << "block align";
  EXPECT_EQ(Le16(b, 34), c.bits);
  ASSERT_EQ(Tag(b, 36), "data");
  const uint32_t data = Le32(b, 40);
  ASSERT_EQ(data, b.size() - 44) << "the data chunk must fill the rest of the file";
  EXPECT_NEAR(data, c.data_bytes, c.data_bytes / 100.0);
}

// The effects play over the music: headroom, no DC offset (an 8-bit file written as signed
// shows up here as an offset of half the scale), and quiet ends so they start and stop cleanly.
TEST_P(EffectWave, HasHeadroomNoOffsetAndQuietEnds) {
  const EffectCase& c = GetParam();
  const std::vector<uint8_t> b = ReadBytes(std::string("assets/sounds/") + c.file);
  ASSERT_GT(b.size(), 44u);
  std::vector<double> x;
  for (size_t i = 44; i + c.bits / 8 <= b.size(); i += c.bits / 8)
    x.push_back(c.bits == 8 ? (b[i] - 128) / 128.0 : static_cast<int16_t>(Le16(b, i)) / 32768.0);
  double peak = 0, sum = 0, energy = 0;
  for (double v : x) {
    peak = std::max(peak, std::fabs(v));
    sum += v;
    energy += v * v;
  }
  EXPECT_LT(peak, 0.72) << "peaks above about -3 dBFS";
  EXPECT_GT(std::sqrt(energy / x.size()), 0.03) << "too quiet to hear";
  EXPECT_LT(std::fabs(sum / x.size()), 0.01) << "DC offset";
  EXPECT_LT(std::fabs(x.front()), 0.06) << "click at the start";
  EXPECT_LT(std::fabs(x.back()), 0.02) << "click at the end";
}

INSTANTIATE_TEST_SUITE_P(AudioAssets, EffectWave,
                         testing::Values(EffectCase{"effect101.wav", 5500, 8, 663},
                                         EffectCase{"effect102.wav", 8402, 8, 1658},
                                         EffectCase{"effect103.wav", 22050, 8, 27910},
                                         EffectCase{"effect104.wav", 11025, 16, 64158}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 9); });

// An 8-bit effect's samples, -1..1, and its rate.
struct Samples {
  std::vector<double> x;
  double rate = 0;
};
Samples ReadEffect8(const std::string& file) {
  const std::vector<uint8_t> b = ReadBytes("assets/sounds/" + file);
  Samples s;
  if (b.size() <= 44) return s;
  s.rate = Le32(b, 24);
  for (size_t i = 44; i < b.size(); ++i) s.x.push_back((b[i] - 128) / 128.0);
  return s;
}

// Power of the samples between lo and hi Hz, by a plain DFT (the sounds are short).
double BandPower(const Samples& s, double lo, double hi) {
  const size_t n = s.x.size();
  double power = 0;
  for (size_t k = 1; k < n / 2; ++k) {
    const double hz = static_cast<double>(k) * s.rate / static_cast<double>(n);
    if (hz < lo || hz >= hi) continue;
    double re = 0, im = 0;
    for (size_t i = 0; i < n; ++i) {
      const double phase = 2 * 3.14159265358979323846 * static_cast<double>(k * i % n) / static_cast<double>(n);
      re += s.x[i] * std::cos(phase);
      im -= s.x[i] * std::sin(phase);
    }
    power += re * re + im * im;
  }
  return power;
}

double Decibels(double ratio) { return 10 * std::log10(ratio); }

// The refusal has to carry over the music's bass and keys, which fill the octaves up to
// 500 Hz: most of its energy lies between 350 Hz and 2.8 kHz (the octaves of 500 Hz to 2 kHz),
// little below. And it sounds clear, not nasal: its 2 kHz octave well under its 500 Hz one.
TEST(EffectSpectrum, RefusalSitsAboveTheMusicsBassWithoutANasalEdge) {
  const Samples s = ReadEffect8("effect102.wav");
  ASSERT_FALSE(s.x.empty());
  const double total = BandPower(s, 0, s.rate / 2);
  EXPECT_GT(BandPower(s, 350, 2800) / total, 0.8);
  EXPECT_LT(BandPower(s, 0, 350) / total, 0.1);
  const double nasal = Decibels(BandPower(s, 1414, 2828) / BandPower(s, 354, 707));
  RecordProperty("refusal_2k_against_500_db", std::to_string(nasal));
  EXPECT_LT(nasal, -8.0);
}

// The knock has a body: its 125 Hz octave no more than 10 dB under its 1 kHz octave, where
// the knock rings.
TEST(EffectSpectrum, KnockHasALowBody) {
  const Samples s = ReadEffect8("effect101.wav");
  ASSERT_FALSE(s.x.empty());
  const double body = Decibels(BandPower(s, 88, 177) / BandPower(s, 707, 1414));
  RecordProperty("knock_125_against_1k_db", std::to_string(body));
  EXPECT_GT(body, -10.0);
}

// The line clear rings out into silence, not into the grain of 8 bits: most of its last
// 100 ms is exact silence.
TEST(EffectSpectrum, LineClearRingsOutIntoSilence) {
  const Samples s = ReadEffect8("effect103.wav");
  ASSERT_GT(s.x.size(), 2205u);
  const auto tail = static_cast<size_t>(s.rate / 10);
  const auto silent = std::count(s.x.end() - static_cast<std::ptrdiff_t>(tail), s.x.end(), 0.0);
  EXPECT_GT(static_cast<double>(silent) / static_cast<double>(tail), 0.8);
}

const char* const kModulePath = "assets/music/PelboColors.snd";

struct OpenmptModule {
  openmpt_module* mod = nullptr;
  explicit OpenmptModule(const std::vector<uint8_t>& bytes) {
    int error = 0;
    mod = openmpt_module_create_from_memory2(bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr, nullptr,
                                             nullptr, &error, nullptr, nullptr);
  }
  ~OpenmptModule() {
    if (mod) openmpt_module_destroy(mod);
  }
};

struct Level {
  double peak = 0, rms = 0;
};

// Renders `seconds` at 48 kHz from the current position.
Level Render(openmpt_module* mod, double seconds) {
  constexpr int kRate = 48000;
  std::vector<float> buf(2 * 4800);
  double energy = 0, peak = 0;
  size_t frames = 0;
  while (frames < static_cast<size_t>(seconds * kRate)) {
    const size_t got = openmpt_module_read_interleaved_float_stereo(mod, kRate, buf.size() / 2, buf.data());
    if (got == 0) break;
    for (size_t i = 0; i < got * 2; ++i) {
      peak = std::max(peak, static_cast<double>(std::fabs(buf[i])));
      energy += static_cast<double>(buf[i]) * buf[i];
    }
    frames += got;
  }
  return {peak, frames ? std::sqrt(energy / (2.0 * frames)) : 0.0};
}

// Heard for an hour: at least three minutes before it repeats, after an intro of a few
// seconds that the repeats skip.
TEST(MusicModule, LoadsInLibopenmptAsALongFourChannelTune) {
  const std::vector<uint8_t> bytes = ReadBytes(kModulePath);
  ASSERT_FALSE(bytes.empty()) << kModulePath << " is missing";
  OpenmptModule m(bytes);
  ASSERT_NE(m.mod, nullptr);
  EXPECT_EQ(openmpt_module_get_num_channels(m.mod), 4);
  EXPECT_GE(openmpt_module_get_duration_seconds(m.mod), 180.0);
  EXPECT_LE(openmpt_module_get_duration_seconds(m.mod), 300.0);
  const double intro = openmpt_module_set_position_order_row(m.mod, 1, 0);
  EXPECT_GT(intro, 2.0);
  EXPECT_LT(intro, 6.0) << "a long intro wears on every start";
}

// Dynamics: some sections rise clearly above others and fall back (RMS per order position
// over the whole tune).
TEST(MusicModule, SectionsRiseAndFall) {
  OpenmptModule m(ReadBytes(kModulePath));
  ASSERT_NE(m.mod, nullptr);
  const int orders = openmpt_module_get_num_orders(m.mod);
  std::vector<double> energy(orders, 0.0);
  std::vector<size_t> frames(orders, 0);
  std::vector<float> buf(2 * 480);
  for (;;) {
    const int order = openmpt_module_get_current_order(m.mod);
    const size_t got = openmpt_module_read_interleaved_float_stereo(m.mod, 48000, buf.size() / 2, buf.data());
    if (got == 0) break;
    ASSERT_GE(order, 0);
    ASSERT_LT(order, orders);
    // cppcheck-suppress constStatement ; a sum into energy[order], which cppcheck reads as a bare access
    for (size_t i = 0; i < 2 * got; ++i) energy[order] += double{buf[i]} * buf[i];
    frames[order] += got;
  }
  std::vector<double> db;
  for (int o = 1; o < orders; ++o) {
    ASSERT_GT(frames[o], 0u) << "order " << o << " never played";
    db.push_back(10 * std::log10(energy[o] / (2.0 * frames[o])));
  }
  const auto [quietest, loudest] = std::minmax_element(db.begin(), db.end());
  EXPECT_GT(*loudest - *quietest, 3.0) << "flat from section to section";
  // The loudest section is neither the first nor the last: the tune builds and settles.
  EXPECT_NE(loudest, db.begin());
  EXPECT_NE(loudest, db.end() - 1);
}

TEST(MusicModule, LibxmpReadsTheSameLength) {
  const std::vector<uint8_t> bytes = ReadBytes(kModulePath);
  ASSERT_FALSE(bytes.empty());
  OpenmptModule m(bytes);
  ASSERT_NE(m.mod, nullptr);
  const double openmpt_s = openmpt_module_get_duration_seconds(m.mod);

  xmp_context ctx = xmp_create_context();
  ASSERT_EQ(xmp_load_module_from_memory(ctx, bytes.data(), static_cast<long>(bytes.size())), 0);
  xmp_module_info info;
  xmp_get_module_info(ctx, &info);
  EXPECT_EQ(info.mod->chn, 4);
  ASSERT_EQ(xmp_start_player(ctx, 48000, 0), 0);
  xmp_frame_info frame;
  xmp_get_frame_info(ctx, &frame);
  const double xmp_s = frame.total_time / 1000.0;
  xmp_end_player(ctx);
  xmp_release_module(ctx);
  xmp_free_context(ctx);
  EXPECT_NEAR(xmp_s, openmpt_s, openmpt_s * 0.03);
}

TEST(MusicModule, FirstTwentySecondsAreAudibleWithHeadroom) {
  OpenmptModule m(ReadBytes(kModulePath));
  ASSERT_NE(m.mod, nullptr);
  const Level level = Render(m.mod, 20.0);
  EXPECT_LT(level.peak, 1.0) << "clips";
  EXPECT_LT(level.peak, 0.75) << "less than about 2.5 dB of headroom for the effects";
  EXPECT_GT(level.rms, 0.05) << "near silence";
}

// Played on without end, the tune runs across its end back to the theme after the intro
// without a gap or a jump in level.
TEST(MusicModule, LoopsWithoutAGap) {
  OpenmptModule m(ReadBytes(kModulePath));
  ASSERT_NE(m.mod, nullptr);
  openmpt_module_set_repeat_count(m.mod, -1);
  const double duration = openmpt_module_get_duration_seconds(m.mod);
  openmpt_module_set_position_seconds(m.mod, duration - 3.0);
  std::vector<Level> seconds;
  for (int window = 0; window < 6; ++window) {
    seconds.push_back(Render(m.mod, 1.0));
    EXPECT_GT(seconds.back().rms, 0.03) << "quiet second " << window << " around the loop point";
    EXPECT_LT(seconds.back().peak, 1.0);
  }
  const double before = seconds[2].rms, after = seconds[3].rms;
  EXPECT_LT(std::fabs(20 * std::log10(after / before)), 3.0) << "the level jumps at the loop";
  // Three seconds past the end: back in the theme that follows the intro, not the intro.
  EXPECT_EQ(openmpt_module_get_current_order(m.mod), 1) << "did not loop back to the theme";
}

// The whole tune once, from its start to its end, as the game's player renders it.
std::vector<float> RenderOnce(openmpt_module* mod) {
  std::vector<float> out, buf(2 * 4800);
  for (;;) {
    const size_t got =
        openmpt_module_read_interleaved_float_stereo(mod, pelbo::test::kMusicRate, buf.size() / 2, buf.data());
    if (got == 0) break;
    out.insert(out.end(), buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(2 * got));
  }
  return out;
}

// The meters on signals whose figures are known: a 1 kHz sine at -20 dBFS in both channels
// reads -20 LUFS, and 20 s of it followed by 20 s 10 dB softer spans a range of 10 LU; in
// phase it is mono, a quarter turn apart the channels are unrelated.
TEST(MusicMeters, ReadKnownSignals) {
  constexpr int kRate = pelbo::test::kMusicRate;
  auto sine = [](double seconds, double amplitude, double right_phase) {
    std::vector<float> v;
    for (int k = 0; k < static_cast<int>(seconds * kRate); ++k) {
      const double w = 2 * std::numbers::pi * 1000 * k / kRate;
      v.push_back(static_cast<float>(amplitude * std::sin(w)));
      v.push_back(static_cast<float>(amplitude * std::sin(w + right_phase)));
    }
    return v;
  };
  std::vector<float> steps = sine(20, 0.1, 0);
  const std::vector<float> softer = sine(20, 0.1 / std::sqrt(10.0), 0);
  steps.insert(steps.end(), softer.begin(), softer.end());
  EXPECT_NEAR(pelbo::test::LoudnessOf(sine(10, 0.1, 0)).integrated_lufs, -20.0, 0.1);
  EXPECT_NEAR(pelbo::test::LoudnessOf(sine(10, 0.1, 0)).range_lu, 0.0, 0.1);
  EXPECT_NEAR(pelbo::test::LoudnessOf(steps).range_lu, 10.0, 0.2);
  EXPECT_NEAR(pelbo::test::LeftRightCorrelation(sine(1, 0.5, 0)), 1.0, 1e-6);
  EXPECT_NEAR(pelbo::test::LeftRightCorrelation(sine(1, 0.5, std::numbers::pi / 2)), 0.0, 0.01);
  const pelbo::test::Spectrum s = pelbo::test::SpectrumOf(sine(1, 0.5, 0));
  EXPECT_NEAR(s.centroid_hz, 1000.0, 20.0);
  EXPECT_GT(s.share_below_2k2, 0.999);
}

// The tune as a whole has air, width and dynamics: a bright top over the bass and keys (its
// spectral centroid and the energy above 2.2 kHz), channels that are not near copies of each
// other, sections that rise and fall by several LU, and an everyday listening level.
TEST(MusicModule, HasAirWidthAndDynamics) {
  OpenmptModule m(ReadBytes(kModulePath));
  ASSERT_NE(m.mod, nullptr);
  const std::vector<float> tune = RenderOnce(m.mod);
  ASSERT_GT(tune.size(), 2u * pelbo::test::kMusicRate * 180);
  const pelbo::test::Spectrum spectrum = pelbo::test::SpectrumOf(tune);
  const double correlation = pelbo::test::LeftRightCorrelation(tune);
  const pelbo::test::Loudness loudness = pelbo::test::LoudnessOf(tune);
  RecordProperty("centroid_hz", std::to_string(spectrum.centroid_hz));
  RecordProperty("share_below_2k2", std::to_string(spectrum.share_below_2k2));
  RecordProperty("left_right_correlation", std::to_string(correlation));
  RecordProperty("integrated_lufs", std::to_string(loudness.integrated_lufs));
  RecordProperty("loudness_range_lu", std::to_string(loudness.range_lu));
  EXPECT_GT(spectrum.centroid_hz, 520.0) << "dark";
  EXPECT_LT(spectrum.share_below_2k2, 0.98) << "little air above 2.2 kHz";
  EXPECT_LT(correlation, 0.75) << "nearly mono";
  EXPECT_GT(loudness.range_lu, 5.0) << "flat";
  EXPECT_GE(loudness.integrated_lufs, -18.5);
  EXPECT_LE(loudness.integrated_lufs, -15.5);
}

}  // namespace
