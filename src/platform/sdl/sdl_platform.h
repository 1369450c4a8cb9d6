#pragma once
// The real platform: one SDL window showing the game's 600 x 400 image, SDL events and
// timer, SDL audio with libopenmpt for the music.
#include <SDL.h>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/focus_keys.h"
#include "platform/held_clock.h"
#include "platform/scroll_timer.h"
#include "platform/sdl/game_controllers.h"
#include "platform/sdl/url_opener.h"
#include "platform/sdl/window_view.h"
#include "platform/sdl/x_resize_flood.h"

namespace pelbo {

class SdlAudioOutput;

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;

  // Opens the window (hidden until ShowWindow) and the audio; false with error() set when
  // no window can be opened or drawn into. Audio failures only leave the game silent.
  // scale 0 picks a comfortable size for the desktop.
  bool Open(int scale = 0, bool fullscreen = false);
  const std::string& error() const { return error_; }

  // SDL's millisecond count, held still while the file that PELBO_TEST_HOLD_CLOCK names
  // exists: for the end-to-end tests, which must catch animations on a busy machine.
  uint32_t Milliseconds() override;
  uint32_t ClockSeed() override;
  bool WaitEvent(uint32_t deadline, Event& event) override;
  bool PollEvent(Event& event) override;
  void SetScrollTimer(bool on) override;
  void SetCaption(const std::string& caption) override;
  void SetIcon(const Surface& icon) override;
  void ShowWindow() override;
  void Present(const Surface& image, const Rect& dirty) override;
  void PlayWave(std::span<const uint8_t> wave) override;
  MusicLibrary& Music() override;
  // A desktop has no vibration of its own; its controllers rumble.
  void Vibrate(int /*ms*/) override {}
  void Rumble(int ms) override { controllers_.Rumble(ms); }
  // In the settings file (settings_file.h).
  bool LoadSettings(std::string& text, std::string& why) override;
  bool SaveSettings(const std::string& text, std::string& why) override;
  bool FullScreen() override;
  void SetFullScreen(bool on) override;
  std::string ExecutableFolder() override;
  void OpenUrl(const std::string& url) override;

 private:
  // Turns one SDL event into a game event; false for events the game does not see
  // (they are handled here, such as re-presenting the window when it is uncovered).
  bool Translate(const SDL_Event& in, Event& out);
  // SDL's event filter: the window's requests to be drawn again are noted rather than queued,
  // so that a flood of resizes or exposures neither fills the queue nor costs a drawing each.
  static int SDLCALL NoteRedraws(void* platform, SDL_Event* event);
  // A key press that may act as a game event; false for the window's own keys.
  bool KeyPressed(SDL_Keycode key, Uint16 modifiers, Event& out);
  // The window got the focus: which keys down now act, and which wait for their release.
  void FocusGained();
  // While a key that went down unseen is held, its release may go unseen too: looks at the
  // keys down now and then, once every event before the look has been handled.
  void CheckUnseenReleases();
  // A press that acts though the window never saw it, before any other event.
  bool TakeUnseenPress(Event& event);
  // Sets the window to the image enlarged by scale (0: comfortable for the desktop), centred.
  void SizeWindow(int scale);
  void ToggleFullscreen();
  // A pointer position as the game sees it: image pixels, or (-1, -1) off the image.
  void PointerToImage(int wx, int wy, float& x, float& y) const;

  SdlAudioOutput& Audio();

  SDL_Window* window_ = nullptr;
  WindowView view_;
  std::unique_ptr<SdlAudioOutput> audio_;
  bool audio_tried_ = false;
  std::string error_;
  bool video_ready_ = false;
  ScrollTimer ticks_;
  UrlOpener url_opener_;
  // Without the signal watcher thread the event wait looks at the signals itself.
  bool check_signals_ = false;
  HeldClock clock_;
  std::string hold_file_;
  // The window asked to be drawn again (uncovered, resized): done once the events that wait
  // are handled, so that a flood of resizes costs one drawing.
  std::atomic<bool> redraw_pending_ = false;
  FocusKeys focus_keys_;
  std::deque<SDL_Keycode> unseen_presses_;
  uint32_t last_release_check_ = 0;
  GameControllers controllers_;
  XResizeFlood x_resizes_;
};

}  // namespace pelbo
