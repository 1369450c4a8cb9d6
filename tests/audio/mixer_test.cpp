#include "platform/sdl/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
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

// A new effect starts in the very next frame from its own beginning; the one it cuts off
// fades out under it within a few milliseconds instead of stopping dead.
TEST(Mixer, NewVoiceReplacesTheOldOneWithAShortFade) {
  Mixer mixer(48000);
  mixer.SetEffectGain(1.0f);
  mixer.StartVoice(Constant(22050, 22050, 0.8f));
  std::vector<float> out(2 * 100);
  mixer.Render(out.data(), 100);
  ASSERT_FLOAT_EQ(out[198], 0.8f);

  Wave second = Constant(8000, 80, -0.4f);  // 10 ms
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
  EXPECT_EQ(mixer.StartVoice(second).Frames(), 80u);  // the one that had ended
  mixer.Render(out.data(), 100);
  EXPECT_EQ(mixer.StartVoice(second).Frames(), 22050u);  // faded out long ago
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
    mixer.StartVoice(Constant(8000, 8000, 0.5f));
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
      {0.5f, 0.5f, 0.0f, 0.5f, 0.25f},     // music alone, scaled
      {0.0f, 0.5f, 0.5f, 0.8f, 0.4f},      // effect alone, scaled
      {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},      // both add
      {0.45f, 1.0f, 0.44f, 1.0f, 0.89f},   // up to the knee, untouched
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
