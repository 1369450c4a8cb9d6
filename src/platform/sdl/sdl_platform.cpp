#include "platform/sdl/sdl_platform.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/keys.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/settings_file.h"
#include "platform/sdl/shutdown_signals.h"
#include "platform/sdl/x_errors.h"
#include "platform/sdl/x_keyboard.h"
#include "platform/sdl/x_resize_flood.h"

namespace pelbo {

namespace {

// How often a wait looks again at what it cannot be woken for.
constexpr int32_t kReleaseCheckMs = 50;
constexpr int32_t kHoldCheckMs = 10;
// The longest waits on the X connection alone (x_resize_flood.h): without a controller, for
// the signals and the sound's rest, which would wake SDL's own wait at once; with one, for
// its buttons, which SDL reads only when it looks.
constexpr int32_t kQuietWaitMs = 100;
constexpr int32_t kControllerWaitMs = 4;

}  // namespace

SdlPlatform::SdlPlatform() {
  if (const char* hold = std::getenv("PELBO_TEST_HOLD_CLOCK")) hold_file_ = hold;
}

uint32_t SdlPlatform::Milliseconds() {
  return clock_.Read(SDL_GetTicks(), !hold_file_.empty() && access(hold_file_.c_str(), F_OK) == 0);
}

SdlPlatform::~SdlPlatform() {
  audio_.reset();  // the audio device stops before anything it reads goes away
  controllers_.Close();
  WindowsClosing();
  if (video_ready_) SDL_SetEventFilter(nullptr, nullptr);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (video_ready_) SDL_Quit();
}

bool SdlPlatform::Open(int scale, bool fullscreen) {
  // Drawing is done in software; without this hint SDL routes the window surface through
  // the CPU OpenGL emulation on machines without a GPU, at ten times the cost.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  TolerateVanishedWindows();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  video_ready_ = true;
  SDL_SetEventFilter(&SdlPlatform::NoteRedraws, this);
  // SDL quietly falls back to an invisible offscreen display when there is no real one;
  // a game nobody can see is a failure unless that driver was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      (requested == nullptr || std::strcmp(requested, driver) != 0)) {
    error_ = "no display is available (is DISPLAY or WAYLAND_DISPLAY set?)";
    return false;
  }
  window_ = SDL_CreateWindow("Pelbo Colors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                             kWindowHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    error_ = SDL_GetError();
    return false;
  }
  x_resizes_.Attach(window_);
  // As early as the display can tell: a key down now was held from before the start.
  focus_keys_.Started(KeysDownAtServer(window_));
  SizeWindow(scale);
  if (fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!view_.Open(window_, error_)) return false;

  audio_ = std::make_unique<SdlAudioOutput>();
  return true;
}

void SdlPlatform::SizeWindow(int scale) {
  // Sizes are worked out in the display's real pixels; the window is sized in points, which
  // differ on a high-density display.
  int points_w = 0, points_h = 0, pixels_w = 0, pixels_h = 0;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  SDL_GetWindowSizeInPixels(window_, &pixels_w, &pixels_h);
  const double density = points_w > 0 && pixels_w > 0 ? static_cast<double>(pixels_w) / points_w : 1.0;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, kWindowWidth, kWindowHeight};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    scale = ComfortableScale(static_cast<int>(usable.w * density), static_cast<int>(usable.h * density));
  }
  const auto points = [density](int pixels) { return static_cast<int>(pixels / density + 0.5); };
  SDL_SetWindowMinimumSize(window_, points(kWindowWidth), points(kWindowHeight));
  SDL_SetWindowSize(window_, points(kWindowWidth * scale), points(kWindowHeight * scale));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlPlatform::ToggleFullscreen() { SetFullScreen(!FullScreen()); }

bool SdlPlatform::FullScreen() {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::SetFullScreen(bool on) {
  // The size change that follows redraws the window.
  if (window_ != nullptr && on != FullScreen())
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlPlatform::LoadSettings(std::string& text, std::string& why) {
  return ReadSettingsFile(SettingsFilePath(), text, why);
}

bool SdlPlatform::SaveSettings(const std::string& text, std::string& why) {
  const std::string path = SettingsFilePath();
  if (path.empty()) {
    why = "neither XDG_CONFIG_HOME nor HOME names a folder";
    return false;
  }
  return WriteSettingsFile(path, text, why);
}

void SdlPlatform::PointerToImage(int wx, int wy, float& x, float& y) const {
  if (!view_.ToImage(wx, wy, x, y)) x = y = -1;  // on the bars: inside no region of the game
}

uint32_t SdlPlatform::ClockSeed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^ SDL_GetTicks();
}

void SdlPlatform::FocusGained() {
  // The keys down first: the server sends every press before its answer, so once SDL has
  // read what waits, each press that reached this window is among its events.
  const std::vector<SDL_Keycode> down = KeysDownAtServer(window_);
  SDL_PumpEvents();
  std::vector<SDL_Keycode> announced;
  SDL_Event waiting[64];
  const int count = SDL_PeepEvents(waiting, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  for (int i = 0; i < count; ++i) announced.push_back(waiting[i].key.keysym.sym);
  const std::vector<SDL_Keycode> fresh = focus_keys_.FocusGained(down, announced);
  unseen_presses_.insert(unseen_presses_.end(), fresh.begin(), fresh.end());
  last_release_check_ = SDL_GetTicks();
}

void SdlPlatform::CheckUnseenReleases() {
  if (!focus_keys_.Watching() || SDL_GetTicks() - last_release_check_ < static_cast<uint32_t>(kReleaseCheckMs)) return;
  last_release_check_ = SDL_GetTicks();
  const std::vector<SDL_Keycode> down = KeysDownAtServer(window_);
  SDL_PumpEvents();
  // A key event still waiting tells more than the look: it goes first, the look waits.
  if (SDL_HasEvents(SDL_KEYDOWN, SDL_KEYUP) == SDL_TRUE) return;
  focus_keys_.StillDown(down);
}

int SDLCALL SdlPlatform::NoteRedraws(void* platform, SDL_Event* event) {
  if (event->type != SDL_WINDOWEVENT) return 1;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Drawn again from the window image, without any game code running, once the events
      // that wait are handled. The first request of a burst is queued, only to wake a wait.
      return static_cast<SdlPlatform*>(platform)->redraw_pending_.exchange(true) ? 0 : 1;
    default:
      return 1;
  }
}

bool SdlPlatform::TakeUnseenPress(Event& event) {
  while (!unseen_presses_.empty()) {
    const SDL_Keycode key = unseen_presses_.front();
    unseen_presses_.pop_front();
    if (KeyPressed(key, KMOD_NONE, event)) return true;
  }
  return false;
}

bool SdlPlatform::KeyPressed(SDL_Keycode key, Uint16 modifiers, Event& out) {
  // Full screen belongs to the window, not the game: it acts at any moment.
  if (key == SDLK_F11 || (key == SDLK_RETURN && (modifiers & KMOD_ALT) != 0)) {
    ToggleFullscreen();
    return false;
  }
  // A key the game has no use for still closes the guide.
  const int code = GameKeyOf(key);
  out = {EventKind::KeyDown, code != 0 ? code : kKeyOther, 0, 0, 0};
  return true;
}

bool SdlPlatform::Translate(const SDL_Event& in, Event& out) {
  if (audio_ && in.type != 0 && in.type == audio_->RestEventType()) {
    audio_->Rest();  // the sound has fallen silent: let the audio thread sleep
    return false;
  }
  if (in.type == SDL_WINDOWEVENT && in.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    FocusGained();
    return false;
  }
  if (in.type == SDL_KEYUP) focus_keys_.Released(in.key.keysym.sym);
  // A controller's button or stick arrives as the key that does the same.
  if (int key = 0; controllers_.Translate(in, key)) {
    if (key == 0) return false;
    out = {EventKind::KeyDown, key, 0, 0, 0};
    return true;
  }
  switch (in.type) {
    case SDL_QUIT:
      out = {EventKind::Close, 0, 0, 0, 0};
      return true;
    case SDL_KEYDOWN: {
      // A held key repeats; one press is one action (holding M must not flicker the music).
      if (in.key.repeat != 0 || !focus_keys_.Press(in.key.keysym.sym)) return false;
      return KeyPressed(in.key.keysym.sym, in.key.keysym.mod, out);
    }
    case SDL_MOUSEBUTTONDOWN:
      out = {EventKind::MouseDown, 0, in.button.button, 0, 0};
      PointerToImage(in.button.x, in.button.y, out.x, out.y);
      return true;
    case SDL_MOUSEMOTION:
      out = {EventKind::MouseMove, 0, 0, 0, 0};
      PointerToImage(in.motion.x, in.motion.y, out.x, out.y);
      return true;
    case SDL_WINDOWEVENT:
      switch (in.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          out = {EventKind::Close, 0, 0, 0, 0};
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

bool SdlPlatform::WaitEvent(uint32_t deadline, Event& event) {
  url_opener_.StillRunning();  // a finished opener is reaped
  for (;;) {
    if (ShutdownSignal() != 0) {
      event = {EventKind::Close, 0, 0, 0, 0};
      return true;
    }
    if (TakeUnseenPress(event)) return true;
    const uint32_t now = Milliseconds();
    if (ticks_.TakeDue(now, event)) return true;
    int32_t wait = ticks_.SleepFor(now, deadline);
    if (wait <= 0) return false;
    x_resizes_.Release();
    SDL_Event in;
    if (SDL_PollEvent(&in) != 0) {
      if (Translate(in, event)) return true;
      continue;
    }
    // Nothing waits: the window is drawn once for all it asked for meanwhile.
    if (redraw_pending_.exchange(false)) view_.Redraw();
    CheckUnseenReleases();
    if (check_signals_) wait = std::min<int32_t>(wait, kSignalCheckMs);
    if (focus_keys_.Watching()) wait = std::min(wait, kReleaseCheckMs);
    if (clock_.Held()) wait = std::min(wait, kHoldCheckMs);
    if (x_resizes_.Attached()) {
      // Not SDL's wait on X, which could block for another event while a resize is held
      // (x_resize_flood.h): the X connection is waited on here. SDL waits on nothing else while
      // no controller is open (what other threads push, a signal's quit or the sound's rest,
      // is seen kQuietWaitMs later at the latest); with one, it would look at it every
      // millisecond, and it is looked at every kControllerWaitMs.
      x_resizes_.Release();
      SDL_PumpEvents();
      if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || redraw_pending_) continue;
      x_resizes_.WaitReadable(std::min(wait, SDL_NumJoysticks() > 0 ? kControllerWaitMs : kQuietWaitMs));
      continue;
    }
    if (SDL_WaitEventTimeout(&in, std::max(wait, 1)) != 0) {
      if (Translate(in, event)) return true;
    }
  }
}

bool SdlPlatform::PollEvent(Event& event) {
  if (ShutdownSignal() != 0) return WaitEvent(Milliseconds(), event);
  if (TakeUnseenPress(event)) return true;
  if (ticks_.Due(Milliseconds())) return WaitEvent(Milliseconds(), event);
  x_resizes_.Release();
  SDL_Event in;
  while (SDL_PollEvent(&in) != 0) {
    if (Translate(in, event)) return true;
  }
  if (redraw_pending_.exchange(false)) view_.Redraw();
  return false;
}

void SdlPlatform::SetScrollTimer(bool on) { ticks_.Set(on, Milliseconds()); }

void SdlPlatform::SetCaption(const std::string& caption) { SDL_SetWindowTitle(window_, caption.c_str()); }

void SdlPlatform::SetIcon(const Surface& icon) {
  if (icon.Width() == 0) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Data()), icon.Width(), icon.Height(), 32,
                                                      icon.Width() * 4, SDL_PIXELFORMAT_RGB888);
  if (s == nullptr) return;
  SDL_SetWindowIcon(window_, s);
  SDL_FreeSurface(s);
}

void SdlPlatform::Present(const Surface& image, const Rect& dirty) { view_.Present(image, dirty); }

void SdlPlatform::ShowWindow() {
  SDL_ShowWindow(window_);
  view_.Redraw();
  // Until now a signal ended the program at once; from here on the game runs and a signal
  // asks for its normal shutdown. The watcher thread starts only now, after the first
  // frame: while SDL starts up, any second thread of the process slows it down, as every
  // change of the memory map must then reach both cores.
  check_signals_ = !TakeShutdownSignals();
  controllers_.Open();  // after the first frame: the controller scan must not hold it back
}

SdlAudioOutput& SdlPlatform::Audio() {
  // Opened at the first sound or music call, which comes after the first frame: the window
  // does not wait for the sound system.
  if (!audio_tried_) {
    audio_tried_ = true;
    audio_->Open();  // without a device the game runs on, silent
  }
  return *audio_;
}

void SdlPlatform::PlayWave(std::span<const uint8_t> wave) { Audio().PlayWave(wave); }

MusicLibrary& SdlPlatform::Music() { return Audio().Music(); }

std::string SdlPlatform::ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return {};
  std::string folder(base);
  SDL_free(base);
  // SDL ends the folder with a separator; the game adds its own.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

void SdlPlatform::OpenUrl(const std::string& url) { url_opener_.Open(url, SDL_GetTicks()); }

}  // namespace pelbo
