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
bool MustGiveWay(const Game& game) { return game.PendingKey != 0 || game.Ended; }

// The action's wait is over: it goes on, or gives way when it must; once it is over, what
// waited for its end acts.
void MoveOn(Game& game) {
  if (MustGiveWay(game)) {
    game.Running.Cancel();
  } else {
    game.Running.Resume();
  }
  if (!game.Running.Running()) ActOnWhatWaited(game);
}

// A refusal mark's moment ends a wait early: the loop takes the mark off by its clock, as
// it moves the scroll text, and nothing else waits for it.
uint32_t WakeBy(const Game& game, uint32_t deadline) {
  uint32_t until = 0;
  return RefusalMarkDue(game, until) && MsUntil(until, deadline) > 0 ? until : deadline;
}

bool TakeOffDueMark(Game& game, Platform& platform) {
  uint32_t until = 0;
  if (!RefusalMarkDue(game, until) || !Reached(platform.Milliseconds(), until)) return false;
  TakeOffRefusalMark(game);
  return true;
}

}  // namespace

void StartAction(Game& game, Action action) { game.Running.Start(game, std::move(action)); }

namespace {

bool TakeTurn(Game& game, uint32_t idle_until) {
  Platform& platform = game.platform();
  Event event;
  bool took_off = TakeOffDueMark(game, platform);
  if (!game.Running.Running()) {
    // A turn with nothing running decodes what the next game will show, a part at a time.
    DecodeFetchedAhead(game);
    PresentDroppedFrame(game);
    SetWaitingForPlayer(game, true);
    const bool got = platform.WaitEvent(WakeBy(game, idle_until), event);
    SetWaitingForPlayer(game, false);
    took_off = TakeOffDueMark(game, platform) || took_off;
    if (got) DeliverTopLevelEvent(game, event);
    return got || took_off;
  }
  const PendingWait& wait = game.Running.Waiting();
  switch (wait.kind) {
    case PendingWait::Kind::Events:
      while (platform.PollEvent(event)) DeliverNestedEvent(game, event);
      break;
    case PendingWait::Kind::Pictures: {
      // A wait for pictures listens as every wait does: on a slow network Escape and space
      // must not wait for the network.
      bool delivered = false;
      while (wait.listens && !MustGiveWay(game) && platform.PollEvent(event)) {
        DeliverNestedEvent(game, event);
        delivered = true;
      }
      if (MustGiveWay(game)) break;
      const PicturesState pictures = CheckPictures(game, wait.pictures);
      if (pictures == PicturesState::Coming) {
        PresentDroppedFrame(game);
        return delivered || took_off;
      }
      // A stage without its pictures is not shown: the player is back on the title, where the
      // platform says what went wrong. Before the window, the start-up goes on without them.
      if (pictures == PicturesState::Lost && game.InGame != 0) game.PendingKey = kKeyEscape;
      break;
    }
    case PendingWait::Kind::Timed:
      if (!Reached(platform.Milliseconds(), wait.deadline)) {
        PresentDroppedFrame(game);
        if (!platform.WaitEvent(WakeBy(game, wait.deadline), event)) {
          took_off = TakeOffDueMark(game, platform) || took_off;
          return Reached(platform.Milliseconds(), wait.deadline) || took_off;
        }
        TakeOffDueMark(game, platform);
        DeliverNestedEvent(game, event);
        if (MustGiveWay(game)) MoveOn(game);
        return true;
      }
      break;
    case PendingWait::Kind::None:
      break;
  }
  MoveOn(game);
  return true;
}

}  // namespace

bool LoopTurn(Game& game, uint32_t idle_until) {
  const bool took = TakeTurn(game, idle_until);
  SyncKeptSettings(game);
  return took;
}

}  // namespace pelbo
