#pragma once
// The music library as the game sees it: a small set of operations with integer handles.
// A handle greater than 0 is valid; 0 means "none" (nothing loaded, nothing playing).
#include <cstdint>
#include <string>

namespace pelbo {

class MusicLibrary {
 public:
  virtual ~MusicLibrary() = default;

  virtual void Startup() = 0;
  virtual void StartBackgroundPlay(int poll_rate) = 0;
  // Returns a module handle, > 0 when the module at path was loaded.
  virtual int32_t LoadModule(const std::string& path) = 0;
  virtual void SetAmplification(int percent) = 0;
  // Starts the module from its beginning; returns a playback handle, > 0 when playing.
  virtual int32_t PlayModule(int32_t module, bool loop) = 0;
  virtual void StopModule(int32_t playback) = 0;
  virtual void FreeModule(int32_t module) = 0;
  virtual void CloseChannels() = 0;
  virtual void StopBackgroundPlay() = 0;
  virtual void Close() = 0;
};

}  // namespace pelbo
