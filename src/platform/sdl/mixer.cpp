#include "platform/sdl/mixer.h"

#include <algorithm>
#include <utility>

namespace pelbo {

Mixer::Mixer(int device_rate) : device_rate_(device_rate > 0 ? device_rate : 48000) {}

void Mixer::SetDeviceRate(int device_rate) {
  if (device_rate <= 0) return;
  device_rate_ = device_rate;
  voice_ = Wave{};
  voice_index_ = 0;
  voice_remainder_ = 0;
}

Wave Mixer::StartVoice(Wave wave) {
  if (wave.sample_rate <= 0 || (wave.channels != 1 && wave.channels != 2) || wave.Frames() == 0) {
    wave = Wave{};
  }
  std::swap(voice_, wave);
  voice_index_ = 0;
  voice_remainder_ = 0;
  return wave;
}

bool Mixer::VoiceActive() const { return voice_index_ < voice_.Frames(); }

void Mixer::AddVoice(float* out, size_t frames) {
  const size_t length = voice_.Frames();
  const uint64_t device = static_cast<uint64_t>(device_rate_);
  const uint64_t rate = static_cast<uint64_t>(voice_.sample_rate);
  const size_t whole_step = static_cast<size_t>(rate / device);
  const uint64_t part_step = rate % device;
  const float scale = 1.0f / static_cast<float>(device);
  const float* s = voice_.samples.data();
  const bool stereo = voice_.channels == 2;
  size_t index = voice_index_;
  uint64_t remainder = voice_remainder_;
  for (size_t k = 0; k < frames && index < length; ++k) {
    const float frac = static_cast<float>(remainder) * scale;
    // Past the last sample the voice glides to zero, so that its end does not click.
    const bool last = index + 1 == length;
    float left, right;
    if (stereo) {
      const float l0 = s[2 * index], r0 = s[2 * index + 1];
      const float l1 = last ? 0.0f : s[2 * index + 2], r1 = last ? 0.0f : s[2 * index + 3];
      left = l0 + (l1 - l0) * frac;
      right = r0 + (r1 - r0) * frac;
    } else {
      const float v0 = s[index], v1 = last ? 0.0f : s[index + 1];
      left = right = v0 + (v1 - v0) * frac;
    }
    out[2 * k] += left * effect_gain_;
    out[2 * k + 1] += right * effect_gain_;
    index += whole_step;
    remainder += part_step;
    if (remainder >= device) {
      remainder -= device;
      ++index;
    }
  }
  voice_index_ = index;
  voice_remainder_ = remainder;
}

void Mixer::Render(float* out, size_t frames) {
  const size_t samples = 2 * frames;
  size_t music = 0;
  if (music_) music = std::min(music_(out, frames), frames);
  for (size_t i = 0; i < 2 * music; ++i) out[i] *= music_gain_;
  std::fill(out + 2 * music, out + samples, 0.0f);
  AddVoice(out, frames);
  for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace pelbo
