#include "platform/sdl/x_keyboard.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace pelbo {

namespace {

using QueryKeymap = int (*)(Display*, char[32]);
using KeycodeToKeysym = KeySym (*)(Display*, KeyCode, int, int);

// The SDL key code of an X key symbol, for the keys the game reads; 0 for the others.
SDL_Keycode SdlKeyOf(KeySym symbol) {
  if ((symbol >= XK_a && symbol <= XK_z) || (symbol >= XK_0 && symbol <= XK_9) || symbol == XK_space) {
    return static_cast<SDL_Keycode>(symbol);  // SDL names these by their character
  }
  switch (symbol) {
    case XK_Escape:
      return SDLK_ESCAPE;
    case XK_Return:
      return SDLK_RETURN;
    case XK_F11:
      return SDLK_F11;
    default:
      return 0;
  }
}

}  // namespace

std::vector<SDL_Keycode> KeysDownAtServer(SDL_Window* window) {
  std::vector<SDL_Keycode> down;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return down;
  // Taken from the Xlib that SDL loaded, rather than linking it.
  static void* const xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return down;
  static const auto query = reinterpret_cast<QueryKeymap>(SDL_LoadFunction(xlib, "XQueryKeymap"));
  static const auto to_symbol = reinterpret_cast<KeycodeToKeysym>(SDL_LoadFunction(xlib, "XkbKeycodeToKeysym"));
  if (query == nullptr || to_symbol == nullptr) return down;
  char keys[32] = {};
  query(info.info.x11.display, keys);
  for (int code = 8; code < 256; ++code) {
    if ((keys[code / 8] & (1 << (code % 8))) == 0) continue;
    const SDL_Keycode key = SdlKeyOf(to_symbol(info.info.x11.display, static_cast<KeyCode>(code), 0, 0));
    if (key != 0) down.push_back(key);
  }
  return down;
}

}  // namespace pelbo
