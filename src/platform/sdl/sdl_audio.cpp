#include "platform/sdl/sdl_audio.h"

#include <utility>

#include "platform/sdl/wave.h"

namespace pelbo {
namespace {

// Without a sound card ALSA writes a page of errors to stderr while SDL probes it. The
// game reports nothing, so ALSA's error handler is replaced by a silent one, in the same
// libasound that SDL loads; where libasound is absent there is nothing to silence.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void* QuietAlsa() {
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (alsa == nullptr) return nullptr;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))) {
    set(&SilentAlsaError);
  }
  SDL_ClearError();
  return alsa;
}

}  // namespace

SdlAudioOutput::SdlAudioOutput() : mixer_(kPreferredRate) {
  mixer_.SetMusicSource([this](float* stereo, size_t frames) { return music_.Render(stereo, frames); });
  music_.OnMayPlay([this] { Wake(); });
}

bool SdlAudioOutput::Open() {
  if (device_ != 0) return true;
  // Held until this output goes, so that the silent handler outlives SDL's own load of ALSA.
  if (alsa_ == nullptr) alsa_ = QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kPreferredRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Format and channels stay as asked (SDL converts if it must); only the rate may differ.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The device opens paused: nothing runs the callback until it is unpaused below.
  device_ = device;
  frames_rendered_ = 0;
  if (rest_event_ == 0) {
    const Uint32 type = SDL_RegisterEvents(1);
    // Without an event of its own the device simply never rests.
    if (type != static_cast<Uint32>(-1)) rest_event_ = type;
  }
  rest_posted_ = false;
  mixer_.SetDeviceRate(have.freq);
  music_.AttachDevice(device_, have.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (device_ == 0) return;
  Wake();  // the audio thread must run to see that it is asked to end
  // Returns only when the callback thread has ended; after that nothing else touches the
  // mixer or the modules.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  music_.AttachDevice(0, mixer_.DeviceRate());
  mixer_.StartVoice(Wave{});
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudioOutput::~SdlAudioOutput() {
  Close();
  if (alsa_ != nullptr) SDL_UnloadObject(alsa_);
}

void SdlAudioOutput::PlayWave(std::span<const uint8_t> bytes) {
  if (device_ == 0) return;
  Wave wave;
  if (!ParseWave(bytes, wave)) return;
  SDL_LockAudioDevice(device_);
  // The wave that is let go is freed when this goes out of scope, outside the lock, so the
  // callback never waits for it.
  // cppcheck-suppress unreadVariable ; held only to be freed after the unlock
  const Wave previous = mixer_.StartVoice(std::move(wave));
  SDL_UnlockAudioDevice(device_);
  Wake();
}

void SdlAudioOutput::Rest() {
  if (device_ == 0 || resting_) return;
  SDL_LockAudioDevice(device_);
  // The event may be stale: a sound started since it was posted keeps the device running.
  if (mixer_.Silent() && !music_.Sounding()) {
    resting_ = true;
    return;  // the lock stays held until Wake
  }
  rest_posted_ = false;
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Wake() {
  if (!resting_) return;
  resting_ = false;
  rest_posted_ = false;
  SDL_UnlockAudioDevice(device_);
}

uint64_t SdlAudioOutput::FramesRendered() {
  if (device_ == 0) return 0;
  SDL_LockAudioDevice(device_);
  const uint64_t frames = frames_rendered_;
  SDL_UnlockAudioDevice(device_);
  return frames;
}

void SDLCALL SdlAudioOutput::Callback(void* user, Uint8* stream, int length) {
  auto* self = static_cast<SdlAudioOutput*>(user);
  const size_t frames = static_cast<size_t>(length) / (2 * sizeof(float));
  self->mixer_.Render(reinterpret_cast<float*>(stream), frames);
  self->frames_rendered_ += frames;
  if (!self->mixer_.Silent()) {
    self->rest_posted_.store(false, std::memory_order_relaxed);
  } else if (self->rest_event_ != 0 && !self->rest_posted_.exchange(true)) {
    SDL_Event rest{};
    rest.type = self->rest_event_;
    SDL_PushEvent(&rest);
  }
}

}  // namespace pelbo
