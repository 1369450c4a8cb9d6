#pragma once
// Background music: one module loaded at start-up, looped, toggled with M, freed at the end.
#include <cstdint>

namespace pelbo {

struct Game;

void InitMusic(Game& game);
void PlayMusic(Game& game, int16_t loop);
void StopMusic(Game& game, int16_t release);
// The M key: stop, then start afresh if the music was off.
void ToggleMusic(Game& game);
// Close the channels, stop background playback, close the library.
void ShutdownMusicLibrary(const Game& game);

}  // namespace pelbo
