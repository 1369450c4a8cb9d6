/*
 * Turns an SDL key into the game's key code by matching it against the SDL names in the
 * key-binding table.
 */
#include "platform/sdl/sdl_keys.h"

#include "core/key_bindings.h"

namespace pelbo {

int GameKeyOf(SDL_Keycode sym) {
  // Keypad Enter is folded into Return, so it matches whichever binding names Return.
  if (sym == SDLK_KP_ENTER) sym = SDLK_RETURN;
  for (const KeyBinding& binding : kKeyBindings) {
    // Each name is looked up through SDL on every call; the first binding that matches wins.
    if (SDL_GetKeyFromName(binding.name) == sym) return binding.code;
  }
  return 0;
}

}  // namespace pelbo
