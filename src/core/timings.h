#pragma once
// Every wait of the game, by name: how long one step lasts and how many steps make the
// whole. The animations, the deal and the won stage wait by these names, and the tests and
// the storm read the same table, so a length changed here is changed everywhere.
#include <cstdint>

namespace pelbo {

enum class Wait {
  SlideFrame,      // the next piece glides into the current-piece slot
  BurstFrame,      // the hit burst over a cleared line
  WipeStrip,       // the board cleared strip by strip from the top
  RevealCell,      // the veiled backdrop uncovered cell by cell
  DealDraw,        // one random draw of a deal's pick
  WonStagePause,   // the board full of backdrop before the next stage
  WonStageEvents,  // the events already pending when a stage is won, taken without waiting
  Count
};

struct Timing {
  const char* name;
  int32_t ms;  // one step; 0: no time passes
  int steps;   // steps in one whole animation, pick or pause
};

inline constexpr Timing kTimings[] = {
    {"slide frame", 25, 6},        //
    {"burst frame", 15, 9},        //
    {"wipe strip", 35, 7},         // the eighth row goes with the next stage's screen
    {"reveal cell", 35, 64},       //
    {"deal draw", 10, 5},          // five draws a pick, the fifth kept
    {"won-stage pause", 2500, 1},  //
    {"won-stage events", 0, 1},    //
};
static_assert(sizeof(kTimings) / sizeof(kTimings[0]) == static_cast<int>(Wait::Count));

constexpr const Timing& TimingOf(Wait wait) { return kTimings[static_cast<int>(wait)]; }

// The intro's scroll text moves on every tick of this timer.
inline constexpr uint32_t kScrollTickMs = 20;
// A refused piece's mark stays this long; the loop takes it off by its clock, so nothing
// waits for it.
inline constexpr uint32_t kRefusalMarkMs = 800;
// With no action running the loop wakes at least this often, to notice the program ending.
inline constexpr uint32_t kIdleWakeMs = 1000;

}  // namespace pelbo
