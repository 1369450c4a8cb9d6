#pragma once
// The real platform: one SDL window showing the game's 600 x 400 image, SDL events and
// timer, SDL audio with libopenmpt for the music.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/scroll_timer.h"
#include "platform/sdl/game_controllers.h"
#include "platform/sdl/url_opener.h"
#include "platform/sdl/window_view.h"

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

  uint32_t Milliseconds() override { return SDL_GetTicks(); }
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
  // False for a key press that must not act: one of a key that was already down when the
  // window got the focus, until that key has been released.
  bool FreshKeyDown(const SDL_KeyboardEvent& key);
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
  // Keys the server held down when the focus came, until each is released.
  std::vector<SDL_Keycode> held_from_before_;
  GameControllers controllers_;
};

}  // namespace pelbo
