#pragma once
// Game controllers through SDL's game controller support: each controller is opened as it
// is plugged in (those present at start arrive the same way) and closed as it goes, and its
// buttons and left stick reach the game as the keys that do the same on the keyboard.
#include <SDL.h>

#include <map>

namespace pelbo {

class GameControllers {
 public:
  GameControllers() = default;
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;
  ~GameControllers();

  // Starts SDL's controller support once the window shows; without it the game plays on
  // without controllers.
  void Open();
  // Closes every controller and SDL's controller support; before SDL_Quit. Safe to repeat.
  void Close();

  // Takes a controller event: true when it handled it (hot-plug, a release, a stick that
  // stays where it was), with key 0; or true with key set to the game's key code for a
  // press. False for events that are not a controller's.
  bool Translate(const SDL_Event& in, int& key);
  // Every open controller rumbles for ms, where it can (one that cannot is left alone).
  void Rumble(int ms);

 private:
  // A stick's lean along one axis: -1, 0 or 1, with some play so that a resting stick that
  // wavers about the threshold does not step the cursor again and again.
  struct Stick {
    int x = 0, y = 0;
  };
  int StickKey(SDL_JoystickID id, Uint8 axis, Sint16 value);

  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  std::map<SDL_JoystickID, Stick> sticks_;
};

// The game's key code for a controller button, 0 for a button without a meaning.
int KeyOfControllerButton(Uint8 button);

}  // namespace pelbo
