/*
 * Mixes one block at a time: Render lets the music fill the block, adds the fading voice and then
 * the current voice, and bends every sample through SoftLimit. StartVoice moves voices between the
 * two slots by swapping, handing the displaced wave back to the caller. AddVoice advances a voice
 * with an exact integer whole-plus-remainder step and stores the position back in the Voice, so
 * playback carries on across blocks.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace pelbo {
namespace {

size_t FadeFramesAt(int device_rate) {
  // Fade length in device frames, never below one so FadeGain never divides by zero: 48000 Hz
  // gives 192 frames, and 44100 Hz gives 176 (176.4 truncated).
  return std::max<size_t>(1, static_cast<size_t>(device_rate) * kCutFadeMilliseconds / 1000);
}

}  // namespace

float SoftLimit(float x) {
  const float size = std::fabs(x);
  // Example: 1.0 lies 0.11 above the knee and room is 0.11; tanh(1) is about 0.762, so the output
  // is about 0.89 + 0.084 = 0.974. copysign keeps a negative input negative.
  if (size <= kSoftKnee) return x;
  const float room = 1.0f - kSoftKnee;
  const float bent = kSoftKnee + room * std::tanh((size - kSoftKnee) / room);
  return std::copysign(std::min(bent, 1.0f), x);
}

// A non-positive rate falls back to 48000 before fade_frames_ is derived from it.
Mixer::Mixer(int device_rate)
    : device_rate_(device_rate > 0 ? device_rate : 48000), fade_frames_(FadeFramesAt(device_rate_)) {}

void Mixer::SetDeviceRate(int device_rate) {
  if (device_rate <= 0) return;
  device_rate_ = device_rate;
  fade_frames_ = FadeFramesAt(device_rate_);
  // Both voices and the fade are dropped, since leads and positions worked out for the old rate no
  // longer fit.
  voice_ = Voice{};
  fading_ = Voice{};
  fade_left_ = 0;
}

Wave Mixer::StartVoice(Wave wave) {
  // A wave without frames, without a positive rate or with other than one or two channels becomes
  // an empty voice: inactive at once, yet it still pushes the playing voice into its fade.
  if (wave.sample_rate <= 0 || (wave.channels != 1 && wave.channels != 2) || wave.Frames() == 0) {
    wave = Wave{};
  }
  const bool resampled = wave.sample_rate != device_rate_ && wave.Frames() > 0;
  const double scale = wave.sample_rate > device_rate_ ? static_cast<double>(device_rate_) / wave.sample_rate : 1.0;
  // Only a resampled voice gets lead padding; scale narrows the kernel when the source rate is
  // above the device's, so 96000 on 48000 gives scale 0.5.
  const size_t lead = resampled ? static_cast<size_t>(SincKernel::Reach(scale)) : 0;
  Voice next{std::move(wave), lead, 0, 0};
  std::swap(voice_, next);  // `next` now holds the voice that was playing
  // An ended voice is handed straight back, and the fading slot keeps whatever fade it held.
  if (!next.Active()) return std::move(next.wave);
  // The cut voice takes the fading slot; a fade it interrupts is dropped (already quieter).
  std::swap(fading_, next);
  fade_left_ = fade_frames_;
  return std::move(next.wave);
}

bool Mixer::VoiceActive() const { return voice_.Active(); }

// Raised cosine from 1 (fade_left == fade_frames_) down to 0 (fade_left == 0).
float Mixer::FadeGain(size_t fade_left) const {
  // The first faded frame passes fade_frames_ (x 0, gain 1) and the last passes 1 (gain near 0);
  // with 192 frames, 96 gives x 0.5 and gain 0.5.
  const double x = static_cast<double>(fade_frames_ - fade_left) / static_cast<double>(fade_frames_);
  return static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * x));
}

void Mixer::AddVoice(Voice& voice, float* out, size_t frames, size_t* fade_left) {
  const Wave& wave = voice.wave;
  const size_t length = voice.Length();
  const uint64_t device = static_cast<uint64_t>(device_rate_);
  const uint64_t rate = static_cast<uint64_t>(wave.sample_rate);
  // The source step per output frame is rate / device, split into whole frames and a remainder in
  // device units: 44100 on 48000 gives whole_step 0 and part_step 44100, so index advances 44100
  // times every 48000 output frames.
  const size_t whole_step = static_cast<size_t>(rate / device);
  const uint64_t part_step = rate % device;
  const double to_fraction = 1.0 / static_cast<double>(device);
  // Below the source rate the kernel narrows to the device's own band.
  const double scale = rate > device ? static_cast<double>(device) / static_cast<double>(rate) : 1.0;
  const bool same_rate = rate == device;
  const float* s = wave.samples.data();
  const int channels = wave.channels;
  size_t index = voice.index;
  uint64_t remainder = voice.remainder;
  for (size_t k = 0; k < frames && index < length; ++k) {
    float gain = effect_gain_;
    if (fade_left != nullptr) {
      if (*fade_left == 0) {
        index = length;  // the fade is over: the cut voice is gone
        break;
      }
      gain *= FadeGain((*fade_left)--);
    }
    float left, right;
    if (same_rate) {
      // At the same rate lead is 0, so index is the wave frame itself; a mono wave feeds both
      // sides.
      left = s[index * static_cast<size_t>(channels)];
      right = channels == 2 ? s[2 * index + 1] : left;
    } else {
      // Band-limited: no mirror images of the effect above its own Nyquist frequency.
      const double fraction = static_cast<double>(remainder) * to_fraction;
      left = kernel_.Read(s, wave.Frames(), channels, 0, voice.lead, index, fraction, scale);
      right = channels == 2 ? kernel_.Read(s, wave.Frames(), channels, 1, voice.lead, index, fraction, scale) : left;
    }
    out[2 * k] += left * gain;
    out[2 * k + 1] += right * gain;
    index += whole_step;
    remainder += part_step;
    if (remainder >= device) {
      remainder -= device;
      ++index;
    }
  }
  // Catches a fade that ran out on the block's last frame, where the loop ends before its check,
  // so Active() and Silent() already see the cut voice as gone.
  if (fade_left != nullptr && *fade_left == 0) index = length;
  voice.index = index;
  voice.remainder = remainder;
}

void Mixer::Render(float* out, size_t frames) {
  const size_t samples = 2 * frames;
  size_t music = 0;
  // The music source writes straight into out; its count is clamped to frames so the zero fill
  // below cannot start past the block.
  if (music_) music = std::min(music_(out, frames), frames);
  music_heard_ = music > 0;
  for (size_t i = 0; i < 2 * music; ++i) out[i] *= music_gain_;
  // Frames the music left unwritten are zeroed so the voices add onto silence.
  std::fill(out + 2 * music, out + samples, 0.0f);
  if (fading_.Active()) AddVoice(fading_, out, frames, &fade_left_);
  AddVoice(voice_, out, frames, nullptr);
  // Limiting comes after every source is summed, so only the combined peak is bent.
  for (size_t i = 0; i < samples; ++i) out[i] = SoftLimit(out[i]);
}

}  // namespace pelbo
