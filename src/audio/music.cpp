/*
 * Drives the platform's music library for one module: InitMusic starts the library and loads the
 * module named by MusicPath, PlayMusic and StopMusic keep the play handle, and
 * ShutdownMusicLibrary closes everything. A handle of zero or below means nothing is loaded or
 * playing, so each call checks it before using the library.
 */
#include "audio/music.h"

#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

namespace {
MusicLibrary& Library(const Game& game) { return game.platform().Music(); }
}  // namespace

void InitMusic(Game& game) {
  Library(game).Startup();
  Library(game).StartBackgroundPlay(100);
  game.ModuleHandle = game.MusicPath.empty() ? 0 : Library(game).LoadModule(game.MusicPath);
  Library(game).SetAmplification(90);
}

void PlayMusic(Game& game, int16_t loop) {
  if (game.MusicOn == 0 || game.ModuleHandle <= 0) return;
  game.PlayHandle = Library(game).PlayModule(game.ModuleHandle, loop != 0);
}

void StopMusic(Game& game, int16_t release) {
  if (game.PlayHandle > 0) Library(game).StopModule(game.PlayHandle);
  game.PlayHandle = 0;
  // Releasing frees the loaded module, so PlayMusic does nothing afterwards unless InitMusic loads
  // one again.
  if (release != 0) {
    if (game.ModuleHandle > 0) Library(game).FreeModule(game.ModuleHandle);
    game.ModuleHandle = 0;
  }
}

void ToggleMusic(Game& game) {
  StopMusic(game, kFalse);
  if (game.MusicOn != 0) {
    game.MusicOn = kFalse;
  } else {
    game.MusicOn = kTrue;
    PlayMusic(game, kTrue);
  }
}

void ShutdownMusicLibrary(const Game& game) {
  Library(game).CloseChannels();
  Library(game).StopBackgroundPlay();
  Library(game).Close();
}

}  // namespace pelbo
