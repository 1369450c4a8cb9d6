#include "platform/sdl/openmpt_music.h"

#include <fcntl.h>
#include <libopenmpt/libopenmpt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace pelbo {

// The libopenmpt entry points the game uses, resolved by name from the loaded library.
struct OpenMptMusic::Api {
  decltype(&openmpt_module_create_from_memory2) create_from_memory2 = nullptr;
  decltype(&openmpt_module_destroy) destroy = nullptr;
  decltype(&openmpt_module_set_repeat_count) set_repeat_count = nullptr;
  decltype(&openmpt_module_set_position_seconds) set_position_seconds = nullptr;
  decltype(&openmpt_module_read_interleaved_float_stereo) read_float_stereo = nullptr;
};

// Holds the device lock for a scope; without a device there is no other thread to keep out.
class OpenMptMusic::DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

namespace {

// libopenmpt's own log and error reports stay quiet: a bad file simply yields no module.
void SilentLog(const char*, void*) {}
int IgnoreError(int, void*) { return OPENMPT_ERROR_FUNC_RESULT_NONE; }

template <typename Fn>
bool Resolve(void* library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
  return fn != nullptr;
}

// Reads a whole regular file of 1 .. max bytes; anything else (missing, a directory, a
// pipe that would block, unreadable, too large, changed while read) gives an empty result.
std::vector<uint8_t> ReadModuleFile(const std::string& path, size_t max_bytes) {
  std::vector<uint8_t> bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<uint64_t>(info.st_size) <= max_bytes) {
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    if (done != bytes.size()) bytes.clear();
  }
  ::close(fd);
  return bytes;
}

}  // namespace

OpenMptMusic::OpenMptMusic(std::string library_name) : library_name_(std::move(library_name)) {}

OpenMptMusic::~OpenMptMusic() { Release(); }

void OpenMptMusic::Startup() {
  if (closed_ || api_ != nullptr) return;
  library_ = SDL_LoadObject(library_name_.c_str());
  if (library_ == nullptr) return;
  auto api = std::make_unique<Api>();
  const bool complete = Resolve(library_, "openmpt_module_create_from_memory2", api->create_from_memory2) &&
                        Resolve(library_, "openmpt_module_destroy", api->destroy) &&
                        Resolve(library_, "openmpt_module_set_repeat_count", api->set_repeat_count) &&
                        Resolve(library_, "openmpt_module_set_position_seconds", api->set_position_seconds) &&
                        Resolve(library_, "openmpt_module_read_interleaved_float_stereo", api->read_float_stereo);
  if (!complete) {
    SDL_UnloadObject(library_);
    library_ = nullptr;
    return;
  }
  api_ = std::move(api);
}

void OpenMptMusic::StartBackgroundPlay(int) {
  if (api_ == nullptr) return;
  {
    DeviceLock lock(device_);
    background_ = true;
  }
  if (may_play_) may_play_();
}

int32_t OpenMptMusic::LoadModule(const std::string& path) {
  if (api_ == nullptr) return 0;
  const std::vector<uint8_t> bytes = ReadModuleFile(path, kMaxModuleBytes);
  if (bytes.empty()) return 0;
  // A fresh module object is ours alone until it is played: no lock needed to create it.
  openmpt_module* module = api_->create_from_memory2(bytes.data(), bytes.size(), SilentLog, nullptr, IgnoreError,
                                                     nullptr, nullptr, nullptr, nullptr);
  if (module == nullptr) return 0;
  if (last_module_ == INT32_MAX) {  // out of fresh handles; never reached in a game's life
    api_->destroy(module);
    return 0;
  }
  modules_[++last_module_] = module;
  return last_module_;
}

void OpenMptMusic::SetAmplification(int percent) {
  if (api_ == nullptr) return;
  DeviceLock lock(device_);
  gain_ = static_cast<float>(std::clamp(percent, 0, 1000)) / 100.0f;
}

int32_t OpenMptMusic::PlayModule(int32_t module, bool loop) {
  const auto found = modules_.find(module);
  if (api_ == nullptr || found == modules_.end() || last_playback_ == INT32_MAX) return 0;
  {
    DeviceLock lock(device_);
    // One playback at a time: a new one replaces whatever played before.
    api_->set_repeat_count(found->second, loop ? -1 : 0);
    api_->set_position_seconds(found->second, 0.0);
    playing_ = found->second;
    playback_ = ++last_playback_;
  }
  if (may_play_) may_play_();
  return playback_;
}

void OpenMptMusic::StopModule(int32_t playback) {
  if (api_ == nullptr || playback <= 0 || playback != playback_) return;
  DeviceLock lock(device_);
  StopLocked();
}

void OpenMptMusic::FreeModule(int32_t module) {
  const auto found = modules_.find(module);
  if (api_ == nullptr || found == modules_.end()) return;
  {
    DeviceLock lock(device_);
    if (playing_ == found->second) StopLocked();
  }
  // Stopped, the module is no longer reachable from the callback.
  api_->destroy(found->second);
  modules_.erase(found);
}

void OpenMptMusic::CloseChannels() {
  if (api_ == nullptr) return;
  DeviceLock lock(device_);
  StopLocked();
}

void OpenMptMusic::StopBackgroundPlay() {
  if (api_ == nullptr) return;
  DeviceLock lock(device_);
  background_ = false;
}

void OpenMptMusic::Close() { Release(); }

void OpenMptMusic::Release() {
  closed_ = true;
  if (api_ == nullptr) return;
  {
    DeviceLock lock(device_);
    StopLocked();
    background_ = false;
  }
  for (auto& [handle, module] : modules_) api_->destroy(module);
  modules_.clear();
  api_.reset();
  SDL_UnloadObject(library_);
  library_ = nullptr;
}

void OpenMptMusic::AttachDevice(SDL_AudioDeviceID device, int rate) {
  device_ = device;
  if (rate > 0) rate_ = rate;
}

size_t OpenMptMusic::Render(float* stereo, size_t frames) {
  if (!background_ || playing_ == nullptr) return 0;
  size_t done = 0;
  while (done < frames) {
    const size_t got = api_->read_float_stereo(playing_, rate_, frames - done, stereo + 2 * done);
    if (got == 0) break;  // the end of a module played without loop
    done += got;
  }
  if (gain_ != 1.0f) {
    for (size_t i = 0; i < 2 * done; ++i) stereo[i] *= gain_;
  }
  return done;
}

void OpenMptMusic::StopLocked() {
  playing_ = nullptr;
  playback_ = 0;
}

}  // namespace pelbo
