#pragma once
// The platform inside a web page: the window image on a 600 x 400 canvas, the page's keys
// and pointer, the page's clock, Web Audio for the effects and the music. Waits sleep
// through Asyncify, so the page stays live while the game's nested waits run unchanged.
// The JavaScript half is pelbo_page.js, loaded by the page before the game.
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/image_fit.h"
#include "platform/scroll_timer.h"
#include "platform/web/web_music.h"

namespace pelbo {

class WebPlatform : public Platform {
 public:
  WebPlatform();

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
  bool SuppliedPicture(const std::string& name, Surface& pixels, std::vector<uint8_t>& file) override;
  bool FetchAhead(const std::vector<std::string>& names) override;
  MusicLibrary& Music() override { return music_; }
  std::string ExecutableFolder() override;
  void OpenUrl(const std::string& url) override;

 private:
  // Takes the page's next queued input; false when none waits. Page resizes are handled
  // here (the canvas is laid out again) and never reach the game.
  bool TakePageEvent(Event& event);
  void LayOut();
  // Copies image rectangle r into the canvas pixels (RGBA bytes, as ImageData wants them).
  void ConvertToCanvas(const Surface& image, const Rect& r);

  WebMusic music_;
  ImageFit fit_;
  std::vector<uint8_t> canvas_pixels_;
  const Surface* image_ = nullptr;
  ScrollTimer ticks_;
};

}  // namespace pelbo
