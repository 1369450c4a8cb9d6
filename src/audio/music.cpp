#include "audio/music.h"

#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

namespace {
MusicLibrary& Library() { return ThePlatform().Music(); }
}  // namespace

void InitMusic() {
  Library().Startup();
  Library().StartBackgroundPlay(100);
  MainBas.ModuleHandle = MainBas.MusicPath.empty() ? 0 : Library().LoadModule(MainBas.MusicPath);
  Library().SetAmplification(90);
}

void PlayMusic(int16_t loop) {
  if (MainBas.MusicOn == 0 || MainBas.ModuleHandle <= 0) return;
  MainBas.PlayHandle = Library().PlayModule(MainBas.ModuleHandle, loop != 0);
}

void StopMusic(int16_t release) {
  if (MainBas.PlayHandle > 0) Library().StopModule(MainBas.PlayHandle);
  MainBas.PlayHandle = 0;
  if (release != 0) {
    if (MainBas.ModuleHandle > 0) Library().FreeModule(MainBas.ModuleHandle);
    MainBas.ModuleHandle = 0;
  }
}

void ToggleMusic() {
  StopMusic(kFalse);
  if (MainBas.MusicOn != 0) {
    MainBas.MusicOn = kFalse;
  } else {
    MainBas.MusicOn = kTrue;
    PlayMusic(kTrue);
  }
}

void ShutdownMusicLibrary() {
  Library().CloseChannels();
  Library().StopBackgroundPlay();
  Library().Close();
}

}  // namespace pelbo
