#pragma once
// The mix the audio device's callback runs: the music, if any, plus one sound-effect
// voice resampled to the device rate. Pure arithmetic, no device: tests drive it directly.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/sdl/wave.h"

namespace pelbo {

// Writes up to `frames` interleaved stereo frames of music and returns how many it wrote;
// the rest of the block is silence.
using MusicSource = std::function<size_t(float* stereo, size_t frames)>;

// Headroom: a full-scale effect over loud music peaks near 1 instead of clipping hard.
inline constexpr float kDefaultMusicGain = 0.5f;
inline constexpr float kDefaultEffectGain = 0.5f;

class Mixer {
 public:
  explicit Mixer(int device_rate);

  int DeviceRate() const { return device_rate_; }
  // Only between blocks. Stops the voice (the rate changes when the device opens, before
  // any sound plays).
  void SetDeviceRate(int device_rate);

  void SetMusicSource(MusicSource source) { music_ = std::move(source); }
  void SetMusicGain(float gain) { music_gain_ = gain; }
  void SetEffectGain(float gain) { effect_gain_ = gain; }
  float MusicGain() const { return music_gain_; }
  float EffectGain() const { return effect_gain_; }

  // Starts `wave` from its beginning in place of the voice playing now, which stops at
  // once. Returns the previous voice's samples so that the caller frees them outside
  // the device lock. A wave without frames, or without a usable rate, silences the voice.
  Wave StartVoice(Wave wave);
  bool VoiceActive() const;

  // Renders `frames` interleaved stereo frames, each sample clamped to [-1, 1].
  void Render(float* out, size_t frames);

 private:
  void AddVoice(float* out, size_t frames);

  int device_rate_;
  MusicSource music_;
  float music_gain_ = kDefaultMusicGain;
  float effect_gain_ = kDefaultEffectGain;

  Wave voice_;
  // The voice's source position as a whole frame plus remainder / device rate, stepped
  // exactly (no floating drift): output frame k reads source position k * rate / device rate.
  size_t voice_index_ = 0;
  uint64_t voice_remainder_ = 0;
};

}  // namespace pelbo
