#pragma once
// What a game controller's buttons and left stick do, in one table: each stands for the key
// that does the same. The desktop (SDL's game controllers) and the page (the browser's
// Gamepad API, through pelbo_facts.js) both read it.
#include "core/keys.h"

namespace pelbo {

// The buttons the game uses, numbered as the browser's standard gamepad layout numbers them
// (A B X Y along the bottom, right, left and top of the face buttons; Back and Start in the
// middle; the d-pad).
enum class PadButton {
  A = 0,
  X = 2,
  Y = 3,
  Back = 8,
  Start = 9,
  DpadUp = 12,
  DpadDown = 13,
  DpadLeft = 14,
  DpadRight = 15
};

struct PadBinding {
  PadButton button;
  const char* name;  // as the guide and the README call it
  int key;           // the key it stands for (core/keys.h)
};

// A lays the piece, X sets it aside, Y switches the colour marks, Start and Back are Space
// and Escape, the d-pad moves the cursor.
inline constexpr PadBinding kPadBindings[] = {
    {PadButton::A, "A", kKeyReturn},
    {PadButton::X, "X", kKeyX},
    {PadButton::Y, "Y", kKeyC},
    {PadButton::Back, "Back", kKeyEscape},
    {PadButton::Start, "Start", kKeySpace},
    {PadButton::DpadUp, "DpadUp", kKeyUp},
    {PadButton::DpadDown, "DpadDown", kKeyDown},
    {PadButton::DpadLeft, "DpadLeft", kKeyLeft},
    {PadButton::DpadRight, "DpadRight", kKeyRight},
};

// The left stick steps the cursor once per lean: it leans past kStickLeanIn of its travel
// from the middle, and rests again back within kStickLeanOut, so that a stick that wavers
// about one threshold does not step again and again.
inline constexpr double kStickLeanIn = 0.5;
inline constexpr double kStickLeanOut = 0.25;

}  // namespace pelbo
