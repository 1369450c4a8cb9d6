#include "shell/event_loop.h"

#include "assets/picture_check.h"
#include "assets/pictures.h"
#include "core/clock.h"
#include "core/kept_settings.h"
#include "core/keys.h"
#include "core/main_bas.h"
#include "core/platform.h"
#include "presentation/refusal_mark.h"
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

// A refusal mark's moment ends a wait early: the loop takes the mark off by its clock, as
// it moves the scroll text, and nothing else waits for it.
uint32_t WakeBy(uint32_t deadline) {
  uint32_t until = 0;
  return RefusalMarkDue(until) && MsUntil(until, deadline) > 0 ? until : deadline;
}

bool TakeOffDueMark(Platform& platform) {
  uint32_t until = 0;
  if (!RefusalMarkDue(until) || !Reached(platform.Milliseconds(), until)) return false;
  TakeOffRefusalMark();
  return true;
}

}  // namespace

void StartAction(Action action) { MainForm.Running.Start(std::move(action)); }

namespace {

bool TakeTurn(uint32_t idle_until) {
  Platform& platform = ThePlatform();
  Event event;
  bool took_off = TakeOffDueMark(platform);
  if (!MainForm.Running.Running()) {
    // A turn with nothing running decodes what the next game will show, a part at a time.
    DecodeFetchedAhead();
    PresentDroppedFrame();
    SetWaitingForPlayer(true);
    const bool got = platform.WaitEvent(WakeBy(idle_until), event);
    SetWaitingForPlayer(false);
    took_off = TakeOffDueMark(platform) || took_off;
    if (got) DeliverTopLevelEvent(event);
    return got || took_off;
  }
  const PendingWait& wait = MainForm.Running.Waiting();
  switch (wait.kind) {
    case PendingWait::Kind::Events:
      while (platform.PollEvent(event)) DeliverNestedEvent(event);
      break;
    case PendingWait::Kind::Pictures: {
      // A wait for pictures listens as every wait does: on a slow network Escape and space
      // must not wait for the network.
      bool delivered = false;
      while (wait.listens && !MustGiveWay() && platform.PollEvent(event)) {
        DeliverNestedEvent(event);
        delivered = true;
      }
      if (MustGiveWay()) break;
      const PicturesState pictures = CheckPictures(wait.pictures);
      if (pictures == PicturesState::Coming) {
        PresentDroppedFrame();
        return delivered || took_off;
      }
      // A stage without its pictures is not shown: the player is back on the title, where the
      // platform says what went wrong. Before the window, the start-up goes on without them.
      if (pictures == PicturesState::Lost && MainBas.InGame != 0) MainForm.PendingKey = kKeyEscape;
      break;
    }
    case PendingWait::Kind::Timed:
      if (!Reached(platform.Milliseconds(), wait.deadline)) {
        PresentDroppedFrame();
        if (!platform.WaitEvent(WakeBy(wait.deadline), event)) {
          took_off = TakeOffDueMark(platform) || took_off;
          return Reached(platform.Milliseconds(), wait.deadline) || took_off;
        }
        TakeOffDueMark(platform);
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

}  // namespace

bool LoopTurn(uint32_t idle_until) {
  const bool took = TakeTurn(idle_until);
  SyncKeptSettings();
  return took;
}

}  // namespace pelbo
