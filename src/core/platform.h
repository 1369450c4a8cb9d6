#pragma once
// The only door between the game and the outside world. The game owns this interface and
// talks to it alone; the floor above implements it: platform/sdl for real, platform/web in a
// page, platform/scripted for tests.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/music_library.h"
#include "core/timings.h"
#include "gfx/surface.h"

namespace pelbo {

enum class EventKind { KeyDown, MouseDown, MouseMove, Close, Tick };

struct Event {
  EventKind kind = EventKind::Tick;
  int key = 0;         // KeyDown: a key code of core/keys.h, never a character
  int button = 0;      // MouseDown: 1 left, 2 middle, 3 right
  float x = 0, y = 0;  // mouse events: pixels of the window image, -1 off it
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Milliseconds on a wrapping 32-bit count.
  virtual uint32_t Milliseconds() = 0;
  // A value from the clock for seeding the random generator.
  virtual uint32_t ClockSeed() = 0;

  // Waits for the next event until the clock reaches deadline, without spinning.
  // Returns false when the deadline passed with no event. Scroll timer ticks arrive
  // as Tick events, only from here and from PollEvent.
  virtual bool WaitEvent(uint32_t deadline, Event& event) = 0;
  // Takes one pending event, if any, without waiting.
  virtual bool PollEvent(Event& event) = 0;

  // The 20 ms scroll timer.
  virtual void SetScrollTimer(bool on) = 0;

  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetIcon(const Surface& icon) = 0;
  // Shows the window for the first time (start-up draws into the window image before this).
  virtual void ShowWindow() = 0;
  // Presents the window image; dirty is the part changed since the last present.
  virtual void Present(const Surface& image, const Rect& dirty) = 0;

  // Plays a whole RIFF WAVE file from memory without waiting; a new sound cuts off the
  // one still playing. The bytes stay valid until the next call.
  virtual void PlayWave(std::span<const uint8_t> wave) = 0;

  virtual MusicLibrary& Music() = 0;

  // A short vibration of the device in the player's hand (a phone), where it has one.
  virtual void Vibrate(int ms) = 0;
  // A short rumble of the game controllers, where they can.
  virtual void Rumble(int ms) = 0;

  // Pictures the platform keeps in place of the program (a web page fetches its large
  // pictures beside the program). For the picture file `name`, as the program would carry
  // it (e.g. "picPlayground.png"): true when the platform supplies it, decoded into
  // `pixels` or as the file's bytes in `file` for the program's own decoder (both empty: it
  // could not be had); false when the program's own copy serves. Never waits: the game asks
  // for a fetched picture only once PicturesAtHand said it is here.
  virtual bool SuppliedPicture(const std::string& /*name*/, Surface& /*pixels*/, std::vector<uint8_t>& /*file*/) {
    return false;
  }
  // True when every one of these picture files is here for SuppliedPicture to hand over at
  // once; a platform that is still fetching one says false and makes sure it is on its way.
  virtual bool PicturesAtHand(const std::vector<std::string>& /*names*/) { return true; }
  // The copy of picture file `name` that SuppliedPicture handed over cannot be used (why says
  // what is wrong with it: it does not decode, or has not the size the game needs). True when
  // the platform gets it again (PicturesAtHand says false until the new copy is here); false
  // when it gives up on it, and tells the player so itself.
  virtual bool RefusePicture(const std::string& /*name*/, const std::string& /*why*/) { return false; }
  // Pictures the game will soon ask for, most urgent first: a platform that supplies
  // pictures starts fetching them and returns true; false when the program's own serve.
  virtual bool FetchAhead(const std::vector<std::string>& /*names*/) { return false; }

  // The player's settings, a short text kept between runs where the platform can keep one
  // (a file on the desktop, the page's storage). Load: true with the text (empty when none
  // is kept yet); false with why when it cannot be read. Save: replaces the text whole or
  // not at all; false with why when it cannot. Neither reports anything itself: the game
  // tells the player once, and plays on.
  virtual bool LoadSettings(std::string& text, std::string& /*why*/) {
    text.clear();
    return true;
  }
  virtual bool SaveSettings(const std::string& /*text*/, std::string& /*why*/) { return true; }
  // Full screen, for platforms whose window has one; the game keeps it with the settings.
  virtual bool FullScreen() { return false; }
  virtual void SetFullScreen(bool /*on*/) {}

  // The folder that holds the executable, as the platform reports it; empty when unknown.
  virtual std::string ExecutableFolder() = 0;
  // Asks the desktop to open a web address; failure is ignored.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace pelbo
