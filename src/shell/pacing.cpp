#include "shell/pacing.h"

#include "platform/platform.h"
#include "shell/input.h"
#include "shell/main_bas.h"

namespace pelbo {

namespace {

// Readings are compared as signed differences, so a wait stays right across the wrap of
// the 32-bit millisecond count.
bool Reached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }

void GiveWayIfAsked() {
  if (MainForm.PendingKey != 0) throw ActionAbandoned{};
}

}  // namespace

void Pause(int32_t ms) {
  if (ms <= 0) return;
  GiveWayIfAsked();
  const uint32_t deadline = Os().Milliseconds() + static_cast<uint32_t>(ms);
  while (!Reached(Os().Milliseconds(), deadline)) {
    Event event;
    if (Os().WaitEvent(deadline, event)) {
      DeliverNestedEvent(event);
      GiveWayIfAsked();
    }
  }
}

void DoEvents() {
  Event event;
  while (Os().PollEvent(event)) DeliverNestedEvent(event);
  GiveWayIfAsked();
}

int16_t RandomPick(int16_t n) {
  int16_t result = 0;
  for (int i = 0; i < 5; ++i) {
    result = RoundProduct(MainBas.Random.Next(), n);
    Pause(10);
  }
  return result;
}

int16_t SingleDraw(int16_t m) { return RoundProduct(MainBas.Random.Next(), m); }

}  // namespace pelbo
