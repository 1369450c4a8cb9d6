// The audio callback's work for one 1024-frame block: music from a source plus the
// line-clearing effect (22050 Hz) resampled to 48000 Hz.
#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/sdl/mixer.h"

namespace {

constexpr size_t kBlock = 1024;

pelbo::Wave LongEffect() {
  pelbo::Wave wave;
  wave.sample_rate = 22050;
  wave.channels = 1;
  wave.samples.resize(27910);
  for (size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = std::sin(static_cast<float>(i) * 0.05f) * 0.8f;
  return wave;
}

void BM_MixBlockWithMusicAndVoice(benchmark::State& state) {
  pelbo::Mixer mixer(48000);
  // Stands in for the module: the cost of rendering it belongs to libopenmpt, not the mix.
  std::vector<float> tune(2 * kBlock);
  for (size_t i = 0; i < tune.size(); ++i) tune[i] = std::sin(static_cast<float>(i) * 0.01f) * 0.7f;
  mixer.SetMusicSource([&](float* stereo, size_t frames) {
    std::copy(tune.begin(), tune.begin() + static_cast<std::ptrdiff_t>(2 * frames), stereo);
    return frames;
  });
  // Two copies of the effect take turns: starting one hands the other back, so restarting
  // the voice costs no copy and every block mixes a voice.
  pelbo::Wave spare = LongEffect();
  mixer.StartVoice(LongEffect());
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    if (!mixer.VoiceActive()) spare = mixer.StartVoice(std::move(spare));
    mixer.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBlock));
}
BENCHMARK(BM_MixBlockWithMusicAndVoice);

}  // namespace
