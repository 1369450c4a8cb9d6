/*
 * Turns SDL game controller events into the game's key codes. GameControllers opens each
 * controller as SDL announces it and closes it on removal. Button presses map through the game's
 * pad table. The left stick's tilt becomes arrow keys, one press per lean, with a lean state kept
 * per controller and axis. Open starts SDL's controller subsystem; Close, also run by the
 * destructor, closes every open controller and quits the subsystem.
 */
#include "platform/sdl/game_controllers.h"

#include <algorithm>
#include <iterator>

#include "core/controller_map.h"
#include "core/keys.h"

namespace pelbo {

namespace {

// The stick's thresholds (core/controller_map.h) on SDL's axis, -32768 .. 32767.
constexpr Sint16 kLeanIn = static_cast<Sint16>(kStickLeanIn * 32768);
constexpr Sint16 kLeanOut = static_cast<Sint16>(kStickLeanOut * 32768);

// SDL's name for each button of the game's table.
constexpr SDL_GameControllerButton SdlButton(PadButton button) {
  switch (button) {
    case PadButton::A:
      return SDL_CONTROLLER_BUTTON_A;
    case PadButton::X:
      return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Y:
      return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back:
      return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start:
      return SDL_CONTROLLER_BUTTON_START;
    case PadButton::DpadUp:
      return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DpadDown:
      return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::DpadLeft:
      return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DpadRight:
      return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  }
  // Reached only for a value outside the named cases; SDL's button numbers are never negative, so
  // INVALID matches no button event.
  return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace

// A linear search of the pad table, where the first entry for a button wins; a button missing from
// the table gives 0, which Translate passes on as no key.
int KeyOfControllerButton(Uint8 button) {
  const PadBinding* found = std::find_if(std::begin(kPadBindings), std::end(kPadBindings),
                                         [button](const PadBinding& b) { return SdlButton(b.button) == button; });
  return found == std::end(kPadBindings) ? 0 : found->key;
}

GameControllers::~GameControllers() { Close(); }

void GameControllers::Close() {
  // Both maps are cleared so that a later Open starts with no stale controllers or lean state.
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  open_.clear();
  sticks_.clear();
  // ready_ records whether the init succeeded, so a successful init gets exactly one quit and a
  // failed one gets none.
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  ready_ = false;
}

void GameControllers::Open() {
  // A controller is often the only input of a living-room PC, where the window need not
  // hold the keyboard focus; SDL would drop its events then.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void GameControllers::Rumble(int ms) {
  constexpr Uint16 kLow = 0x5000, kHigh = 0x9000;  // a short, firm buzz rather than a thump
  // Every open controller buzzes for the same time; the two strengths are for the low- and
  // high-frequency motors on SDL's 0 .. 65535 scale.
  for (auto& [id, controller] : open_) SDL_GameControllerRumble(controller, kLow, kHigh, static_cast<Uint32>(ms));
}

int GameControllers::StickKey(SDL_JoystickID id, Uint8 axis, Sint16 value) {
  // operator[] creates a centred lean state for a controller not yet seen.
  Stick& stick = sticks_[id];
  int& lean = axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y;
  // With lean 0, a value past kLeanIn gives 1 and one Right key. Values that fall back between
  // kLeanOut and kLeanIn keep 1 and press nothing. Only dropping inside kLeanOut resets the lean
  // to 0, so the next lean presses again.
  const int now = value >= kLeanIn ? 1 : value <= -kLeanIn ? -1 : (value > -kLeanOut && value < kLeanOut) ? 0 : lean;
  if (now == lean) return 0;
  lean = now;
  // Coming back to the centre presses nothing, while a swing straight from one side to the other
  // presses the new direction.
  if (now == 0) return 0;
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) return now < 0 ? kKeyLeft : kKeyRight;
  return now < 0 ? kKeyUp : kKeyDown;
}

// True for each controller event it consumes, with key 0 when no press results; false for any
// other event, which the caller then handles.
bool GameControllers::Translate(const SDL_Event& in, int& key) {
  key = 0;
  switch (in.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* controller = SDL_GameControllerOpen(in.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        // A device announced twice yields the same instance id; the second open is closed so that
        // the single close on removal balances the first.
        if (open_.contains(id)) {
          SDL_GameControllerClose(controller);  // announced twice: keep the one reference
        } else {
          open_[id] = controller;
        }
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // A removal event carries the instance id, which is open_'s key, whereas an added event
      // carries a device index.
      if (auto it = open_.find(in.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      sticks_.erase(in.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      key = KeyOfControllerButton(in.cbutton.button);
      return true;
    // Releases and remaps are consumed and produce no key.
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // Only the left stick steers; other axes are consumed and produce no key.
      if (in.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || in.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        key = StickKey(in.caxis.which, in.caxis.axis, in.caxis.value);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace pelbo
