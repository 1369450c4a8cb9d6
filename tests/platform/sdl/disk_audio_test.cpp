// The real audio path end to end: SDL's "disk" driver writes the mixed device output to a
// file, far faster than real time, and the test judges that capture by RMS over windows.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "platform/sdl/sdl_audio.h"

namespace pelbo {
namespace {

namespace fs = std::filesystem;

// The capture begins with about one buffer of silence before the first callback, so a
// callback frame count maps to the file only within a few buffers: windows keep clear of
// every boundary by this margin.
constexpr uint64_t kMargin = 4 * SdlAudioOutput::kBufferFrames;
constexpr double kSilent = 1e-6;
constexpr double kAudible = 0.02;

// Waits until the callback has produced `frames` frames in all; false after 20 s.
bool WaitFrames(SdlAudioOutput& audio, uint64_t frames) {
  const uint32_t start = SDL_GetTicks();
  while (audio.FramesRendered() < frames) {
    if (SDL_GetTicks() - start > 20000) return false;
    SDL_Delay(1);
  }
  return true;
}

// A loud 440 Hz square wave, 0.5 s of 16-bit mono at 11025 Hz.
std::vector<uint8_t> LoudEffect() {
  std::vector<uint8_t> data;
  for (int i = 0; i < 11025 / 2; ++i) {
    const int16_t v = (i * 440 * 2 / 11025) % 2 == 0 ? 30000 : -30000;
    data.push_back(static_cast<uint8_t>(v & 0xFF));
    data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
  }
  return test::PcmWave(1, 11025, 16, data);
}

class DiskAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pelbo_disk_audio_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    capture_ = dir_ / "capture.raw";
    module_ = dir_ / "tiny.mod";
    const auto mod = test::TinyModule();
    std::ofstream(module_, std::ios::binary)
        .write(reinterpret_cast<const char*>(mod.data()), static_cast<std::streamsize>(mod.size()));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
    fs::remove_all(dir_);
  }

  std::vector<float> ReadCapture() const {
    std::ifstream in(capture_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  fs::path dir_, capture_, module_;
};

// The first frame after `from` that is not silence.
size_t Onset(const std::vector<float>& stereo, size_t from) {
  for (size_t k = from; k < stereo.size() / 2; ++k) {
    if (stereo[2 * k] != 0.0f || stereo[2 * k + 1] != 0.0f) return k;
  }
  return stereo.size() / 2;
}

TEST_F(DiskAudioTest, MusicStopsRestartsAndCarriesEffects) {
  SdlAudioOutput audio;
  ASSERT_TRUE(audio.Open()) << SDL_GetError();
  const uint64_t rate = static_cast<uint64_t>(audio.DeviceRate());
  ASSERT_EQ(rate, 48000u);
  MusicLibrary& music = audio.Music();
  music.Startup();
  music.StartBackgroundPlay(100);
  const int32_t module = music.LoadModule(module_.string());
  ASSERT_GT(module, 0);
  music.SetAmplification(90);

  ASSERT_TRUE(WaitFrames(audio, kMargin));
  const uint64_t play1 = audio.FramesRendered();
  const int32_t first = music.PlayModule(module, true);
  ASSERT_GT(first, 0);
  const uint64_t play1_done = audio.FramesRendered();
  ASSERT_TRUE(WaitFrames(audio, play1_done + rate));

  const uint64_t stop = audio.FramesRendered();
  music.StopModule(first);
  const uint64_t stop_done = audio.FramesRendered();
  {
    // An unparsable wave plays nothing.
    const std::vector<uint8_t> junk(64, 0x55);
    audio.PlayWave(junk);
  }
  ASSERT_TRUE(WaitFrames(audio, stop_done + rate / 2));

  const uint64_t play2 = audio.FramesRendered();
  ASSERT_GT(music.PlayModule(module, true), 0);
  const uint64_t play2_done = audio.FramesRendered();
  ASSERT_TRUE(WaitFrames(audio, play2_done + rate / 2));

  const uint64_t effect = audio.FramesRendered();
  {
    // The bytes are only lent for the call: wipe and free them straight away.
    std::vector<uint8_t> bytes = LoudEffect();
    audio.PlayWave(bytes);
    std::fill(bytes.begin(), bytes.end(), 0);
  }
  const uint64_t effect_done = audio.FramesRendered();
  ASSERT_TRUE(WaitFrames(audio, effect_done + rate / 2 + kMargin));
  audio.Close();

  const auto capture = ReadCapture();
  ASSERT_GE(capture.size() / 2, effect_done + rate / 2);

  EXPECT_LT(test::Rms(capture, 0, play1), kSilent) << "nothing plays before PlayModule";
  const double music_rms = test::Rms(capture, play1_done + kMargin, stop);
  EXPECT_GT(music_rms, kAudible) << "music audible after PlayModule";
  EXPECT_LT(test::Rms(capture, stop_done + kMargin, play2), kSilent) << "silent after StopModule";
  EXPECT_GT(test::Rms(capture, play2_done + kMargin, effect), kAudible) << "audible after a new PlayModule";

  // The second playback starts where the first did: the same samples from each onset.
  const size_t onset1 = Onset(capture, 0);
  const size_t onset2 = Onset(capture, stop_done + kMargin);
  ASSERT_LT(onset1, play1_done + kMargin);
  ASSERT_LT(onset2, play2_done + kMargin);
  double worst = 0.0;
  for (size_t i = 0; i < 2 * 8192; ++i) {
    worst = std::max(worst, double{std::abs(capture[2 * onset1 + i] - capture[2 * onset2 + i])});
  }
  EXPECT_LT(worst, 1e-4) << "the restarted music does not match its beginning";

  // The effect over the music: louder than the music alone, and gone again when it ends.
  const double with_effect = test::Rms(capture, effect_done + kMargin, effect + rate / 2 - kMargin);
  EXPECT_GT(with_effect, 2.0 * music_rms + 0.1) << "music " << music_rms;
  double peak = 0.0;
  for (size_t i = 2 * (effect_done + kMargin); i < 2 * (effect + rate / 2 - kMargin); ++i) {
    peak = std::max(peak, double{std::abs(capture[i])});
  }
  EXPECT_LT(peak, 1.0) << "a full-scale effect over the music leaves headroom";
  const double after = test::Rms(capture, effect_done + rate / 2 + kMargin, effect_done + rate / 2 + 2 * kMargin);
  EXPECT_GT(after, kAudible);
  EXPECT_LT(after, with_effect / 2) << "the effect ends";

  music.Close();
}

// Hands every rest event on to the device, as the event loop does, for up to `ms`
// milliseconds or until the device rests; returns whether it rests.
bool RestsWithin(SdlAudioOutput& audio, uint32_t ms) {
  const uint32_t start = SDL_GetTicks();
  SDL_Event event;
  while (!audio.Resting() && SDL_GetTicks() - start < ms) {
    if (SDL_WaitEventTimeout(&event, 10) != 0 && event.type == audio.RestEventType()) audio.Rest();
  }
  return audio.Resting();
}

// Silence lets the audio thread sleep; an effect or the music wakes it, and the device
// closes cleanly while it sleeps.
TEST_F(DiskAudioTest, RestsInSilenceAndWakesForSound) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    SdlAudioOutput audio;
    ASSERT_TRUE(audio.Open()) << SDL_GetError();
    ASSERT_NE(audio.RestEventType(), 0u);
    const uint64_t rate = static_cast<uint64_t>(audio.DeviceRate());

    ASSERT_TRUE(RestsWithin(audio, 5000)) << "no rest with nothing to play";
    const uint64_t rested = audio.FramesRendered();
    SDL_Delay(200);  // far more than the disk driver needs for a buffer
    EXPECT_EQ(audio.FramesRendered(), rested) << "the callback ran while resting";

    const uint64_t effect = audio.FramesRendered();
    audio.PlayWave(LoudEffect());
    EXPECT_FALSE(audio.Resting());
    ASSERT_TRUE(WaitFrames(audio, effect + rate / 2 + kMargin));
    ASSERT_TRUE(RestsWithin(audio, 5000)) << "no rest once the effect ended";

    MusicLibrary& music = audio.Music();
    music.Startup();
    music.StartBackgroundPlay(100);
    const int32_t module = music.LoadModule(module_.string());
    ASSERT_GT(module, 0);
    const uint64_t play = audio.FramesRendered();
    const int32_t playback = music.PlayModule(module, true);
    ASSERT_GT(playback, 0);
    EXPECT_FALSE(audio.Resting());
    ASSERT_TRUE(WaitFrames(audio, play + rate / 2 + kMargin));
    // A rest event posted before the music started is stale: the device keeps running.
    SDL_Event stale{};
    stale.type = audio.RestEventType();
    SDL_PushEvent(&stale);
    EXPECT_FALSE(RestsWithin(audio, 300)) << "rested with the music playing";
    const uint64_t stop = audio.FramesRendered();
    music.StopModule(playback);
    ASSERT_TRUE(RestsWithin(audio, 5000)) << "no rest once the music stopped";
    audio.Close();  // returns although the audio thread sleeps
    music.Close();

    const auto capture = ReadCapture();
    ASSERT_GE(capture.size() / 2, stop);
    EXPECT_LT(test::Rms(capture, 0, effect), kSilent);
    EXPECT_GT(test::Rms(capture, effect + kMargin, effect + rate / 4), kAudible) << "the effect after a rest";
    EXPECT_GT(test::Rms(capture, play + kMargin, stop - kMargin), kAudible) << "the music after a rest";
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Without a device the game runs on: Open says so, sounds are dropped and the music
// library still loads and hands out handles; nothing is heard.
TEST_F(DiskAudioTest, WithoutADeviceEverythingElseStillWorks) {
  setenv("SDL_AUDIODRIVER", "pelbo-no-such-driver", 1);
  SdlAudioOutput audio;
  EXPECT_FALSE(audio.Open());
  EXPECT_FALSE(audio.IsOpen());
  audio.PlayWave(LoudEffect());
  EXPECT_EQ(audio.FramesRendered(), 0u);
  MusicLibrary& music = audio.Music();
  music.Startup();
  music.StartBackgroundPlay(100);
  const int32_t module = music.LoadModule(module_.string());
  EXPECT_GT(module, 0);
  const int32_t playback = music.PlayModule(module, true);
  EXPECT_GT(playback, 0);
  music.StopModule(playback);
  music.FreeModule(module);
  music.Close();
  audio.Close();
  EXPECT_FALSE(fs::exists(capture_));
}

}  // namespace
}  // namespace pelbo
