#pragma once
// Waiting and random draws: the pace of every animation and deal.
#include <cstdint>

namespace pelbo {

// What a wait tells the action that called it: the time is up, or the action must give way
// at once (Escape or space arrived, or the program is ending) and pass that up to the top
// of the event loop, where the key then acts. No exception ever crosses a wait.
enum class [[nodiscard]] Waited{Elapsed, GiveWay};

inline bool GaveWay(Waited w) { return w == Waited::GiveWay; }

// True once Escape or space arrived during the running action, or the shutdown ran.
bool MustGiveWay();

// Waits ms milliseconds while delivering window events; 0 or less returns at once.
Waited Pause(int32_t ms);
// Delivers the events already pending, without waiting.
Waited DoEvents();

// Five draws of r * n, rounded halves-to-even, each followed by Pause(10); the fifth is the
// result.
Waited RandomPick(int16_t n, int16_t& result);
// One draw of r * m, rounded the same way, with no wait.
int16_t SingleDraw(int16_t m);
// What the next SingleDraw(m) will give, without drawing: lets pictures be fetched ahead.
int16_t PeekSingleDraw(int16_t m);

}  // namespace pelbo
