#pragma once
// Every key the game takes, in one table: the desktop's key mapping, the page's key filter
// and the game's handlers all read it, so a new key is one line here (and its action in
// shell/input.cpp when it does something new).
#include <algorithm>
#include <iterator>

#include "core/keys.h"

namespace pelbo {

enum class KeyAction {
  NewGame,       // a new game, also during a game
  Back,          // back to the title screen; on the title screen, quit
  Music,         // music on and off
  Sound,         // sound effects on and off
  ColourMarks,   // colour marks on and off
  MoveCursor,    // the board cursor, one cell that way
  ClickCursor,   // a click on the cursor's cell; on the intro, a game at the stage reached
  ClickPiece,    // a click on the current piece: set it aside
  ClickRestart,  // a click on RESET
  ClickMenu,     // a click on QUIT
  Guide,         // how to play, from the intro
  Vibration,     // vibration and rumble on and off
  GentleDeal,    // on the intro: the gentler deal on and off
};

struct KeyBinding {
  int code;          // as every platform delivers it (core/keys.h), the browser's keyCode too
  const char* name;  // the key's name on the desktop (SDL's name for it)
  KeyAction action;
  // Pressed while an action runs, it makes the action give way and then acts; any other
  // key acts at once (or, if it stands for a click, is kept like one).
  bool gives_way;
};

inline constexpr KeyBinding kKeyBindings[] = {
    {kKeySpace, "Space", KeyAction::NewGame, true},
    {kKeyEscape, "Escape", KeyAction::Back, true},
    {kKeyM, "M", KeyAction::Music, false},
    {kKeyS, "S", KeyAction::Sound, false},
    {kKeyC, "C", KeyAction::ColourMarks, false},
    {kKeyLeft, "Left", KeyAction::MoveCursor, false},
    {kKeyRight, "Right", KeyAction::MoveCursor, false},
    {kKeyUp, "Up", KeyAction::MoveCursor, false},
    {kKeyDown, "Down", KeyAction::MoveCursor, false},
    {kKeyReturn, "Return", KeyAction::ClickCursor, false},
    {kKeyX, "X", KeyAction::ClickPiece, false},
    {kKeyR, "R", KeyAction::ClickRestart, false},
    {kKeyQ, "Q", KeyAction::ClickMenu, false},
    {kKeyH, "H", KeyAction::Guide, false},
    {kKeyF1, "F1", KeyAction::Guide, false},
    {kKeyV, "V", KeyAction::Vibration, false},
    {kKeyG, "G", KeyAction::GentleDeal, false},
};

// The binding of a key code; nullptr for a key the game does not take.
constexpr const KeyBinding* BindingOf(int code) {
  const KeyBinding* found = std::find_if(std::begin(kKeyBindings), std::end(kKeyBindings),
                                         [code](const KeyBinding& b) { return b.code == code; });
  return found == std::end(kKeyBindings) ? nullptr : found;
}

}  // namespace pelbo
