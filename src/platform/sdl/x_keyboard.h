#pragma once
// Which keys the X server holds down right now, as SDL key codes. SDL knows only the presses
// it has seen: a key that went down before the game's window had the focus reaches the game
// as a fresh press when it starts repeating, though the player pressed it for another window
// or before the game started.
#include <SDL.h>

#include <vector>

namespace pelbo {

// The keys down at the server that the game may act on (letters, digits, space, Escape,
// Return, F11); empty where SDL does not draw through X11.
std::vector<SDL_Keycode> KeysDownAtServer(SDL_Window* window);

}  // namespace pelbo
