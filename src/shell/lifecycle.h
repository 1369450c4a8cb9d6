#pragma once
// Start-up, the two modes and shutdown.
#include <cstdint>

namespace pelbo {

class Platform;

void Form_Load();
void StartGame();
void ReturnToTitle();
// Runs the shutdown and ends the program (throws ProgramEnded); closing is never refused.
[[noreturn]] void Form_Unload(int16_t cancel);

// The whole program on a platform: start-up, show the window, then events until the end.
// Returns the exit status.
int RunProgram(Platform& platform);

}  // namespace pelbo
