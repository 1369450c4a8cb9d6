/*
 * Keeps each music module's bytes in the program and hands the page only play, stop, gain and
 * heard-or-held calls. LoadModule reads a file into modules_ under a fresh handle. PlayModule
 * sends that module's bytes to the page and returns a new playback number, so StopModule with an
 * older number does nothing. playing_module_ lets FreeModule stop the playback of the module it
 * erases. Once Close has run, closed_ makes every call return at once or give 0.
 */
#include "platform/web/web_music.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/web/page_calls.h"

namespace pelbo {

namespace {

// Reads a whole file of 1 .. max bytes from the page's file system (the page put the
// module there before the game started); anything else gives an empty result.
std::vector<uint8_t> ReadModuleFile(const std::string& path, size_t max_bytes) {
  // Opening at the end (ate) lets tellg give the file's size; seekg(0) goes back before the read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  // An empty file, a failed tellg (-1) or a size above max_bytes all give the empty vector, which
  // LoadModule takes as a failed load.
  if (size <= 0 || static_cast<uint64_t>(size) > max_bytes) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
  return bytes;
}

}  // namespace

void WebMusic::StartBackgroundPlay(int) {
  if (!closed_) music_set_heard(1);
}

int32_t WebMusic::LoadModule(const std::string& path) {
  // Handles count up from 1 and are never reused, so the first load gives 1. Once INT32_MAX is
  // reached no handle is left, and the load fails with 0.
  if (closed_ || last_module_ == INT32_MAX) return 0;
  std::vector<uint8_t> bytes = ReadModuleFile(path, kMaxModuleBytes);
  if (bytes.empty()) return 0;
  modules_[++last_module_] = std::move(bytes);
  return last_module_;
}

void WebMusic::SetAmplification(int percent) {
  // The percentage is clamped to 0..1000 and then turned into a factor: 250 gives gain 2.5, -5
  // gives 0, and 5000 gives 10.
  if (!closed_) music_set_gain(std::clamp(percent, 0, 1000) / 100.0);
}

int32_t WebMusic::PlayModule(int32_t module, bool loop) {
  const auto found = modules_.find(module);
  if (closed_ || found == modules_.end() || last_playback_ == INT32_MAX) return 0;
  // One playback at a time: a new one replaces whatever played before.
  music_play(found->second.data(), static_cast<int>(found->second.size()), loop ? 1 : 0);
  playing_module_ = module;
  playback_ = ++last_playback_;
  return playback_;
}

void WebMusic::StopModule(int32_t playback) {
  // Only the current playback number stops the music; 0, or a number a later PlayModule has
  // replaced, is ignored.
  if (closed_ || playback <= 0 || playback != playback_) return;
  Stop();
}

void WebMusic::FreeModule(int32_t module) {
  const auto found = modules_.find(module);
  if (closed_ || found == modules_.end()) return;
  if (playback_ > 0 && playing_module_ == module) Stop();
  modules_.erase(found);
}

void WebMusic::CloseChannels() {
  if (!closed_ && playback_ > 0) Stop();
}

void WebMusic::StopBackgroundPlay() {
  if (!closed_) music_set_heard(0);
}

void WebMusic::Close() {
  if (closed_) return;
  if (playback_ > 0) Stop();
  music_set_heard(0);
  modules_.clear();
  closed_ = true;
}

void WebMusic::Stop() {
  music_stop();
  playing_module_ = 0;
  playback_ = 0;
}

}  // namespace pelbo
