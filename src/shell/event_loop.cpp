#include "shell/event_loop.h"

#include "assets/pictures.h"
#include "core/clock.h"
#include "core/main_bas.h"
#include "core/platform.h"
#include "presentation/screen.h"
#include "shell/input.h"
#include "shell/resume.h"

namespace pelbo {

namespace {

// Escape or space arrived during the running action, or the shutdown ran.
bool MustGiveWay() { return MainForm.PendingKey != 0 || MainForm.Ended; }

// The action's wait is over: it goes on, or gives way when it must; once it is over, what
// waited for its end acts.
void MoveOn() {
  if (MustGiveWay()) {
    MainForm.Running.Cancel();
  } else {
    MainForm.Running.Resume();
  }
  if (!MainForm.Running.Running()) ActOnWhatWaited();
}

}  // namespace

void StartAction(Action action) { MainForm.Running.Start(std::move(action)); }

bool LoopTurn(uint32_t idle_until) {
  Platform& platform = ThePlatform();
  Event event;
  if (!MainForm.Running.Running()) {
    // A turn with nothing running decodes what the next game will show, a part at a time.
    DecodeFetchedAhead();
    PresentDroppedFrame();
    SetWaitingForPlayer(true);
    const bool got = platform.WaitEvent(idle_until, event);
    SetWaitingForPlayer(false);
    if (got) DeliverTopLevelEvent(event);
    return got;
  }
  const PendingWait& wait = MainForm.Running.Waiting();
  switch (wait.kind) {
    case PendingWait::Kind::Events:
      while (platform.PollEvent(event)) DeliverNestedEvent(event);
      break;
    case PendingWait::Kind::Pictures:
      if (!platform.PicturesAtHand(wait.pictures)) {
        PresentDroppedFrame();
        return false;
      }
      break;
    case PendingWait::Kind::Timed:
      if (!Reached(platform.Milliseconds(), wait.deadline)) {
        PresentDroppedFrame();
        if (!platform.WaitEvent(wait.deadline, event)) return Reached(platform.Milliseconds(), wait.deadline);
        DeliverNestedEvent(event);
        if (MustGiveWay()) MoveOn();
        return true;
      }
      break;
    case PendingWait::Kind::None:
      break;
  }
  MoveOn();
  return true;
}

}  // namespace pelbo
