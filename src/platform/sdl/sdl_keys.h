#pragma once
// The desktop's keys as the game knows them: the keys of the game's table of key bindings,
// found by their SDL names.
#include <SDL.h>

namespace pelbo {

// The game's code of an SDL key: letters whatever Shift, Caps Lock or Ctrl say, the
// keypad's Enter as Enter; 0 for a key the game does not take.
int GameKeyOf(SDL_Keycode sym);

}  // namespace pelbo
