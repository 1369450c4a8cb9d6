#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/shutdown_signals.h"

namespace pelbo {

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr uint32_t kTickMs = 20;
constexpr int32_t kSignalCheckMs = 100;

int32_t Ahead(uint32_t a, uint32_t b) { return static_cast<int32_t>(b - a); }

// Key codes as the game knows them: letters by their upper-case code, whatever Shift,
// Caps Lock or Ctrl say; Escape 27, space 32.
int KeyCodeOf(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym == SDLK_ESCAPE) return 27;
  if (sym == SDLK_SPACE) return 32;
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  if (sym == SDLK_RETURN) return 13;
  return 0;
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  audio_.reset();  // the audio device stops before anything it reads goes away
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (video_ready_) SDL_Quit();
}

bool SdlPlatform::Open() {
  CatchShutdownSignals();
  // Drawing is done in software; without this hint SDL routes the window surface through
  // the CPU OpenGL emulation on machines without a GPU, at ten times the cost.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  video_ready_ = true;
  // SDL quietly falls back to an invisible offscreen display when there is no real one;
  // a game nobody can see is a failure unless that driver was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      (requested == nullptr || std::strcmp(requested, driver) != 0)) {
    error_ = "no display is available (is DISPLAY or WAYLAND_DISPLAY set?)";
    return false;
  }
  window_ = SDL_CreateWindow("Pelbo Colors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                             SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error_ = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kWidth, kHeight);
  SDL_SetWindowMaximumSize(window_, kWidth, kHeight);
  SDL_SetWindowResizable(window_, SDL_FALSE);

  audio_ = std::make_unique<SdlAudioOutput>();
  audio_->Open();  // without a device the game runs on, silent
  return true;
}

uint32_t SdlPlatform::ClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ SDL_GetTicks();
}

bool SdlPlatform::TickDue(uint32_t now) const { return timer_on_ && Ahead(next_tick_, now) >= 0; }

bool SdlPlatform::Translate(const SDL_Event& in, Event& out) {
  switch (in.type) {
    case SDL_QUIT:
      out = {EventKind::Close, 0, 0, 0, 0};
      return true;
    case SDL_KEYDOWN: {
      // A held key repeats; one press is one action (holding M must not flicker the music).
      if (in.key.repeat != 0) return false;
      const int code = KeyCodeOf(in.key.keysym);
      if (code == 0) return false;
      out = {EventKind::KeyDown, code, 0, 0, 0};
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
      out = {EventKind::MouseDown, 0, in.button.button, static_cast<float>(in.button.x),
             static_cast<float>(in.button.y)};
      return true;
    case SDL_MOUSEMOTION:
      out = {EventKind::MouseMove, 0, 0, static_cast<float>(in.motion.x), static_cast<float>(in.motion.y)};
      return true;
    case SDL_WINDOWEVENT:
      if (in.window.event == SDL_WINDOWEVENT_EXPOSED || in.window.event == SDL_WINDOWEVENT_RESTORED) {
        // The window surface still holds what was last presented: show it again.
        SDL_UpdateWindowSurface(window_);
      } else if (in.window.event == SDL_WINDOWEVENT_CLOSE) {
        out = {EventKind::Close, 0, 0, 0, 0};
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool SdlPlatform::WaitEvent(uint32_t deadline, Event& event) {
  for (;;) {
    if (ShutdownSignal() != 0) {
      event = {EventKind::Close, 0, 0, 0, 0};
      return true;
    }
    const uint32_t now = SDL_GetTicks();
    if (TickDue(now)) {
      next_tick_ += kTickMs;
      if (Ahead(now, next_tick_) <= 0) next_tick_ = now + kTickMs;  // late ticks do not pile up
      event = {EventKind::Tick, 0, 0, 0, 0};
      return true;
    }
    int32_t wait = Ahead(now, deadline);
    if (wait <= 0) return false;
    if (timer_on_) wait = std::min(wait, Ahead(now, next_tick_));
    wait = std::min(wait, kSignalCheckMs);  // a shutdown signal does not always cut a wait short
    SDL_Event in;
    if (SDL_WaitEventTimeout(&in, std::max(wait, 1)) != 0) {
      if (Translate(in, event)) return true;
    }
  }
}

bool SdlPlatform::PollEvent(Event& event) {
  if (ShutdownSignal() != 0) return WaitEvent(SDL_GetTicks(), event);
  if (TickDue(SDL_GetTicks())) return WaitEvent(SDL_GetTicks(), event);
  SDL_Event in;
  while (SDL_PollEvent(&in) != 0) {
    if (Translate(in, event)) return true;
  }
  return false;
}

void SdlPlatform::SetScrollTimer(bool on) {
  if (on && !timer_on_) next_tick_ = SDL_GetTicks() + kTickMs;
  timer_on_ = on;
}

void SdlPlatform::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

void SdlPlatform::SetIcon(const Surface& icon) {
  if (icon.Width() == 0) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Data()), icon.Width(), icon.Height(), 32,
                                                      icon.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (s == nullptr) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlPlatform::CopyToWindow(const Surface& image, const Rect& r) {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (target == nullptr || r.Empty()) return;
  const Pixel* src = image.Row(r.y) + r.x;
  auto* dst = static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(r.y) * target->pitch + r.x * 4;
  if (target->format->format == SDL_PIXELFORMAT_RGB888 || target->format->format == SDL_PIXELFORMAT_ARGB8888) {
    for (int row = 0; row < r.h; ++row) {
      std::memcpy(dst + static_cast<size_t>(row) * target->pitch, src + static_cast<size_t>(row) * image.Width(),
                  static_cast<size_t>(r.w) * 4);
    }
  } else {
    dst = static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(r.y) * target->pitch +
          r.x * target->format->BytesPerPixel;
    SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_RGB888, src, image.Width() * 4, target->format->format, dst,
                      target->pitch);
  }
}

void SdlPlatform::Present(const Surface& image, const Rect& dirty) {
  last_image_ = &image;
  if (dirty.Empty()) return;
  CopyToWindow(image, dirty);
  const SDL_Rect rect{dirty.x, dirty.y, dirty.w, dirty.h};
  SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

void SdlPlatform::ShowWindow() {
  SDL_ShowWindow(window_);
  if (last_image_ != nullptr) CopyToWindow(*last_image_, {0, 0, kWidth, kHeight});
  SDL_UpdateWindowSurface(window_);
}

void SdlPlatform::PlayWave(std::span<const uint8_t> wave) { audio_->PlayWave(wave); }

MusicLibrary& SdlPlatform::Music() { return audio_->Music(); }

std::string SdlPlatform::ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return ".";
  std::string folder(base);
  SDL_free(base);
  // SDL ends the folder with a separator; the game adds its own.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

void SdlPlatform::OpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

}  // namespace pelbo
