#include "platform/sdl/x_resize_flood.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace pelbo {

namespace {

// Xlib's conversion of an event from the wire; False drops the event.
using WireToEvent = Bool (*)(Display*, XEvent*, void*);
using SetWireToEvent = WireToEvent (*)(Display*, int, WireToEvent);
using PutBackEvent = int (*)(Display*, XEvent*);
using Predicate = Bool (*)(Display*, XEvent*, XPointer);
using CheckIfEvent = Bool (*)(Display*, XEvent*, Predicate, XPointer);
using ConnectionNumber = int (*)(Display*);
using EventsQueued = int (*)(Display*, int);

// Taken from the Xlib that SDL loaded, rather than linking it.
struct Xlib {
  SetWireToEvent set_wire_to_event = nullptr;
  PutBackEvent put_back = nullptr;
  CheckIfEvent check_if = nullptr;
  ConnectionNumber connection = nullptr;
  EventsQueued queued = nullptr;
};

const Xlib& TheXlib() {
  static const Xlib xlib = [] {
    Xlib found;
    void* library = SDL_LoadObject("libX11.so.6");
    if (library == nullptr) return found;
    found.set_wire_to_event = reinterpret_cast<SetWireToEvent>(SDL_LoadFunction(library, "XESetWireToEvent"));
    found.put_back = reinterpret_cast<PutBackEvent>(SDL_LoadFunction(library, "XPutBackEvent"));
    found.check_if = reinterpret_cast<CheckIfEvent>(SDL_LoadFunction(library, "XCheckIfEvent"));
    found.connection = reinterpret_cast<ConnectionNumber>(SDL_LoadFunction(library, "XConnectionNumber"));
    found.queued = reinterpret_cast<EventsQueued>(SDL_LoadFunction(library, "XEventsQueued"));
    return found;
  }();
  return xlib;
}

// Xlib calls the conversion with its display locked, on the thread that reads events (the
// game's only thread that touches X): the hold needs no lock of its own.
struct Hold {
  Window window = 0;
  WireToEvent convert = nullptr;
  bool passed = false;  // a resize went through since the last Release
  bool held = false;
  XEvent event{};
};
Hold hold;

Bool ConvertResize(Display* display, XEvent* event, void* wire) {
  if (hold.convert(display, event, wire) == False) return False;
  if (event->type != ConfigureNotify || event->xconfigure.window != hold.window) return True;
  if (!hold.passed) {
    hold.passed = true;
    return True;
  }
  hold.event = *event;
  hold.held = true;
  return False;
}

Bool IsOurResize(Display* /*display*/, XEvent* event, XPointer /*unused*/) {
  return static_cast<Bool>(event->type == ConfigureNotify && event->xconfigure.window == hold.window);
}

}  // namespace

void XResizeFlood::Attach(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (display_ != nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  const Xlib& xlib = TheXlib();
  if (xlib.set_wire_to_event == nullptr || xlib.put_back == nullptr || xlib.check_if == nullptr ||
      xlib.connection == nullptr || xlib.queued == nullptr) {
    return;
  }
  Display* display = info.info.x11.display;
  hold.window = info.info.x11.window;
  hold.convert = xlib.set_wire_to_event(display, ConfigureNotify, ConvertResize);
  if (hold.convert == nullptr) {  // no conversion to wrap: leave Xlib as it was
    xlib.set_wire_to_event(display, ConfigureNotify, nullptr);
    return;
  }
  display_ = display;
  fd_ = xlib.connection(display);
}

void XResizeFlood::Release() {
  if (display_ == nullptr || !hold.passed) return;
  // The resize that went through may still wait in Xlib's queue, and what goes back goes in
  // front: the queued ones are taken out, and only the newest of all goes back.
  const Xlib& xlib = TheXlib();
  auto* display = static_cast<Display*>(display_);
  XEvent event, newest;
  bool have = false;
  while (xlib.check_if(display, &event, IsOurResize, nullptr) == True) {
    newest = event;
    have = true;
  }
  if (hold.held) {  // held after every one that went through: the newest
    newest = hold.event;
    have = true;
    hold.held = false;
  }
  hold.passed = have;  // the one put back counts as gone through
  if (have) xlib.put_back(display, &newest);
}

void XResizeFlood::WaitReadable(int ms) const {
  if (TheXlib().queued(static_cast<Display*>(display_), QueuedAlready) > 0) return;
  pollfd x{fd_, POLLIN, 0};
  poll(&x, 1, ms);
}

}  // namespace pelbo
