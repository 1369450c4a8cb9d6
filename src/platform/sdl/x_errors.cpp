#include "platform/sdl/x_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace pelbo {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler previous = nullptr;
unsigned long ignored = 0;
bool closing = false;  // Xlib calls the handler in the thread that made the request: the main one

// Errors that only say a window or drawable named in a request no longer exists.
bool AboutVanishedWindow(const XErrorEvent& error) {
  return error.error_code == BadWindow || error.error_code == BadDrawable;
}

int OnXError(Display* display, XErrorEvent* error) {
  if (!AboutVanishedWindow(*error)) return previous != nullptr ? previous(display, error) : 0;
  // The first one is told; a storm of them is not copied to stderr one by one.
  if (!closing && ignored++ == 0) {
    std::fprintf(stderr,
                 "Pelbo Colors: ignoring X errors about windows that are gone (the first: %s, request %d, "
                 "window 0x%lx)\n",
                 error->error_code == BadWindow ? "BadWindow" : "BadDrawable", error->request_code, error->resourceid);
  }
  return 0;
}

}  // namespace

void WindowsClosing() { closing = true; }

void TolerateVanishedWindows() {
  if (previous != nullptr) return;
  // SDL loads Xlib itself; the game takes the one function it needs from the same library
  // rather than linking it. Without Xlib (a Wayland-only system) there is nothing to catch.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return;
  const auto set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
  if (set != nullptr) previous = set(OnXError);
}

}  // namespace pelbo
