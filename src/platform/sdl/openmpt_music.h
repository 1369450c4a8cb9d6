#pragma once
// The game's music library on libopenmpt, which is loaded at run time by name: where it
// is missing the game runs on without music. One module plays at a time, rendered by the
// audio callback through Render().
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/music_library.h"

struct openmpt_module;

namespace pelbo {

class OpenMptMusic : public MusicLibrary {
 public:
  // Files larger than this are not music for this game; refusing them keeps a wrong
  // path from eating memory.
  static constexpr size_t kMaxModuleBytes = 64u << 20;

  explicit OpenMptMusic(std::string library_name = "libopenmpt.so.0");
  ~OpenMptMusic() override;
  OpenMptMusic(const OpenMptMusic&) = delete;
  OpenMptMusic& operator=(const OpenMptMusic&) = delete;

  // Startup loads libopenmpt (libopenmpt mixes every channel of a module itself, so there
  // are no channels to open); StartBackgroundPlay lets the audio callback
  // hear the playing module and StopBackgroundPlay silences it; CloseChannels stops the
  // playback; Close frees every module and unloads the library, after which every call
  // does nothing.
  void Startup() override;
  void StartBackgroundPlay(int poll_rate) override;
  int32_t LoadModule(const std::string& path) override;
  void SetAmplification(int percent) override;
  int32_t PlayModule(int32_t module, bool loop) override;
  void StopModule(int32_t playback) override;
  void FreeModule(int32_t module) override;
  void CloseChannels() override;
  void StopBackgroundPlay() override;
  void Close() override;

  // The device whose lock guards the module objects (0 for none) and its rate. Only while
  // that device's callback is not running: before it is unpaused or after it is closed.
  void AttachDevice(SDL_AudioDeviceID device, int rate);
  bool LibraryLoaded() const { return api_ != nullptr; }
  // Runs after every change that may make the music heard again: a resting device must
  // wake up for it.
  void OnMayPlay(std::function<void()> wake) { may_play_ = std::move(wake); }
  // True while a module plays into the mix; read under the device lock.
  bool Sounding() const { return playing_ != nullptr && background_; }

  // Called by the audio callback with the device lock held (or, without a device, from
  // the only thread): renders up to `frames` stereo frames of the playing module at the
  // device rate and returns how many it wrote.
  size_t Render(float* stereo, size_t frames);

 private:
  // Frees every module and unloads the library; the destructor and Close share it.
  void Release();
  struct Api;
  class DeviceLock;

  void StopLocked();

  std::string library_name_;
  void* library_ = nullptr;
  std::unique_ptr<Api> api_;
  bool closed_ = false;

  std::map<int32_t, openmpt_module*> modules_;
  int32_t last_module_ = 0;
  int32_t last_playback_ = 0;

  // Shared with the audio callback: changed only under the device lock.
  openmpt_module* playing_ = nullptr;
  int32_t playback_ = 0;
  bool background_ = false;
  float gain_ = 1.0f;

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 48000;
  std::function<void()> may_play_;
};

}  // namespace pelbo
