#pragma once
// Waiting and random draws: the pace of every animation and deal.
#include <cstdint>

namespace pelbo {

// Thrown from a wait when Escape or space arrived during a running action: the action
// gives way and the key acts at the top of the event loop.
struct ActionAbandoned {};
// Thrown by the shutdown: the program ends at once, from however deep a wait.
struct ProgramEnded {};

// Waits ms milliseconds while delivering window events; 0 or less returns at once.
void Pause(int32_t ms);
// Delivers the events already pending, without waiting.
void DoEvents();

// Five draws of r * n, rounded halves-to-even, each followed by Pause(10); returns the fifth.
int16_t RandomPick(int16_t n);
// One draw of r * m, rounded the same way, with no wait.
int16_t SingleDraw(int16_t m);

}  // namespace pelbo
