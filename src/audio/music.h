#pragma once
// Background music: one module loaded at start-up, looped, toggled with M, freed at the end.
#include <cstdint>

namespace pelbo {

void InitMusic();
void PlayMusic(int16_t loop);
void StopMusic(int16_t release);
// The M key: stop, then start afresh if the music was off.
void ToggleMusic();
// Close the channels, stop background playback, close the library.
void ShutdownMusicLibrary();

}  // namespace pelbo
