#pragma once
// The game's music library in a web page: libopenmpt compiled to WebAssembly (chiptune3)
// renders the module in an audio worklet. The handles and their rules live here, as on
// the desktop; the page only hears "play these bytes", "stop", the gain and the pause.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/music_library.h"

namespace pelbo {

class WebMusic : public MusicLibrary {
 public:
  // Files larger than this are not music for this game.
  static constexpr size_t kMaxModuleBytes = 64u << 20;

  // Startup has nothing to do (the page loads the player on the
  // first key or click, as browsers allow sound only then); StartBackgroundPlay and
  // StopBackgroundPlay let the module be heard or hold it; CloseChannels stops the
  // playback; Close forgets every module, after which every call does nothing.
  void Startup() override {}
  void StartBackgroundPlay(int poll_rate) override;
  int32_t LoadModule(const std::string& path) override;
  void SetAmplification(int percent) override;
  int32_t PlayModule(int32_t module, bool loop) override;
  void StopModule(int32_t playback) override;
  void FreeModule(int32_t module) override;
  void CloseChannels() override;
  void StopBackgroundPlay() override;
  void Close() override;

 private:
  void Stop();

  bool closed_ = false;
  std::map<int32_t, std::vector<uint8_t>> modules_;
  int32_t last_module_ = 0;
  int32_t last_playback_ = 0;
  int32_t playing_module_ = 0;
  int32_t playback_ = 0;
};

}  // namespace pelbo
