#pragma once
// Start-up, the two modes and shutdown.
#include <cstdint>

#include "core/pacing.h"

namespace pelbo {

class Platform;
struct ResumeState;

void Form_Load();
// The window is on screen with the intro: the music starts and the pictures the intro does
// not need are decoded, before the first event is read.
void Form_Shown();
Waited StartGame();
void ReturnToTitle();
// Runs the shutdown; the program then ends: every running action gives way and the event
// loop stops. Closing is never refused.
void Form_Unload(int16_t cancel);

// Fresh program state on a platform, with nested events going to the input handlers.
void ResetProgram(Platform& platform);
// What the player asked for when starting the program; the defaults are the plain game.
struct StartOptions {
  bool colour_marks = false;
  // A stage kept from an earlier visit (the page's), to come back to in place of the intro.
  const ResumeState* resume = nullptr;
};

// The whole program on a platform: start-up, show the window, then events until the end;
// with a resume state, the intro gives way at once to that stage. Returns the exit status.
int RunProgram(Platform& platform, const StartOptions& options = {});

}  // namespace pelbo
