/*
 * Plays one storm against a fresh game and turns any broken rule, escaped exception or slow event
 * into a failed report. Storm owns the game and the StormPlatform that feeds it, and the platform
 * calls AtEveryWait so that board and covered checks run inside every wait. Run alternates AtTop,
 * which checks the idle game, its hand and its screen and may arrange a stage end, with
 * DeliverOne, which runs one loop turn plus the whole action it started. When the game ends,
 * DeliverOne restarts the program from Start unless the limits ask for one life only. A watchdog
 * receives a heartbeat counter bumped at every wait, together with the replay command. The report
 * collects the platform's counts, the restarts, the stages won and both clocks.
 */
#include "storm_run.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <sstream>

#include "aiming.h"
#include "board_invariants.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "presentation/board_view.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"
#include "watchdog.h"

namespace pelbo::storm {

namespace {

using Clock = std::chrono::steady_clock;

void Require(const std::string& problem, const char* where) {
  if (!problem.empty()) throw StormFailure{problem + " (" + where + ")"};
}

// The first pixel where two surfaces differ, or "" when they agree.
std::string FirstDifference(const Surface& a, const Surface& b, const char* what) {
  for (int y = 0; y < a.Height(); ++y) {
    // The memcmp skips matching rows quickly, and the pixel loop runs only for a row that differs.
    // Both surfaces are read with a's size.
    if (std::memcmp(a.Row(y), b.Row(y), sizeof(Pixel) * static_cast<size_t>(a.Width())) == 0) continue;
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) {
        std::ostringstream out;
        out << what << " at pixel " << x << "," << y;
        return out.str();
      }
    }
  }
  return "";
}

// What the screen of an idle program is drawn from.
struct ScreenInputs {
  uint64_t presents = 0;
  Flag in_game = 0;
  int16_t backdrop = 0;
  Grid shape, hue, covered;
  std::array<int16_t, kTraySlots> tray_shape{}, tray_hue{};

  static ScreenInputs Now(const Game& game, uint64_t presents) {
    // The count of changing presents is part of the key, so any present that altered the window
    // forces a fresh comparison.
    ScreenInputs now{presents, game.InGame, game.BackdropIndex, game.BoardShape, game.BoardHue, game.BoardCovered};
    std::copy(std::begin(game.TrayShape), std::end(game.TrayShape), now.tray_shape.begin());
    std::copy(std::begin(game.TrayHue), std::end(game.TrayHue), now.tray_hue.begin());
    return now;
  }
  bool operator==(const ScreenInputs& o) const {
    return presents == o.presents && in_game == o.in_game && backdrop == o.backdrop && shape.cells == o.shape.cells &&
           hue.cells == o.hue.cells && covered.cells == o.covered.cells && tray_shape == o.tray_shape &&
           tray_hue == o.tray_hue;
  }
};

class Storm {
 public:
  // The platform can take game_ by reference because game_ is declared before os_ and so is
  // constructed first.
  Storm(EventSource& source, uint32_t clock_seed, const std::string& music_folder, const StormLimits& limits)
      : source_(source), os_(source, game_, [this] { AtEveryWait(); }), limits_(limits) {
    os_.seed_ = clock_seed;
    os_.folder = music_folder;
  }

  StormReport Run() {
    const auto began = Clock::now();
    Watchdog watchdog(heartbeat_, limits_.replay);
    try {
      Start();
      // Stops when the source is drained and its last event taken, or when a single-life run has
      // ended.
      while (!os_.SourceDry() && !ended_) {
        AtTop();
        DeliverOne();
      }
      // One last check of the state left by the final event.
      if (!ended_) AtTop();
    } catch (const StormFailure& failure) {
      Fail(failure.what);
    } catch (const std::exception& error) {
      Fail(std::string("an exception escaped the game: ") + error.what());
    }
    report_.events = os_.events;
    report_.events_in = os_.events_in;
    report_.waits_reached = os_.waits_reached;
    report_.wall_ms =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count());
    return report_;
  }

 private:
  void Fail(const std::string& what) {
    std::ostringstream out;
    out << what << "; after input event " << os_.events << " at virtual time " << os_.Milliseconds() << " ms";
    report_.ok = false;
    report_.failure = out.str();
  }

  // The program from the start, as a fresh process would run it.
  void Start() {
    // Repeats until the game survives loading and showing, counting each early close as a restart.
    for (;;) {
      ResetProgram(game_, os_);
      os_.NewWindow();
      os_.music.calls.clear();
      covered_.Forget();
      Form_Load(game_);
      os_.ShowWindow();
      Form_Shown(game_);
      if (!game_.Ended) return;
      ++report_.restarts;  // closed before the window was even shown
    }
  }

  void AtEveryWait() {
    // Relaxed ordering is enough for a counter that is only read for progress.
    heartbeat_.fetch_add(1, std::memory_order_relaxed);
    Require(CheckBoardData(game_), "board data");
    Require(covered_.Check(game_), "covered marks");
  }

  // Nothing runs: every rule of an idle game_ holds and the screen shows the data.
  void AtTop() {
    if (game_.InputReady != kTrue) {
      throw StormFailure{"InputReady is " + std::to_string(game_.InputReady) + " while nothing runs"};
    }
    if (game_.InGame != 0) {
      Require(CheckPiecesInHand(game_), "pieces in hand");
      // A rise in StageIndex counts as a stage won; the index is reset to 0 on restart so that a
      // new game's first stage is not counted.
      if (game_.StageIndex > last_stage_index_) ++report_.stages_won;
      last_stage_index_ = game_.StageIndex;
    }
    // The pictures are compared again only when something was drawn or the data changed.
    const ScreenInputs inputs = ScreenInputs::Now(game_, os_.changing_presents);
    // When nothing drawable changed since the last check, the pictures are skipped but arranging
    // still gets its chance.
    if (inputs == last_inputs_) return MaybeArrange();
    last_inputs_ = inputs;
    Require(FirstDifference(os_.seen, game_.Image, "the window differs from the window image"), "screen");
    if (game_.InGame == 0) return;
    // A fresh drawing of the data must change nothing on screen.
    drawn_ = game_.Image;
    // Presenting is off so that the check's own redraw neither reaches seen nor counts as a
    // changing present.
    os_.presenting = false;
    DrawBoard(game_);
    os_.presenting = true;
    const std::string differs = FirstDifference(game_.Image, drawn_, "a fresh DrawBoard differs from the screen");
    // The saved image is restored before Require can throw, so a failed comparison still leaves
    // the game's image as it was.
    game_.Image = drawn_;
    Require(differs, "screen");
    MaybeArrange();
  }

  void MaybeArrange() {
    if (game_.InGame == 0 || !source_.ArrangeStageEnd(game_)) return;
    ++report_.arranged;
    // The layout choice follows from the event count, so the same seed arranges the same board.
    ArrangeStageEnd(game_, static_cast<uint32_t>(os_.events * 2654435761u));
  }

  void DeliverOne() {
    const uint32_t virtual_before = os_.Milliseconds();
    const auto wall_before = Clock::now();
    // One turn of the loop at the top, then every turn of the action it started.
    const bool got = LoopTurn(game_, os_.Milliseconds() + kIdleWakeMs);
    while (game_.Running.Running()) LoopTurn(game_, os_.Milliseconds() + kIdleWakeMs);
    // Restarting only when the turn delivered an event.
    if (got) {
      if (game_.Ended) {
        if (limits_.once) {
          ended_ = true;
          return;
        }
        ++report_.restarts;
        last_stage_index_ = 0;
        Start();
      }
    }
    const uint32_t spanned = os_.Milliseconds() - virtual_before;
    report_.virtual_ms += spanned;
    const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - wall_before).count();
    // Real time allowed grows with the game time spanned: with a base of 2000 ms and 100 ms per
    // virtual second, 30000 ms of game time allows 5000 ms.
    const uint64_t allowed = limits_.wall_base_ms + uint64_t{spanned} * limits_.wall_per_virtual_s_ms / 1000;
    if (static_cast<uint64_t>(wall) > allowed) {
      throw StormFailure{"one event took " + std::to_string(wall) + " ms of real time for " + std::to_string(spanned) +
                         " ms of game time"};
    }
  }

  EventSource& source_;
  Game game_;  // the storm's own game, played on os_
  StormPlatform os_;
  StormLimits limits_;
  StormReport report_;
  CoveredWatch covered_;
  int last_stage_index_ = 0;
  bool ended_ = false;
  ScreenInputs last_inputs_;
  Surface drawn_;  // kept between checks: its pixels are reused, not allocated afresh
  std::atomic<uint64_t> heartbeat_{0};
};

}  // namespace

std::string StormReport::Summary() const {
  std::ostringstream out;
  out << events << " events, " << restarts << " restarts, " << stages_won << " stages won (" << arranged
      << " set up to end), " << virtual_ms / 1000 << " s of game time in " << wall_ms
      << " ms; events by where they came:";
  for (size_t k = 0; k < events_in.size(); ++k) out << (k == 0 ? " " : ", ") << PlaceName(k) << " " << events_in[k];
  out << "; waits reached:";
  // Starts at 1 because PlaceNow never counts a wait for the top place.
  for (size_t k = 1; k < waits_reached.size(); ++k)
    out << (k == 1 ? " " : ", ") << PlaceName(k) << " " << waits_reached[k];
  return out.str();
}

StormReport RunStorm(EventSource& source, uint32_t clock_seed, const std::string& music_folder,
                     const StormLimits& limits) {
  // Each call builds a new Storm with its own game and platform, so storms share no state.
  return Storm(source, clock_seed, music_folder, limits).Run();
}

}  // namespace pelbo::storm
