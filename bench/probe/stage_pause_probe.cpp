// The 2.5 s pause after a cleared stage, as the game waits it, for bench/measure: the real
// game on the real SDL platform starts, switches the music off (the M key), starts a stage,
// plays the burst of a cleared line (the last sound before every stage pause) and then waits
// the stage pause again and again until it is closed. A stage can only be cleared by
// playing a whole board, so the measurement takes the pause on its own.
#include <cstdio>
#include <memory>

#include "audio/effects.h"
#include "audio/music.h"
#include "core/action.h"
#include "core/main_bas.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"

int main() {
  pelbo::SdlPlatform platform;
  if (!platform.Open(1, false)) {
    std::fprintf(stderr, "stage_pause_probe: %s\n", platform.error().c_str());
    return 1;
  }
  const auto owned = std::make_unique<pelbo::Game>();
  pelbo::Game& game = *owned;
  pelbo::ResetProgram(game, platform);
  pelbo::Form_Load(game);
  platform.ShowWindow();
  pelbo::Form_Shown(game);
  pelbo::ToggleMusic(game);
  auto run_through = [&platform](pelbo::Action action) {
    pelbo::StartAction(game, std::move(action));
    while (game.Running.Running()) pelbo::LoopTurn(game, platform.Milliseconds() + pelbo::kIdleWakeMs);
  };
  run_through(pelbo::StartGame(game));
  if (game.Ended) return 0;
  pelbo::PlayEffect(game, pelbo::kEffectLineCleared, false);
  std::printf("pausing\n");
  std::fflush(stdout);
  pelbo::ShutOutClicks(game);
  run_through([]() -> pelbo::Action {
    for (;;) co_await pelbo::Pause(pelbo::Wait::WonStagePause);
  }());
  pelbo::Form_Unload(game, 0);
  return 0;
}
