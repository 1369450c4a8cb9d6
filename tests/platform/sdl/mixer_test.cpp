#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

namespace pelbo {
namespace {

Wave Constant(int rate, size_t frames, float value, int channels = 1) {
  Wave wave;
  wave.sample_rate = rate;
  wave.channels = channels;
  wave.samples.assign(frames * channels, value);
  return wave;
}

// Renders in device-sized blocks until the voice has ended; returns the whole output.
std::vector<float> RenderAll(Mixer& mixer, size_t block = 1024, size_t max_frames = 1 << 20) {
  std::vector<float> out;
  std::vector<float> buffer(2 * block);
  while (out.size() / 2 < max_frames) {
    const bool active = mixer.VoiceActive();
    mixer.Render(buffer.data(), block);
    out.insert(out.end(), buffer.begin(), buffer.end());
    if (!active) break;
  }
  return out;
}

size_t NonSilentFrames(const std::vector<float>& stereo) {
  size_t n = 0;
  for (size_t i = 0; i < stereo.size(); i += 2) n += (stereo[i] != 0.0f || stereo[i + 1] != 0.0f);
  return n;
}

TEST(Mixer, SilentWithoutMusicOrVoice) {
  Mixer mixer(48000);
  std::vector<float> out(2 * 256, 0.7f);  // stale data from the last block must not leak
  mixer.Render(out.data(), 256);
  for (float s : out) ASSERT_EQ(s, 0.0f);
  EXPECT_FALSE(mixer.VoiceActive());
}

// A voice lasts its own duration at the device rate, whatever its rate: the placement
// click (663 frames at 5500 Hz) is 5787 device frames at 48000 Hz. Resampled, the kernel's
// ringing adds at most its reach (5 ms) on either side, never a gap.
TEST(Mixer, ResampledVoiceKeepsItsDuration) {
  struct Case {
    int rate;
    size_t frames;
    int device_rate;
    size_t expected;  // frames * device_rate / rate
  };
  for (const Case c : {Case{5500, 663, 48000, 5787}, Case{8402, 1658, 48000, 9473}, Case{22050, 27910, 48000, 60757},
                       Case{48000, 1000, 48000, 1000}, Case{96000, 1001, 48000, 501}, Case{5500, 663, 44100, 5317}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz -> " << c.device_rate << " Hz");
    Mixer mixer(c.device_rate);
    mixer.SetEffectGain(1.0f);
    mixer.StartVoice(Constant(c.rate, c.frames, 0.5f));
    const auto out = RenderAll(mixer);
    const size_t ring = c.rate == c.device_rate ? 0 : static_cast<size_t>(c.device_rate) / 200;
    size_t first = out.size(), last = 0, loud = 0;
    for (size_t k = 0; k < out.size() / 2; ++k) {
      if (out[2 * k] != 0.0f) first = std::min(first, k), last = k;
      loud += out[2 * k] > 0.25f;
    }
    ASSERT_LE(first, ring);
    EXPECT_LE(last + 1, c.expected + 2 * ring);
    EXPECT_NEAR(static_cast<double>(loud), static_cast<double>(c.expected), 2.0);
    // One run: every frame between the first half-level frame and the last is loud.
    size_t run_start = 0;
    while (out[2 * run_start] <= 0.25f) ++run_start;
    for (size_t k = run_start; k < run_start + loud; ++k) ASSERT_GT(out[2 * k], 0.25f) << "frame " << k;
    EXPECT_FALSE(mixer.VoiceActive());
  }
}

// Resampled through a band-limited kernel, a sine comes out as the same sine at the device
// rate: with linear interpolation a tone at 0.3 of the source rate is off by a few per cent
// (its mirror images); here the error stays 60 dB under the tone. Also when the device is
// slower than the source, where the kernel narrows to the device's band.
TEST(Mixer, ResamplesASineFaithfully) {
  struct Case {
    int rate, device_rate;
    double hz;
  };
  for (const Case c : {Case{5500, 48000, 1650}, Case{8402, 48000, 2520}, Case{22050, 44100, 6615},
                       Case{11025, 48000, 400}, Case{96000, 48000, 14400}}) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz at " << c.rate << " Hz -> " << c.device_rate << " Hz");
    Mixer mixer(c.device_rate);
    mixer.SetEffectGain(1.0f);
    Wave wave = Constant(c.rate, static_cast<size_t>(c.rate) / 5, 0.0f);  // 200 ms
    for (size_t i = 0; i < wave.samples.size(); ++i) {
      wave.samples[i] =
          static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * c.hz * static_cast<double>(i) / c.rate));
    }
    mixer.StartVoice(wave);
    const auto out = RenderAll(mixer);
    // Away from the ends, where the kernel reaches past the sound.
    const size_t margin = static_cast<size_t>(c.device_rate) / 100;
    const size_t end = static_cast<size_t>(c.device_rate) / 5 - margin;
    // The sound starts after the kernel's reach of lead-in.
    const double scale = c.rate > c.device_rate ? static_cast<double>(c.device_rate) / c.rate : 1.0;
    const double lead = static_cast<double>(SincKernel::Reach(scale)) / c.rate;
    double worst = 0;
    for (size_t k = margin; k < end; ++k) {
      const double t = static_cast<double>(k) / c.device_rate - lead;
      const double exact = 0.5 * std::sin(2 * std::numbers::pi * c.hz * t);
      worst = std::max(worst, std::abs(out[2 * k] - exact));
    }
    // cppcheck-suppress invalidFunctionArg ; the message is printed only when worst is above 0.5e-3
    EXPECT_LT(worst, 0.5e-3) << "error " << 20 * std::log10(worst / 0.5) << " dB";
  }
}

TEST(Mixer, SameRateVoicePlaysItsSamplesAsTheyAre) {
  Mixer mixer(48000);
  mixer.SetEffectGain(1.0f);
  Wave wave = Constant(48000, 3, 0.0f);
  wave.samples = {0.25f, -0.5f, 0.75f};
  mixer.StartVoice(wave);
  std::vector<float> out(2 * 4, 1.0f);
  mixer.Render(out.data(), 4);
  const float expected[] = {0.25f, -0.5f, 0.75f, 0.0f};
  for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(out[2 * k], expected[k]) << k;
}

TEST(Mixer, StereoVoiceKeepsItsSides) {
  Mixer mixer(48000);
  mixer.SetEffectGain(1.0f);
  Wave wave = Constant(48000, 4, 0.0f, 2);
  for (size_t i = 0; i < wave.samples.size(); i += 2) wave.samples[i] = 0.5f, wave.samples[i + 1] = -0.25f;
  mixer.StartVoice(wave);
  std::vector<float> out(2 * 2);
  mixer.Render(out.data(), 2);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[1], -0.25f);
}

// A new effect starts in the very next frame from its own beginning; the one it cuts off
// fades out under it within a few milliseconds instead of stopping dead.
TEST(Mixer, NewVoiceReplacesTheOldOneWithAShortFade) {
  Mixer mixer(48000);
  mixer.SetEffectGain(1.0f);
  mixer.StartVoice(Constant(48000, 48000, 0.8f));
  std::vector<float> out(2 * 100);
  mixer.Render(out.data(), 100);
  ASSERT_FLOAT_EQ(out[198], 0.8f);

  Wave second = Constant(48000, 480, -0.4f);  // 10 ms
  second.samples[0] = -0.2f;
  const Wave previous = mixer.StartVoice(second);
  EXPECT_EQ(previous.Frames(), 0u);  // the cut voice still sounds: nothing to free yet
  EXPECT_TRUE(mixer.VoiceActive());
  const size_t fade = mixer.CutFadeFrames();
  EXPECT_GE(fade, 48000u * 2 / 1000);  // 2 .. 6 ms
  EXPECT_LE(fade, 48000u * 6 / 1000);
  const auto rest = RenderAll(mixer, 100);
  Mixer alone_mixer(48000);
  alone_mixer.SetEffectGain(1.0f);
  alone_mixer.StartVoice(second);
  const auto alone = RenderAll(alone_mixer, 100);
  ASSERT_EQ(rest.size(), alone.size());
  // The new sound starts at once and unchanged; what is left over is the old one, which
  // starts at its full level and falls steadily to nothing within the fade.
  EXPECT_FLOAT_EQ(rest[0], -0.2f + 0.8f);
  float before = 0.8f;
  for (size_t k = 0; k < rest.size() / 2; ++k) {
    const float old_part = rest[2 * k] - alone[2 * k];
    if (k >= fade) {
      ASSERT_NEAR(old_part, 0.0f, 1e-6f) << k;
      continue;
    }
    ASSERT_LE(old_part, before + 1e-6f) << k;
    ASSERT_GE(old_part, -1e-6f) << k;
    before = old_part;
  }
  EXPECT_LT(before, 0.01f);

  // The same sound twice in quick succession: the second starts again from its beginning.
  // Samples come back to be freed only once nothing plays them: the ended voice at once,
  // a cut voice at the next cut after its fade.
  EXPECT_EQ(mixer.StartVoice(second).Frames(), 480u);  // the one that had ended
  mixer.Render(out.data(), 100);
  EXPECT_EQ(mixer.StartVoice(second).Frames(), 48000u);  // faded out long ago
  mixer.Render(out.data(), 1);
  EXPECT_NEAR(out[0], -0.2f - 0.4f, 1e-6f);  // the restart over the cut copy at full level
}

Wave GameEffect(int id) {
  const std::string path = std::string(PELBO_ASSET_DIR) + "/sounds/effect" + std::to_string(id) + ".wav";
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wave wave;
  EXPECT_TRUE(ParseWave(bytes, wave)) << path;
  return wave;
}

// Power spectrum of one channel of a stereo block, zero-padded to a power of two: bin i is
// i * device rate / size Hz.
std::vector<double> PowerSpectrum(const std::vector<float>& stereo, size_t* size) {
  size_t n = 1;
  while (n < stereo.size() / 2) n *= 2;
  std::vector<std::complex<double>> x(n);
  for (size_t k = 0; k < stereo.size() / 2; ++k) x[k] = stereo[2 * k];
  for (size_t i = 1, j = 0; i < n; ++i) {  // bit reversal, then the butterflies
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len *= 2) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const auto a = x[i + k], b = x[i + k + len / 2] * wk;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
  std::vector<double> power(n / 2);
  for (size_t i = 0; i < n / 2; ++i) power[i] = std::norm(x[i]);
  *size = n;
  return power;
}

// What reaches the ear above an effect's own Nyquist frequency once the mixer has brought it
// to the device rate: only mirror images of the sound below it, which a band-limited
// resampler keeps at least 60 dB under the sound (linear interpolation left the knock's at
// -23 dB, a fizz over every placement).
TEST(Mixer, ResampledGameEffectsCarryNoMirrorImages) {
  for (const int device_rate : {48000, 44100}) {
    for (const int id : {101, 102, 103}) {
      const Wave wave = GameEffect(id);
      SCOPED_TRACE(testing::Message() << "effect " << id << " at " << device_rate << " Hz");
      Mixer mixer(device_rate);
      mixer.SetEffectGain(1.0f);
      mixer.StartVoice(wave);
      size_t n = 0;
      const auto power = PowerSpectrum(RenderAll(mixer), &n);
      const double nyquist = wave.sample_rate / 2.0;
      double below = 0, above = 0;
      for (size_t i = 1; i < power.size(); ++i) {
        const double hz = static_cast<double>(i) * device_rate / static_cast<double>(n);
        (hz < nyquist ? below : above) += power[i];
      }
      ASSERT_GT(below, 0);
      const double images_db = 10 * std::log10(above / below + 1e-30);
      RecordProperty("images_db_" + std::to_string(id) + "_" + std::to_string(device_rate), std::to_string(images_db));
      EXPECT_LT(images_db, -60.0);
    }
  }
}

// The largest change from one output frame to the next over [first, last) frames.
float LargestStep(const std::vector<float>& stereo, size_t first, size_t last) {
  float step = 0.0f;
  for (size_t k = std::max<size_t>(first, 1); k < std::min(last, stereo.size() / 2); ++k) {
    for (size_t c = 0; c < 2; ++c) step = std::max(step, std::abs(stereo[2 * k + c] - stereo[2 * (k - 1) + c]));
  }
  return step;
}

// The game's own effects cutting one another off: the cut adds no step larger than the
// effects make on their own. The output holds the new effect plus what is left of the
// old one; that remainder must step no more at the cut than the old effect itself does
// around that moment (10 ms either side), and the whole output no more than that plus the
// new effect's largest step. Stopping the old voice dead steps by its whole level (0.086
// full scale when a placement cuts off the line clear), more than the effects step there.
TEST(Mixer, CuttingOffAGameEffectDoesNotClick) {
  struct Cut {
    int old_id, new_id;
    double at;  // seconds into the old effect, roughly
  };
  // Moments where each effect is loud and smooth, so that stopping it dead would be heard.
  const Cut cuts[] = {{103, 101, 0.03}, {103, 101, 0.115}, {103, 101, 0.17}, {103, 101, 0.695}, {103, 102, 0.875},
                      {103, 103, 0.03}, {102, 101, 0.15},  {102, 102, 0.12}, {101, 102, 0.08},  {101, 103, 0.045}};
  for (const int device_rate : {48000, 44100}) {
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(testing::Message() << cut.new_id << " cuts " << cut.old_id << " at " << cut.at << " s, "
                                      << device_rate << " Hz");
      auto solo = [&](int id) {
        Mixer mixer(device_rate);
        mixer.StartVoice(GameEffect(id));
        return RenderAll(mixer, 64);
      };
      const auto old_alone = solo(cut.old_id), new_alone = solo(cut.new_id);
      // The cut falls on the old effect's loudest frame in the 2 ms from the given moment.
      size_t cut_frame = static_cast<size_t>(cut.at * device_rate);
      for (size_t k = cut_frame, end = k + device_rate / 500; k < end; ++k) {
        if (std::abs(old_alone[2 * k]) > std::abs(old_alone[2 * cut_frame])) cut_frame = k;
      }
      const size_t near = static_cast<size_t>(device_rate / 100);
      const float old_steps = LargestStep(old_alone, cut_frame - near, cut_frame + near);
      const float new_steps = LargestStep(new_alone, 0, new_alone.size());

      Mixer mixer(device_rate);
      mixer.StartVoice(GameEffect(cut.old_id));
      std::vector<float> out(2 * cut_frame);
      mixer.Render(out.data(), cut_frame);
      mixer.StartVoice(GameEffect(cut.new_id));
      const auto rest = RenderAll(mixer, 64);
      out.insert(out.end(), rest.begin(), rest.end());
      const size_t window_end = cut_frame + mixer.CutFadeFrames() + 2;
      std::vector<float> old_part(out.begin(), out.begin() + 2 * window_end);
      for (size_t i = 2 * cut_frame; i < old_part.size(); ++i) old_part[i] -= new_alone[i - 2 * cut_frame];
      const float hard_cut = std::abs(old_alone[2 * cut_frame]);
      ASSERT_GT(hard_cut, 2 * old_steps) << "a cut point where stopping dead would click";
      EXPECT_LT(LargestStep(old_part, cut_frame - 1, window_end), old_steps);
      EXPECT_LT(LargestStep(out, cut_frame - 1, window_end), old_steps + new_steps);
    }
  }
}

TEST(Mixer, EmptyOrUnusableVoiceSilencesTheOldOneWithoutAClick) {
  Wave no_rate = Constant(0, 100, 0.5f);
  Wave bad_channels = Constant(8000, 100, 0.5f);
  bad_channels.channels = 3;
  for (const Wave& wave : {Wave{}, no_rate, bad_channels, Constant(8000, 0, 0.5f)}) {
    Mixer mixer(48000);
    mixer.StartVoice(Constant(48000, 8000, 0.5f));
    mixer.StartVoice(wave);  // also silences what played before, after its short fade
    EXPECT_FALSE(mixer.VoiceActive());
    std::vector<float> out(2 * 1024, 1.0f);
    mixer.Render(out.data(), 1024);
    EXPECT_EQ(NonSilentFrames(out), mixer.CutFadeFrames());
    for (size_t k = 1; k < 1024; ++k) ASSERT_LE(out[2 * k], out[2 * (k - 1)]) << k;
  }
}

TEST(Mixer, AppliesGainsAndBendsPeaksBelowFullScale) {
  struct Case {
    float music, music_gain, effect, effect_gain, expected;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0.0f, 0.5f, 0.25f},    // music alone, scaled
      {0.0f, 0.5f, 0.5f, 0.8f, 0.4f},     // effect alone, scaled
      {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},     // both add
      {0.45f, 1.0f, 0.44f, 1.0f, 0.89f},  // up to the knee, untouched
      {-0.6f, 1.0f, -0.29f, 1.0f, -0.89f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.music << "*" << c.music_gain << " + " << c.effect << "*" << c.effect_gain);
    Mixer mixer(48000);
    mixer.SetMusicSource([&](float* stereo, size_t frames) {
      std::fill(stereo, stereo + 2 * frames, c.music);
      return frames;
    });
    mixer.SetMusicGain(c.music_gain);
    mixer.SetEffectGain(c.effect_gain);
    mixer.StartVoice(Constant(48000, 48000, c.effect));
    std::vector<float> out(2 * 8);
    mixer.Render(out.data(), 8);
    for (float s : out) ASSERT_FLOAT_EQ(s, c.expected);
  }
  // Above the knee the curve keeps rising but never reaches full scale within any sum the
  // game's sounds can make (each peaks near -3 dBFS), and never jumps.
  float last = SoftLimit(kSoftKnee);
  for (float x = kSoftKnee; x <= 1.5f; x += 0.001f) {
    const float y = SoftLimit(x);
    ASSERT_GE(y, last) << x;
    ASSERT_LT(y, 1.0f) << x;
    ASSERT_LE(y - last, 0.0011f) << x;
    ASSERT_FLOAT_EQ(SoftLimit(-x), -y);
    last = y;
  }
  EXPECT_GT(SoftLimit(1.0f), 0.95f) << "a full-scale sum stays loud";
  EXPECT_LE(SoftLimit(5.0f), 1.0f);
}

// A source that runs dry part-way (a module played without loop reaching its end)
// leaves silence, not the stale contents of the block.
TEST(Mixer, ShortMusicBlockEndsInSilence) {
  Mixer mixer(48000);
  mixer.SetMusicGain(1.0f);
  mixer.SetMusicSource([](float* stereo, size_t frames) {
    std::fill(stereo, stereo + frames, 0.5f);  // half the frames
    return frames / 2;
  });
  std::vector<float> out(2 * 100, 0.9f);
  mixer.Render(out.data(), 100);
  EXPECT_EQ(NonSilentFrames(out), 50u);
  EXPECT_FLOAT_EQ(out[98], 0.5f);
  EXPECT_EQ(out[100], 0.0f);
}

}  // namespace
}  // namespace pelbo
