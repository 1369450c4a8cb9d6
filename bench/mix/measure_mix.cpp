// Measures the game's mix on its real audio path: the SDL device (its "disk" driver writes
// the mixed output to a file), libopenmpt playing the module at the game's amplification,
// and the game's own effects through the same mixer. Prints the music's loudness, how far
// the effects stand out of it, peaks and clipped samples.
//   usage: measure_mix MODULE [MUSIC_SECONDS]
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/wave_resources.h"
#include "audio/effects.h"
#include "loudness.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/wave.h"

namespace {

using namespace pelbo;
using namespace pelbo::mix;

constexpr int kGameAmplification = 90;  // as the game sets it when the music starts
// One device buffer; FindOnset searches four of them after each call.
constexpr size_t kBlock = SdlAudioOutput::kBufferFrames;

// Polls every millisecond; the count is absolute since the device opened, not relative to the
// call.
void WaitUntil(SdlAudioOutput& audio, uint64_t frames) {
  while (audio.FramesRendered() < frames) SDL_Delay(1);
}

struct Hit {
  int id;
  // The capture cannot hold the effect before this frame, though buffering puts it somewhat later.
  uint64_t called;  // frames rendered when the effect was started
};

// Starts each effect in turn, `gap` seconds apart.
std::vector<Hit> PlayHits(SdlAudioOutput& audio, const std::vector<int>& ids, double gap) {
  std::vector<Hit> hits;
  for (int id : ids) {
    const uint64_t at = audio.FramesRendered();
    audio.PlayWave(FindWave(id));
    hits.push_back({id, at});
    // Paces by rendered frames, not wall time: a gap of 1.5 s waits 72000 frames after the start.
    WaitUntil(audio, at + static_cast<uint64_t>(gap * kMeterRate));
  }
  return hits;
}

size_t EffectFrames(int id) {
  Wave wave;
  ParseWave(FindWave(id), wave);
  // Converts the effect's length to the meter rate: 11025 frames at 22050 Hz become 24000 frames.
  return static_cast<size_t>(static_cast<double>(wave.Frames()) * kMeterRate / wave.sample_rate);
}

// The effect's start in the capture: the loudest stretch of its length shortly after the call.
size_t FindOnset(const std::vector<double>& power, const Hit& hit, size_t length) {
  size_t best = hit.called;
  double best_sum = -1;
  // Slides a window of the effect's length in 16-frame steps; the strict comparison keeps the
  // earliest of equal sums.
  for (size_t at = hit.called; at < hit.called + 4 * kBlock; at += 16) {
    double sum = 0;
    for (size_t k = at; k < at + length && k < power.size(); ++k) sum += power[k];
    if (sum > best_sum) best_sum = sum, best = at;
  }
  return best;
}

double Peak(const std::vector<float>& s, size_t first, size_t last) {
  double peak = 0;
  // Frames map to interleaved indices 2*first..2*last, clamped to the capture; an empty stretch
  // gives 0.
  for (size_t i = 2 * first; i < std::min(2 * last, s.size()); ++i) peak = std::max(peak, double{std::fabs(s[i])});
  return peak;
}

// The 1e-12 keeps silence finite at -240 dB.
double Db(double amplitude) { return 20 * std::log10(amplitude + 1e-12); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: measure_mix MODULE [MUSIC_SECONDS]\n");
    return 2;
  }
  const std::string module_path = argv[1];
  const double music_seconds = argc > 2 ? std::atof(argv[2]) : 120.0;
  // The process id in the name keeps concurrent runs from sharing one capture file.
  const auto capture = std::filesystem::temp_directory_path() / ("pelbo_mix_" + std::to_string(getpid()) + ".raw");
  // These must be set before the device opens, since SDL reads them when it picks the driver.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);

  std::vector<Hit> over_music, alone;
  {
    // The block ends the output before the capture file is read back.
    SdlAudioOutput audio;
    // Every measurement below assumes 48000 frames a second, so any other device rate is refused.
    if (!audio.Open() || audio.DeviceRate() != kMeterRate) {
      std::fprintf(stderr, "measure_mix: no 48 kHz disk audio device: %s\n", SDL_GetError());
      return 1;
    }
    MusicLibrary& music = audio.Music();
    music.Startup();
    music.StartBackgroundPlay(100);
    const int32_t module = music.LoadModule(module_path);
    // A zero or negative handle means the module did not load.
    if (module <= 0) {
      std::fprintf(stderr, "measure_mix: cannot load %s\n", module_path.c_str());
      return 1;
    }
    music.SetAmplification(kGameAmplification);
    const int32_t playback = music.PlayModule(module, true);
    // The music plays alone up to this frame count; every later stretch is measured relative to
    // it.
    WaitUntil(audio, static_cast<uint64_t>(music_seconds * kMeterRate));
    // 12 knocks, 12 refusals and 3 line clears at 1.5 s spacing take 40.5 s over the music.
    std::vector<int> ids(12, kEffectPlaced);
    ids.insert(ids.end(), 12, kEffectRefused);
    ids.insert(ids.end(), 3, kEffectLineCleared);
    over_music = PlayHits(audio, ids, 1.5);
    music.StopModule(playback);
    // One second of silence so the music's tail does not reach the effects played alone.
    WaitUntil(audio, audio.FramesRendered() + kMeterRate);
    alone = PlayHits(audio, {kEffectPlaced, kEffectRefused, kEffectLineCleared}, 2.0);
    audio.Close();
    music.FreeModule(module);
    music.Close();
  }

  std::vector<float> s;
  {
    std::ifstream in(capture, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    s.resize(bytes.size() / sizeof(float));
    // The bytes are taken as native floats in the device's interleaved order; a partial float at
    // the end is dropped.
    std::memcpy(s.data(), bytes.data(), s.size() * sizeof(float));
  }
  std::filesystem::remove(capture);
  const auto power = KWeightedPower(s);
  const size_t frames = s.size() / 2;

  // Music alone: from the end of the first second to the first effect.
  const size_t m0 = kMeterRate, m1 = over_music.front().called;
  std::printf("music alone, %.1f s:\n", static_cast<double>(m1 - m0) / kMeterRate);
  std::printf("  integrated loudness   %6.1f LUFS\n", IntegratedLoudness(power, m0, m1));
  const Range short_term = WindowedLoudness(power, m0, m1, 3 * kMeterRate);
  std::printf("  short-term (3 s)      %6.1f .. %.1f LUFS\n", short_term.lowest, short_term.highest);
  std::printf("  sample peak           %6.1f dBFS\n", Db(Peak(s, m0, m1)));
  const double music_lufs = IntegratedLoudness(power, m0, m1);

  std::printf("effects alone (no music):\n");
  // Indexed by effect id minus 100, which the summary lines further down read back.
  double event[200] = {};
  for (const Hit& hit : alone) {
    const size_t length = EffectFrames(hit.id), onset = FindOnset(power, hit, length);
    event[hit.id - 100] = Loudness(power, onset, onset + length);
    // The momentary range spans 200 ms either side of the effect, clamped at the capture's start.
    const Range momentary = WindowedLoudness(power, onset > kMeterRate / 5 ? onset - kMeterRate / 5 : 0,
                                             onset + length + kMeterRate / 5, kMeterRate * 4 / 10);
    double band_best = -1e9, centre_best = 0;
    for (double centre : kOctaves) {
      const double level = BandLevel(s, centre, onset, onset + length);
      if (level > band_best) band_best = level, centre_best = centre;
    }
    // The music's level in the very octave where the effect is loudest, over the music-alone
    // stretch.
    const double music_band = BandLevel(s, centre_best, m0, m1);
    std::printf(
        "  %d: over its %4.0f ms %6.1f LUFS, momentary max %6.1f LUFS, peak %6.1f dBFS; "
        "loudest octave %4.0f Hz at %5.1f dB, music there %5.1f dB\n",
        hit.id, 1000.0 * length / kMeterRate, event[hit.id - 100], momentary.highest,
        Db(Peak(s, onset, onset + length)), centre_best, band_best, music_band);
  }
  // Where the ear finds an effect over the tune: its level against the music's, octave by octave.
  std::printf("effects against the music, per octave (dB; + is above the music):\n       ");
  for (double centre : kOctaves) std::printf(" %6.0f", centre);
  std::printf("\n");
  for (const Hit& hit : alone) {
    const size_t length = EffectFrames(hit.id), onset = FindOnset(power, hit, length);
    std::printf("  %d: ", hit.id);
    for (double centre : kOctaves) {
      // Positive means the effect stands above the music in that octave.
      std::printf(" %+6.1f", BandLevel(s, centre, onset, onset + length) - BandLevel(s, centre, m0, m1));
    }
    std::printf("\n");
  }
  std::printf("  knock over music      %+6.1f LU (knock over its length against the music's integrated)\n",
              event[1] - music_lufs);
  std::printf("  refusal over knock    %+6.1f LU\n", event[2] - event[1]);
  std::printf("  line clear over music %+6.1f LU\n", event[3] - music_lufs);

  // Over the music: how much each hit lifts the mix over the music just before it.
  std::printf("effects over the music (mean rise of the mix at each hit over the 400 ms before):\n");
  for (int id : {kEffectPlaced, kEffectRefused, kEffectLineCleared}) {
    double rise = 0, peak = 0;
    int n = 0;
    for (const Hit& hit : over_music) {
      if (hit.id != id) continue;
      const size_t length = EffectFrames(id), onset = FindOnset(power, hit, length);
      // Compares at most the first 200 ms of the effect, so long effects are not diluted by their
      // tails.
      const size_t probe = std::min<size_t>(length, kMeterRate / 5);
      // The reference is the 400 ms ending 100 ms before the onset, kept clear of the hit itself.
      rise += Loudness(power, onset, onset + probe) - Loudness(power, onset - kMeterRate / 2, onset - kMeterRate / 10);
      peak = std::max(peak, Peak(s, onset, onset + length));
      ++n;
    }
    std::printf("  %d: %+5.1f LU over %d hits, peak %6.1f dBFS\n", id, rise / n, n, Db(peak));
  }

  size_t clipped = 0;
  // Counts samples at or beyond full scale in either direction.
  for (float v : s) clipped += std::fabs(v) >= 1.0f;
  std::printf("whole capture, %.1f s: peak %.2f dBFS, clipped samples %zu\n", static_cast<double>(frames) / kMeterRate,
              Db(Peak(s, 0, frames)), clipped);
  return 0;
}
