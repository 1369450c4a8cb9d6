#pragma once
// The whole game on the scripted platform: start it, script input at virtual times, run.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "core/action.h"
#include "core/keys.h"
#include "core/main_bas.h"
#include "core/timings.h"
#include "platform/scripted/scripted_platform.h"

namespace pelbo::test {

// How long a whole run of the named wait lasts: a slide, a burst, a wipe, a reveal, one
// pick of a deal, the won-stage pause.
constexpr uint32_t WholeMs(Wait wait) { return static_cast<uint32_t>(TimingOf(wait).ms * TimingOf(wait).steps); }

struct PlacedPiece {
  int col, row;
  int16_t shape, hue;
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start-up as the program does it: load, then show the window.
  void StartProgram();
  // Turns the event loop until the clock reaches time; an action running then runs on to
  // its end, as it would for the player.
  void RunUntil(uint32_t time);
  // Runs an action through the event loop until nothing runs any more (what waited for its
  // end acts too); true when the action ran to its end, false when it gave way.
  bool RunToEnd(Action action);
  void RunFor(uint32_t ms) { RunUntil(os.Milliseconds() + ms); }
  // Space, then run until the game is set up and dealt.
  void StartGameNow();

  // An empty board, empty tray, InGame with the given pieces in hand; pieces are placed and covered.
  void SetBoard(std::initializer_list<PlacedPiece> pieces);
  void Hand(int16_t cur_shape, int16_t cur_hue, int16_t next_shape, int16_t next_hue);
  // Pixel centre of a board cell, as a click position.
  static float CellCentre(int index) { return 4.0f + 49.0f * index + 24.0f; }

  // Checks every invariant of the board data.
  void ExpectBoardInvariants() const;

  size_t SoundsWithId(int id) const;
  int LastSoundId() const;

  ScriptedPlatform os;
  // The test's own game, bound to os by SetUp.
  Game game;
  bool ended = false;
};

// A game already started: the intro passed, stage 1 set up and dealt, no sounds logged yet.
class InGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartProgram();
    StartGameNow();
    os.sounds.clear();
  }
};

}  // namespace pelbo::test
