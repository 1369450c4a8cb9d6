#pragma once
// The mix the audio device's callback runs: the music, if any, plus one sound-effect
// voice resampled to the device rate through a band-limited (windowed-sinc) kernel. Pure
// arithmetic, no device: tests drive it directly.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/sdl/sinc_kernel.h"
#include "platform/sdl/wave.h"

namespace pelbo {

// Writes up to `frames` interleaved stereo frames of music and returns how many it wrote;
// the rest of the block is silence.
using MusicSource = std::function<size_t(float* stereo, size_t frames)>;

// Unity for both: the module and the effects are made with their own headroom (peaks near
// -3 dBFS) and balanced against each other where they are made; the game's amplification
// of 90% brings the music to about -17 LUFS.
inline constexpr float kDefaultMusicGain = 1.0f;
inline constexpr float kDefaultEffectGain = 1.0f;

// Above this level the output bends smoothly towards full scale instead of clipping, for
// the rare moment when an effect's peak meets the music's.
inline constexpr float kSoftKnee = 0.89f;  // -1 dBFS

// The output curve: straight up to the knee, then a tanh shoulder that approaches 1.
float SoftLimit(float x);

// An effect cut off by the next one fades out over this long instead of stopping dead,
// which would click.
inline constexpr int kCutFadeMilliseconds = 4;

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

  // Starts `wave` from its beginning in place of the voice playing now. A voice still
  // sounding fades out over CutFadeFrames() under the new one; a voice that had ended is
  // dropped. Returns samples no longer needed (the ended voice, or the one whose fade the
  // new cut replaces) so that the caller frees them outside the device lock: nothing here
  // allocates or frees. A wave without frames, or without a usable rate, silences the
  // voice (with the same fade).
  Wave StartVoice(Wave wave);
  // True while the current voice plays (its fade-out after a cut does not count).
  bool VoiceActive() const;
  size_t CutFadeFrames() const { return fade_frames_; }

  // Renders `frames` interleaved stereo frames, each sample passed through SoftLimit.
  void Render(float* out, size_t frames);
  // True when the last block held no music and no effect sounds or fades: until something
  // new starts, every block will be silence.
  bool Silent() const { return !music_heard_ && !voice_.Active() && !fading_.Active(); }

 private:
  // One effect being played: its samples and its source position as a whole frame plus
  // remainder / device rate, stepped exactly (no floating drift): output frame k reads
  // source position k * rate / device rate, interpolated by the sinc kernel.
  // Resampled, the voice also plays the kernel's reach of silence before and after the
  // wave (`lead` source frames each side, about 5 ms at most): a band-limited sound rings a
  // little before its first sample and after its last, and cutting that off would splash
  // mirror images over the whole band.
  struct Voice {
    Wave wave;
    size_t lead = 0;
    size_t index = 0;  // in the padded source
    uint64_t remainder = 0;
    size_t Length() const { return wave.Frames() + 2 * lead; }
    bool Active() const { return index < Length(); }
  };

  // Adds `voice` to `out` for up to `frames` frames; with `fade_left` set, the voice is
  // scaled down along the cut fade and stops when the fade ends.
  void AddVoice(Voice& voice, float* out, size_t frames, size_t* fade_left);
  float FadeGain(size_t fade_left) const;

  const SincKernel& kernel_ = TheSincKernel();  // made here, never on the audio thread
  int device_rate_;
  MusicSource music_;
  float music_gain_ = kDefaultMusicGain;
  float effect_gain_ = kDefaultEffectGain;
  size_t fade_frames_;

  Voice voice_;
  Voice fading_;
  size_t fade_left_ = 0;      // frames of fade still to play for `fading_`
  bool music_heard_ = false;  // the last block had music in it
};

}  // namespace pelbo
