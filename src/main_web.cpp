// Pelbo Colors in a web page: runs the game on the page's platform (src/platform/web/). The
// page loads the music module into the file system before this starts. The game's loop
// runs in steps the browser calls: each step turns the loop until nothing is due, then asks
// to be called again when the next wait or tick is over, and at once when an event is
// queued or an awaited picture arrives; the program never blocks the page.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/keys.h"
#include "core/main_bas.h"
#include "core/timings.h"
#include "page_game.h"
#include "platform/web/page_calls.h"
#include "platform/web/web_platform.h"
#include "presentation/screen.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"
#include "shell/resume.h"

namespace {

pelbo::WebPlatform& Platform() {
  static pelbo::WebPlatform platform;  // the page keeps calling in after main returns
  return platform;
}

// What the page's own controls show of the game: whether one is in play, its switches,
// whether a slip would lose something, and the stage Enter continues at.
pelbo::PageGameFacts FactsOfGame() {
  const pelbo::Game& game = PageGame();
  return {.in_game = game.InGame != 0,
          .music_on = game.MusicOn != 0,
          .sound_on = game.SoundOn != 0,
          .colour_marks = game.ColourMarks != 0,
          .vibration_on = game.VibrationOn != 0,
          .has_progress = pelbo::GameHasProgress(game),
          .continue_stage = game.StageReached + 1};
}

// A stage kept from an earlier visit: read by the start-up, which runs over several steps.
std::optional<pelbo::ResumeState> stored_stage;

std::string TakeStoredStage() {
  std::string record(static_cast<size_t>(page_stored_stage_length()) + 1, '\0');
  page_stored_stage(record.data(), static_cast<int>(record.size()));
  record.resize(record.size() - 1);
  return record;
}

}  // namespace

pelbo::Game& PageGame() {
  static pelbo::Game game;  // made at the page's start, played by every step after it
  return game;
}

// The stage as it is now (the last move's while an action runs), for the page to keep the
// moment it is hidden, between two steps of the loop; empty on the intro.
EMSCRIPTEN_KEEPALIVE const char* pelbo_stage_record() {
  static std::string record;
  record = pelbo::ResumeRecord(PageGame());
  return record.c_str();
}

// A step hands the page back after this long, coming back at once, so that a run of turns (an
// animation catching up on a slow machine) never holds the page's thread for long.
constexpr uint32_t kStepBudgetMs = 12;

// One step of the page's loop.
EMSCRIPTEN_KEEPALIVE void pelbo_step() {
  pelbo::WebPlatform& platform = Platform();
  pelbo::Game& game = PageGame();
  const uint32_t start = platform.Milliseconds();
  while (!game.Ended && pelbo::LoopTurn(game, platform.Milliseconds() + pelbo::kIdleWakeMs)) {
    if (platform.Milliseconds() - start >= kStepBudgetMs) {
      page_step_after(0);
      return;
    }
  }
  if (game.Ended) {
    // Escape on the intro ends the game, as it closes the desktop window; a page stays open.
    page_ended();
    return;
  }
  page_step_after(platform.IdleFor() < 0 ? -1 : std::max(platform.IdleFor(), 1));
}

int main() {
  pelbo::WebPlatform& platform = Platform();
  // On a touch screen there is no space bar: a tap on the intro, anywhere but on its link,
  // starts a game.
  platform.SetTapAsKey([](float x, float y) {
    const pelbo::Game& game = PageGame();
    return game.InGame == 0 && game.InputReady != 0 && !pelbo::InIntroLink(x, y) ? pelbo::kKeySpace : 0;
  });
  // A phone discards hidden pages: the stage is kept, and the next start comes back to it.
  // The page keeps it the moment it is hidden (pelbo_resume.js); this keeps it again once
  // the loop hears of the hiding, with what changed meanwhile, if the page is still hidden
  // (back in view, the page has forgotten its stage, and rightly so).
  platform.SetOnHidden([] {
    if (page_hidden() == 0) return true;
    const std::string record = pelbo::ResumeRecord(PageGame());
    if (!record.empty()) page_store_stage(record.c_str());
    return !record.empty();
  });
  if (const std::string record = TakeStoredStage(); !record.empty()) {
    std::string why;
    stored_stage = pelbo::ParseResumeRecord(record, why);
    if (!stored_stage) page_note(("Pelbo Colors: the stored stage is ignored (" + why + ")").c_str());
  }
  platform.SetGameFacts(&FactsOfGame);
  page_loop_start();
  pelbo::StartProgram(PageGame(), platform,
                      {.colour_marks = page_asks_colour_marks() != 0,
                       .guide_seen = page_guide_seen() != 0,
                       .resume = stored_stage ? &*stored_stage : nullptr});
  pelbo_step();
  return 0;
}
