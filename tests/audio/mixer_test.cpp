#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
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
// click (663 frames at 5500 Hz) is 5787 device frames at 48000 Hz.
TEST(Mixer, ResampledVoiceKeepsItsDuration) {
  struct Case {
    int rate;
    size_t frames;
    int device_rate;
    size_t expected;  // ceil(frames * device_rate / rate)
  };
  for (const Case c : {Case{5500, 663, 48000, 5787}, Case{8402, 1658, 48000, 9473}, Case{22050, 27910, 48000, 60757},
                       Case{48000, 1000, 48000, 1000}, Case{96000, 1001, 48000, 501},
                       Case{5500, 663, 44100, 5317}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " Hz -> " << c.device_rate << " Hz");
    Mixer mixer(c.device_rate);
    mixer.StartVoice(Constant(c.rate, c.frames, 0.5f));
    const auto out = RenderAll(mixer);
    EXPECT_EQ(NonSilentFrames(out), c.expected);
    // The sound is one run from the first frame: no gap, no trailing tail.
    for (size_t k = 0; k < c.expected; ++k) ASSERT_NE(out[2 * k], 0.0f) << "frame " << k;
    EXPECT_FALSE(mixer.VoiceActive());
  }
}

TEST(Mixer, InterpolatesLinearlyAndEndsWithoutAStep) {
  Mixer mixer(48000);
  mixer.SetEffectGain(1.0f);
  Wave wave = Constant(24000, 2, 0.0f);
  wave.samples = {0.0f, 0.8f};
  mixer.StartVoice(wave);
  std::vector<float> out(2 * 6, 1.0f);
  mixer.Render(out.data(), 6);
  const float expected[] = {0.0f, 0.4f, 0.8f, 0.4f, 0.0f, 0.0f};  // glides to zero after the last sample
  for (int k = 0; k < 6; ++k) {
    EXPECT_FLOAT_EQ(out[2 * k], expected[k]) << k;
    EXPECT_FLOAT_EQ(out[2 * k + 1], expected[k]) << k;
  }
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

// A new effect cuts the old one off in the very next frame and starts from its own beginning.
TEST(Mixer, NewVoiceReplacesTheOldOneAtOnce) {
  Mixer mixer(48000);
  mixer.SetEffectGain(1.0f);
  mixer.StartVoice(Constant(22050, 22050, 0.8f));
  std::vector<float> out(2 * 100);
  mixer.Render(out.data(), 100);
  ASSERT_FLOAT_EQ(out[198], 0.8f);

  Wave second = Constant(8000, 80, -0.4f);  // 10 ms
  second.samples[0] = -0.2f;
  const Wave previous = mixer.StartVoice(second);
  EXPECT_EQ(previous.Frames(), 22050u);  // handed back for the caller to free
  const auto rest = RenderAll(mixer, 100);
  EXPECT_FLOAT_EQ(rest[0], -0.2f);  // the second sound's first sample, nothing of the first
  EXPECT_EQ(NonSilentFrames(rest), 480u);
  for (size_t k = 1; k + 6 < 480; ++k) ASSERT_LT(rest[2 * k], -0.2f) << k;

  // The same sound twice in quick succession: the second starts again from its beginning.
  mixer.StartVoice(second);
  mixer.Render(out.data(), 100);
  mixer.StartVoice(second);
  mixer.Render(out.data(), 1);
  EXPECT_FLOAT_EQ(out[0], -0.2f);
}

TEST(Mixer, EmptyOrUnusableVoicePlaysNothing) {
  Wave no_rate = Constant(0, 100, 0.5f);
  Wave bad_channels = Constant(8000, 100, 0.5f);
  bad_channels.channels = 3;
  for (const Wave& wave : {Wave{}, no_rate, bad_channels, Constant(8000, 0, 0.5f)}) {
    Mixer mixer(48000);
    mixer.StartVoice(Constant(8000, 8000, 0.5f));
    mixer.StartVoice(wave);  // also silences what played before
    EXPECT_FALSE(mixer.VoiceActive());
    std::vector<float> out(2 * 64, 1.0f);
    mixer.Render(out.data(), 64);
    EXPECT_EQ(NonSilentFrames(out), 0u);
  }
}

TEST(Mixer, AppliesGainsAndClamps) {
  struct Case {
    float music, music_gain, effect, effect_gain, expected;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0.0f, 0.5f, 0.25f},     // music alone, scaled
      {0.0f, 0.5f, 0.5f, 0.8f, 0.4f},      // effect alone, scaled
      {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},      // both add
      {1.0f, 1.0f, 0.9f, 1.0f, 1.0f},      // clamped above
      {-1.0f, 1.0f, -0.9f, 1.0f, -1.0f},   // clamped below
      {1.0f, kDefaultMusicGain, 1.0f, kDefaultEffectGain, kDefaultMusicGain + kDefaultEffectGain},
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
  // Headroom: full-scale music and a full-scale effect together stay out of the clamp.
  EXPECT_LE(kDefaultMusicGain + kDefaultEffectGain, 1.0f);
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
