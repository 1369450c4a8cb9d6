#pragma once
// The real platform: one SDL window showing the game's 600 x 400 image, SDL events and
// timer, SDL audio with libopenmpt for the music.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/launch_options.h"

namespace pelbo {

class SdlAudioOutput;

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;

  // Opens the window (hidden until ShowWindow) and the audio; false with error() set when
  // no window can be opened. Audio failures only leave the game silent.
  bool Open();
  const std::string& error() const { return error_; }
  void Configure(const LaunchOptions& options) { launch_ = options; }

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
  std::string ExecutableFolder() override;
  void OpenUrl(const std::string& url) override;

 private:
  // Turns one SDL event into a game event; false for events the game does not see
  // (they are handled here, such as re-presenting the window when it is uncovered).
  bool Translate(const SDL_Event& in, Event& out);
  bool TickDue(uint32_t now) const;
  void CopyToWindow(const Surface& image, const Rect& r);

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlAudioOutput> audio_;
  const Surface* last_image_ = nullptr;
  std::string error_;
  LaunchOptions launch_;
  bool video_ready_ = false;
  bool timer_on_ = false;
  uint32_t next_tick_ = 0;
};

}  // namespace pelbo
