#include "core/pacing.h"

#include "core/clock.h"
#include "core/main_bas.h"
#include "core/platform.h"
#include "core/rounding.h"

namespace pelbo {

namespace {

void Deliver(const Event& event) {
  if (MainForm.DeliverNested != nullptr) MainForm.DeliverNested(event);
}

}  // namespace

bool MustGiveWay() { return MainForm.PendingKey != 0 || MainForm.Ended; }

Waited Pause(int32_t ms) {
  if (ms <= 0) return Waited::Elapsed;
  if (MustGiveWay()) return Waited::GiveWay;
  Platform& platform = ThePlatform();
  const uint32_t deadline = platform.Milliseconds() + static_cast<uint32_t>(ms);
  while (!Reached(platform.Milliseconds(), deadline)) {
    Event event;
    if (platform.WaitEvent(deadline, event)) {
      Deliver(event);
      if (MustGiveWay()) return Waited::GiveWay;
    }
  }
  return Waited::Elapsed;
}

Waited DoEvents() {
  Event event;
  while (ThePlatform().PollEvent(event)) Deliver(event);
  return MustGiveWay() ? Waited::GiveWay : Waited::Elapsed;
}

Waited RandomPick(int16_t n, int16_t& result) {
  for (int i = 0; i < 5; ++i) {
    result = RoundProduct(MainBas.Random.Next(), n);
    if (GaveWay(Pause(10))) return Waited::GiveWay;
  }
  return Waited::Elapsed;
}

int16_t SingleDraw(int16_t m) { return RoundProduct(MainBas.Random.Next(), m); }

int16_t PeekSingleDraw(int16_t m) {
  RandomSource copy = MainBas.Random;
  return RoundProduct(copy.Next(), m);
}

}  // namespace pelbo
