// The audio callback's work for one 1024-frame block at 48000 Hz with a voice playing:
// the mix alone (music from a stand-in source, a 22050 Hz effect resampled), and the whole
// block as the game makes it while a line clears (its own module rendered by libopenmpt,
// its line-clearing effect).
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "assets/wave_resources.h"
#include "audio/effects.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/openmpt_music.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/wave.h"

namespace pelbo {
namespace {

constexpr int kRate = SdlAudioOutput::kPreferredRate;
constexpr size_t kBlock = SdlAudioOutput::kBufferFrames;

// Renders blocks with `effect` always playing. Two copies take turns: starting one hands the
// other back, so restarting the voice costs no copy and every block mixes a voice.
void MixBlocks(benchmark::State& state, Mixer& mixer, const Wave& effect) {
  Wave spare = effect;
  mixer.StartVoice(effect);
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    if (!mixer.VoiceActive()) spare = mixer.StartVoice(std::move(spare));
    mixer.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBlock));
}

Wave LongEffect() {
  Wave wave;
  wave.sample_rate = 22050;
  wave.channels = 1;
  wave.samples.resize(27910);
  for (size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = std::sin(static_cast<float>(i) * 0.05f) * 0.8f;
  return wave;
}

void BM_MixBlockWithMusicAndVoice(benchmark::State& state) {
  Mixer mixer(kRate);
  // Stands in for the module: the cost of rendering it is the next benchmark's.
  std::vector<float> tune(2 * kBlock);
  for (size_t i = 0; i < tune.size(); ++i) tune[i] = std::sin(static_cast<float>(i) * 0.01f) * 0.7f;
  mixer.SetMusicSource([&](float* stereo, size_t frames) {
    std::copy(tune.begin(), tune.begin() + static_cast<std::ptrdiff_t>(2 * frames), stereo);
    return frames;
  });
  MixBlocks(state, mixer, LongEffect());
}
BENCHMARK(BM_MixBlockWithMusicAndVoice);

void BM_AudioBlockWithMusicAndVoice(benchmark::State& state) {
  OpenMptMusic music;
  music.Startup();
  const int32_t module = music.LoadModule(PELBO_MUSIC_FILE);
  Wave effect;
  if (!music.LibraryLoaded() || module == 0 || !ParseWave(FindWave(kEffectLineCleared), effect)) {
    state.SkipWithError("libopenmpt, the music module or the line-clearing effect is missing");
    return;
  }
  // No device: the renderer runs on this thread, at the rate the game asks of the device.
  music.AttachDevice(0, kRate);
  music.SetAmplification(90);
  music.PlayModule(module, true);
  music.StartBackgroundPlay(100);
  Mixer mixer(kRate);
  mixer.SetMusicSource([&music](float* stereo, size_t frames) { return music.Render(stereo, frames); });
  MixBlocks(state, mixer, effect);
  music.Close();
}
BENCHMARK(BM_AudioBlockWithMusicAndVoice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelbo
