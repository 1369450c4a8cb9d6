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

void Form_Load(Game& game, const SettingOverrides& overrides) {
  game.Random.Seed(game.platform().ClockSeed());
  game.platform().SetCaption("Pelbo Colors v" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor));
  game.SoundOn = kTrue;
  game.MusicOn = kTrue;
  game.InputReady = kTrue;
  game.InGame = kFalse;
  game.LinkHot = kFalse;
  game.LinkDirty = kFalse;
  // The switches of step 3 as the player left them in an earlier run.
  TakeKeptSettings(game, overrides);
  // The folder as reported, joined without looking at how it ends. When the platform cannot
  // tell the folder, the music stays out rather than being looked for wherever we started.
  const std::string folder = game.platform().ExecutableFolder();
  game.MusicPath = folder.empty() ? std::string() : folder + "/PelboColors.snd";
  LoadBufferFrm(game);
  game.platform().SetIcon(IntroPictures(game).icon);
  ShowTitle(game);
}

void Form_Shown(Game& game) {
  // The music comes a moment after the first frame rather than holding it back: the music
  // library, the module and the sound device take longer to start than the intro to draw.
  InitMusic(game);
  PlayMusic(game, kTrue);
  // The first stage's backdrop is the next draw: nothing else draws on the intro.
  PrepareGamePictures(game, PeekSingleDraw(game, kLastStage));
}

namespace {

// A game from its first deal at the stage index given.
Action StartGameAt(Game& game, int16_t stage_index) {
  game.LastStage = kLastStage;
  game.StageIndex = stage_index;
  game.BackdropIndex = SingleDraw(game, game.LastStage);
  game.InGame = kTrue;
  co_await SetupStage(game);
  co_await DealPieces(game, kTrue);
}

}  // namespace

Action StartGame(Game& game) { return StartGameAt(game, 0); }

Action ContinueGame(Game& game) { return StartGameAt(game, std::clamp<int16_t>(game.StageReached, 0, kLastStage)); }

void ReturnToTitle(Game& game) {
  game.ResumeComing = false;
  game.InGame = kFalse;
  game.InputReady = kTrue;
  ShowTitle(game);
  FetchBackdropPairAhead(game, PeekSingleDraw(game, kLastStage));
}

void Form_Unload(Game& game, int16_t /*cancel*/) {
  if (game.Ended) return;
  SyncKeptSettings(game);  // a last change (full screen) that no turn of the loop has seen
  if (game.ModuleHandle > 0) StopMusic(game, kTrue);
  ShutdownMusicLibrary(game);
  game.Ended = true;
}

bool GameHasProgress(const Game& game) {
  if (game.InGame == 0) return false;
  if (game.StageIndex > 0) return true;
  int covered = 0;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int col = 0; col < kBoardSize; ++col) covered += game.BoardCovered(col, row) != 0 ? 1 : 0;
  }
  return covered > 1;
}

void ResetProgram(Game& game, Platform& platform) {
  ResetProgramState(game, platform);
  ForgetLastMove(game);
  game.PicturesUsable = &PicturesUsable;
}

namespace {

Action StartUp(Game& game, const ResumeState* resume, SettingOverrides overrides) {
  co_await PicturesAtHandBeforeWindow(IntroPictureFiles());
  Form_Load(game, overrides);
  game.platform().ShowWindow();
  Form_Shown(game);
  if (resume == nullptr) co_return;
  TakeResumedStage(game, *resume);
  // The kept stage comes back before space can start a game in its place, however slow its
  // pictures are; Escape still leaves it.
  game.ResumeComing = true;
  if (IsStageStart(*resume)) {
    co_await SetupStage(game);
    game.ResumeComing = false;
    co_await DealPieces(game, kTrue);
    co_return;
  }
  co_await PicturesAtHand(StagePictureFiles(resume->BackdropIndex));
  game.ResumeComing = false;
  ShowResumedStage(game);
}

void BeginStartUp(Game& game, const StartOptions& options) {
  StartAction(game, StartUp(game, options.resume,
                            {.colour_marks = options.colour_marks,
                             .window_mode = options.window_mode,
                             .guide_seen = options.guide_seen}));
}

}  // namespace

void StartProgram(Game& game, Platform& platform, const StartOptions& options) {
  ResetProgram(game, platform);
  BeginStartUp(game, options);
}

int RunProgram(Game& game, Platform& platform, const StartOptions& options) {
  ResetProgram(game, platform);  // out of memory here, main says so: nothing is there to shut down
  try {
    BeginStartUp(game, options);
    while (!game.Ended) LoopTurn(game, platform.Milliseconds() + kIdleWakeMs);
  } catch (const AssetError& error) {
    // A picture built into the program cannot be decoded: nothing sensible can be shown.
    std::fprintf(stderr, "Pelbo Colors: %s\n", error.what());
    ShutdownMusicLibrary(game);
    return 1;
  } catch (const std::bad_alloc&) {
    std::fputs("Pelbo Colors: out of memory\n", stderr);
    ShutdownMusicLibrary(game);
    return 1;
  }
  return 0;
}

}  // namespace pelbo
