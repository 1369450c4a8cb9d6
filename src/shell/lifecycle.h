#pragma once
// Start-up, the two modes and shutdown.
#include <cstdint>

#include "core/action.h"
#include "core/kept_settings.h"

namespace pelbo {

struct Game;

class Platform;
struct ResumeState;

// Overrides: what the command line fixed, which wins over the kept settings.
void Form_Load(Game& game, const SettingOverrides& overrides = {});
// The window is on screen with the intro: the music starts and the pictures the intro does
// not need are decoded, before the first event is read.
void Form_Shown(Game& game);
Action StartGame(Game& game);
// A fresh game at the highest stage reached (Enter on the intro): a new board and deal there.
Action ContinueGame(Game& game);
void ReturnToTitle(Game& game);
// Runs the shutdown; the program then ends: every running action gives way and the event
// loop stops. Closing is never refused.
void Form_Unload(Game& game, int16_t cancel);

// A game a player would not like to lose by a slip: past the first stage, or with a piece
// laid beside the start stone.
bool GameHasProgress(const Game& game);

// Fresh program state on a platform, with no action running.

void ResetProgram(Game& game, Platform& platform);
// What the player asked for when starting the program; the defaults are the plain game.
// Both win over the settings kept from an earlier run, for this run only.
struct StartOptions {
  bool colour_marks = false;
  // The player has seen the guide: a first game starts without it.
  bool guide_seen = false;
  bool window_mode = false;  // the platform's window was set to full screen or not
  // A stage kept from an earlier visit (the page's), to come back to in place of the intro;
  // it must last until the start-up is over.
  const ResumeState* resume = nullptr;
};

// Fresh program state on the platform and the start-up begun: load, show the window, then
// the resumed stage if any. It runs as the program's first action, since a web page may
// still be fetching the pictures it shows; the loop's turns (LoopTurn) do the rest.
void StartProgram(Game& game, Platform& platform, const StartOptions& options = {});

// The whole program on a platform: start-up, show the window, then events until the end;
// with a resume state, the intro gives way at once to that stage. Returns the exit status.
int RunProgram(Game& game, Platform& platform, const StartOptions& options = {});

}  // namespace pelbo
