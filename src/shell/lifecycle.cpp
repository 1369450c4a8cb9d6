#include "shell/lifecycle.h"

#include <cstdio>
#include <new>
#include <string>

#include "assets/image_decoder.h"
#include "assets/pictures.h"
#include "assets/version.h"
#include "audio/music.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "core/platform.h"
#include "core/timings.h"
#include "play/dealing.h"
#include "play/stage_setup.h"
#include "presentation/intro_screen.h"
#include "shell/event_loop.h"
#include "shell/resume.h"

namespace pelbo {

void Form_Load() {
  MainBas.Random.Seed(ThePlatform().ClockSeed());
  ThePlatform().SetCaption("Pelbo Colors v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor));
  MainBas.SoundOn = kTrue;
  MainBas.MusicOn = kTrue;
  MainBas.InputReady = kTrue;
  MainBas.InGame = kFalse;
  MainBas.LinkHot = kFalse;
  MainBas.LinkDirty = kFalse;
  // The folder as reported, joined without looking at how it ends. When the platform cannot
  // tell the folder, the music stays out rather than being looked for wherever we started.
  const std::string folder = ThePlatform().ExecutableFolder();
  MainBas.MusicPath = folder.empty() ? std::string() : folder + "/PelboColors.snd";
  LoadBufferFrm();
  ThePlatform().SetIcon(IntroPictures().icon);
  ShowTitle();
}

void Form_Shown() {
  // The music comes a moment after the first frame rather than holding it back: the music
  // library, the module and the sound device take longer to start than the intro to draw.
  InitMusic();
  PlayMusic(kTrue);
  // The first stage's backdrop is the next draw: nothing else draws on the intro.
  PrepareGamePictures(PeekSingleDraw(kLastStage));
}

Action StartGame() {
  MainBas.LastStage = kLastStage;
  MainBas.StageIndex = 0;
  MainBas.BackdropIndex = SingleDraw(MainBas.LastStage);
  MainBas.InGame = kTrue;
  co_await SetupStage();
  co_await DealPieces(kTrue);
}

void ReturnToTitle() {
  MainBas.InGame = kFalse;
  MainBas.InputReady = kTrue;
  ShowTitle();
  FetchBackdropPairAhead(PeekSingleDraw(kLastStage));
}

void Form_Unload(int16_t /*cancel*/) {
  if (MainForm.Ended) return;
  if (MainBas.ModuleHandle > 0) StopMusic(kTrue);
  ShutdownMusicLibrary();
  MainForm.Ended = true;
}

void ResetProgram(Platform& platform) { ResetProgramState(platform); }

namespace {

Action StartUp(const ResumeState* resume) {
  co_await PicturesAtHand(IntroPictureFiles());
  Form_Load();
  ThePlatform().ShowWindow();
  Form_Shown();
  if (resume == nullptr) co_return;
  TakeResumedStage(*resume);
  co_await PicturesAtHand(StagePictureFiles(resume->BackdropIndex));
  ShowResumedStage();
}

void BeginStartUp(const StartOptions& options) {
  MainBas.ColourMarks = options.colour_marks ? kTrue : kFalse;
  StartAction(StartUp(options.resume));
}

}  // namespace

void StartProgram(Platform& platform, const StartOptions& options) {
  ResetProgram(platform);
  BeginStartUp(options);
}

int RunProgram(Platform& platform, const StartOptions& options) {
  ResetProgram(platform);  // out of memory here, main says so: nothing is there to shut down
  try {
    BeginStartUp(options);
    while (!MainForm.Ended) LoopTurn(platform.Milliseconds() + kIdleWakeMs);
  } catch (const AssetError& error) {
    // A picture built into the program cannot be decoded: nothing sensible can be shown.
    std::fprintf(stderr, "Pelbo Colors: %s\n", error.what());
    ShutdownMusicLibrary();
    return 1;
  } catch (const std::bad_alloc&) {
    std::fputs("Pelbo Colors: out of memory\n", stderr);
    ShutdownMusicLibrary();
    return 1;
  }
  return 0;
}

}  // namespace pelbo
