#pragma once
// The SDL audio device: float stereo, one callback that runs the mixer (music from
// libopenmpt plus one effect voice). Without a device the game runs on silent.
#include <SDL.h>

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

  // Frames the callback has produced since Open: a clock for tests of the device output.
  uint64_t FramesRendered();

 private:
  static void SDLCALL Callback(void* user, Uint8* stream, int length);

  OpenMptMusic music_;
  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  uint64_t frames_rendered_ = 0;
  void* alsa_ = nullptr;  // libasound, held only to keep its error output quiet
};

}  // namespace pelbo
