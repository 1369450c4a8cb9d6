#pragma once
// The platform inside a web page: the window image on a 600 x 400 canvas, the page's keys
// and pointer, the page's clock, Web Audio for the effects and the music. Nothing here
// blocks: WaitEvent hands over what is queued or due and otherwise notes when to come back,
// and the page calls the game's loop again then (main_web.cpp). The JavaScript half is
// pelbo_page.js, loaded by the page before the game.
#include <string>
#include <vector>

#include "core/platform.h"
#include "platform/scroll_timer.h"
#include "platform/web/web_music.h"

namespace pelbo {

// What the page's own controls show of the game, as the page's entry point reads it from the
// game it plays: the platform keeps none of the game's state itself.
struct PageGameFacts {
  bool in_game = false;
  bool music_on = false;
  bool sound_on = false;
  bool colour_marks = false;
  bool vibration_on = false;
  bool has_progress = false;  // a game a slip would lose something of
  int continue_stage = 1;     // the stage Enter continues at from the intro
};

class WebPlatform : public Platform {
 public:
  WebPlatform();

  // Decides which key a tap (a finger or a pen, not a mouse) at image pixel (x, y; -1 off the
  // image) stands for; 0 leaves it a click. Set by the page's entry point, which sees the game.
  using TapAsKey = int (*)(float x, float y);
  void SetTapAsKey(TapAsKey tap_as_key) { tap_as_key_ = tap_as_key; }
  // Called while the page is hidden, once per hiding, until it reports that it kept what it
  // needed (it may not yet while an action runs). Set by the page's entry point.
  using OnHidden = bool (*)();
  void SetOnHidden(OnHidden on_hidden) { on_hidden_ = on_hidden; }
  // Reads the game's facts for the page's controls. Set by the page's entry point.
  using GameFacts = PageGameFacts (*)();
  void SetGameFacts(GameFacts game_facts) { game_facts_ = game_facts; }

  // How long the page may leave the game's loop alone after a turn that had nothing to do:
  // until the deadline of the last WaitEvent or the next tick; -1 while the game waits for
  // pictures, whose arrival calls the loop again. A queued event always does too.
  int32_t IdleFor() const { return idle_for_; }

  uint32_t Milliseconds() override;
  uint32_t ClockSeed() override;
  // Never waits: false at once, the deadline noted for IdleFor, when nothing is due.
  bool WaitEvent(uint32_t deadline, Event& event) override;
  bool PollEvent(Event& event) override;
  void SetScrollTimer(bool on) override;
  void SetCaption(const std::string& caption) override;
  void SetIcon(const Surface& icon) override;
  void ShowWindow() override;
  void Present(const Surface& image, const Rect& dirty) override;
  void PlayWave(std::span<const uint8_t> wave) override;
  bool PicturesAtHand(const std::vector<std::string>& names) override;
  bool SuppliedPicture(const std::string& name, Surface& pixels, std::vector<uint8_t>& file) override;
  bool RefusePicture(const std::string& name, const std::string& why) override;
  bool FetchAhead(const std::vector<std::string>& names) override;
  MusicLibrary& Music() override { return music_; }
  void Vibrate(int ms) override;
  void Rumble(int ms) override;
  // In the page's storage (localStorage), kept from visit to visit.
  bool LoadSettings(std::string& text, std::string& why) override;
  bool SaveSettings(const std::string& text, std::string& why) override;
  std::string ExecutableFolder() override;
  void OpenUrl(const std::string& url) override;

 private:
  // Takes the page's next queued input; false when none waits. Page resizes are handled
  // here (the canvas is laid out again) and never reach the game.
  bool TakePageEvent(Event& event);
  void WhileHidden();
  // Tells the page what its own controls show: in a game or on the intro, music, sound,
  // colour marks, vibration, whether a game has progress a slip would lose, and the stage a
  // game would continue at.
  void ReportGameState();
  // Copies image rectangle r into the canvas pixels (RGBA bytes, as ImageData wants them).
  void ConvertToCanvas(const Surface& image, const Rect& r);

  WebMusic music_;
  TapAsKey tap_as_key_ = nullptr;
  OnHidden on_hidden_ = nullptr;
  GameFacts game_facts_ = nullptr;
  bool hidden_ = false;       // the page is hidden
  bool kept_hidden_ = false;  // on_hidden_ has done its work for this hiding
  int reported_state_ = -1;
  std::vector<uint8_t> canvas_pixels_;
  const Surface* image_ = nullptr;
  ScrollTimer ticks_;
  int32_t idle_for_ = 0;
};

}  // namespace pelbo
