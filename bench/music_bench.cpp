// One block of what the audio device asks for while a line clears during play: the game's
// own module rendered by libopenmpt at the device rate, plus the line-clearing effect
// resampled to it, mixed as the callback does.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "audio/effects.h"
#include "audio/mixer.h"
#include "assets/wave_resources.h"
#include "audio/wave.h"
#include "platform/sdl/openmpt_music.h"
#include "platform/sdl/sdl_audio.h"

namespace pelbo {
namespace {

void BM_AudioBlockWithMusicAndVoice(benchmark::State& state) {
  constexpr int kRate = SdlAudioOutput::kPreferredRate;
  constexpr size_t kBlock = SdlAudioOutput::kBufferFrames;
  OpenMptMusic music;
  music.Startup();
  const int32_t module = music.LoadModule(PELBO_MUSIC_FILE);
  if (!music.LibraryLoaded() || module == 0) {
    state.SkipWithError("libopenmpt or the music module is missing");
    return;
  }
  music.AttachDevice(0, kRate);
  music.SetAmplification(90);
  music.PlayModule(module, true);
  music.StartBackgroundPlay(100);

  Mixer mixer(kRate);
  mixer.SetMusicSource([&music](float* stereo, size_t frames) { return music.Render(stereo, frames); });
  Wave effect;
  if (!ParseWave(FindWave(kEffectLineCleared), effect)) {
    state.SkipWithError("the line-clearing effect does not decode");
    return;
  }
  // Two copies take turns, so restarting the voice copies nothing and every block has one.
  Wave spare = effect;
  mixer.StartVoice(std::move(effect));
  std::vector<float> out(2 * kBlock);
  for (auto _ : state) {
    if (!mixer.VoiceActive()) spare = mixer.StartVoice(std::move(spare));
    mixer.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBlock));
  music.Close();
}
BENCHMARK(BM_AudioBlockWithMusicAndVoice)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelbo
