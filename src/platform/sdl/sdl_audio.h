#pragma once
// The SDL audio device: float stereo, one callback that runs the mixer (music from
// libopenmpt plus one effect voice). Without a device the game runs on silent.
//
// SDL keeps running the callback, paused or not, every buffer. When the mix falls silent
// with nothing left to play, the callback posts RestEventType() once; the event loop then
// calls Rest(), which holds the device lock so that SDL's audio thread sleeps on it until
// the next effect or music wakes it. A quiet game then costs no CPU at all.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <span>

#include "core/music_library.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/openmpt_music.h"

namespace pelbo {

class SdlAudioOutput {
 public:
  static constexpr int kPreferredRate = 48000;
  // About 21 ms at 48 kHz: short enough that an effect follows its click closely.
  static constexpr int kBufferFrames = 1024;

  SdlAudioOutput();
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device and starts the callback. False when there is no usable
  // device; everything else keeps working then, only silently.
  bool Open();
  // Stops the callback and closes the device; the music library stays usable.
  void Close();
  bool IsOpen() const { return device_ != 0; }
  int DeviceRate() const { return mixer_.DeviceRate(); }

  // Starts a whole WAVE file in place of the effect playing now. The bytes need not stay
  // valid after the call. A wave that does not parse plays nothing (and leaves the
  // effect playing now alone).
  void PlayWave(std::span<const uint8_t> wave);

  MusicLibrary& Music() { return music_; }

  // The event the callback posts when the output has fallen silent (0 without a device).
  uint32_t RestEventType() const { return rest_event_; }
  // On the thread that plays sounds, on RestEventType(): stops the callback while nothing
  // plays (it checks that, under the lock). Playing a wave or music wakes the device.
  void Rest();
  bool Resting() const { return resting_; }

  // Frames the callback has produced since Open: a clock for tests of the device output.
  uint64_t FramesRendered();

 private:
  static void SDLCALL Callback(void* user, Uint8* stream, int length);
  void Wake();

  OpenMptMusic music_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  uint64_t frames_rendered_ = 0;
  uint32_t rest_event_ = 0;
  bool resting_ = false;  // the device lock is held to keep the callback asleep
  // Set by the callback once it has posted the rest event, cleared when it wakes: one
  // event per silence.
  std::atomic<bool> rest_posted_{false};
  void* alsa_ = nullptr;  // libasound, held only to keep its error output quiet
};

}  // namespace pelbo
