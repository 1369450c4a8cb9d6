#pragma once
// Keeps a flood of window resizes from costing the game seconds. SDL asks the X server two
// questions for every ConfigureNotify it reads (where the window is now), a round trip each:
// twenty thousand resizes from another client cost about ten seconds of waiting, and SDL reads
// on as long as more arrive. Xlib hands the window's ConfigureNotify events to SDL one at a time
// here: the first since the last Release goes through, later ones are held, the last of them
// replacing the earlier (a ConfigureNotify tells the whole geometry, so the last tells all).
#include <SDL.h>

namespace pelbo {

class XResizeFlood {
 public:
  // Hooks the window's X display; without one (Wayland, no Xlib) nothing is held.
  void Attach(SDL_Window* window);

  // The held resize, if any, goes back in front of the X event queue for SDL to read next.
  // Called before every SDL read of events.
  void Release();

  // The window is on an X display: the platform waits on its connection (WaitReadable) rather
  // than in SDL, whose wait on X could block for another event while a resize is held.
  bool Attached() const { return display_ != nullptr; }
  // Waits until the X connection has something to read (at once when Xlib holds events
  // already) or ms have passed.
  void WaitReadable(int ms) const;

 private:
  void* display_ = nullptr;
  int fd_ = -1;
};

}  // namespace pelbo
