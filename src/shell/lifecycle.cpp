#include "shell/lifecycle.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>

#include "assets/image_decoder.h"
#include "assets/picture_check.h"
#include "assets/pictures.h"
#include "assets/version.h"
#include "audio/music.h"
#include "core/kept_settings.h"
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

void Form_Load(const SettingOverrides& overrides) {
  MainBas.Random.Seed(ThePlatform().ClockSeed());
  ThePlatform().SetCaption("Pelbo Colors v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor));
  MainBas.SoundOn = kTrue;
  MainBas.MusicOn = kTrue;
  MainBas.InputReady = kTrue;
  MainBas.InGame = kFalse;
  MainBas.LinkHot = kFalse;
  MainBas.LinkDirty = kFalse;
  // The switches of step 3 as the player left them in an earlier run.
  TakeKeptSettings(overrides);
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

namespace {

// A game from its first deal at the stage index given.
Action StartGameAt(int16_t stage_index) {
  MainBas.LastStage = kLastStage;
  MainBas.StageIndex = stage_index;
  MainBas.BackdropIndex = SingleDraw(MainBas.LastStage);
  MainBas.InGame = kTrue;
  co_await SetupStage();
  co_await DealPieces(kTrue);
}

}  // namespace

Action StartGame() { return StartGameAt(0); }

Action ContinueGame() { return StartGameAt(std::clamp<int16_t>(MainBas.StageReached, 0, kLastStage)); }

void ReturnToTitle() {
  MainForm.ResumeComing = false;
  MainBas.InGame = kFalse;
  MainBas.InputReady = kTrue;
  ShowTitle();
  FetchBackdropPairAhead(PeekSingleDraw(kLastStage));
}

void Form_Unload(int16_t /*cancel*/) {
  if (MainForm.Ended) return;
  SyncKeptSettings();  // a last change (full screen) that no turn of the loop has seen
  if (MainBas.ModuleHandle > 0) StopMusic(kTrue);
  ShutdownMusicLibrary();
  MainForm.Ended = true;
}

void ResetProgram(Platform& platform) {
  ResetProgramState(platform);
  ForgetLastMove();
  MainForm.PicturesUsable = &PicturesUsable;
}

namespace {

Action StartUp(const ResumeState* resume, SettingOverrides overrides) {
  co_await PicturesAtHandBeforeWindow(IntroPictureFiles());
  Form_Load(overrides);
  ThePlatform().ShowWindow();
  Form_Shown();
  if (resume == nullptr) co_return;
  TakeResumedStage(*resume);
  // The kept stage comes back before space can start a game in its place, however slow its
  // pictures are; Escape still leaves it.
  MainForm.ResumeComing = true;
  if (IsStageStart(*resume)) {
    co_await SetupStage();
    MainForm.ResumeComing = false;
    co_await DealPieces(kTrue);
    co_return;
  }
  co_await PicturesAtHand(StagePictureFiles(resume->BackdropIndex));
  MainForm.ResumeComing = false;
  ShowResumedStage();
}

void BeginStartUp(const StartOptions& options) {
  StartAction(StartUp(
      options.resume,
      {.colour_marks = options.colour_marks, .window_mode = options.window_mode, .guide_seen = options.guide_seen}));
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
