#include "shell/input.h"

#include <utility>

#include "assets/home_page.h"
#include "audio/feel.h"
#include "audio/music.h"
#include "core/key_bindings.h"
#include "core/main_bas.h"
#include "core/platform.h"
#include "play/placing.h"
#include "play/set_aside.h"
#include "play/stage_progress.h"
#include "presentation/intro_screen.h"
#include "presentation/screen.h"
#include "shell/event_loop.h"
#include "shell/guide.h"
#include "shell/keyboard_play.h"
#include "shell/lifecycle.h"

namespace pelbo {

void Form_KeyDown(Game& game, int16_t key_code, int16_t /*shift*/) {
  const KeyBinding* binding = BindingOf(key_code);
  if (GuideOpen(game)) {
    // Any key closes the guide and does nothing else; Escape does not go on to a game.
    CloseGuide(game, binding == nullptr || binding->action != KeyAction::Back);
    return;
  }
  if (binding == nullptr) return;
  switch (binding->action) {
    case KeyAction::Back:
      if (game.InGame != 0) {
        ReturnToTitle(game);
      } else {
        Form_Unload(game, 0);
      }
      break;
    case KeyAction::NewGame:
      // A player's very first game comes after the guide.
      if (game.InGame == 0 && game.GuideSeen == 0) {
        StartAction(game, OpenGuide(game, true));
      } else {
        StartAction(game, StartGame(game));
      }
      break;
    case KeyAction::Guide:
      if (game.InGame == 0) StartAction(game, OpenGuide(game, false));
      break;
    case KeyAction::Vibration:
      ToggleVibration(game);
      break;
    case KeyAction::Music:
      ToggleMusic(game);
      break;
    case KeyAction::Sound:
      game.SoundOn = game.SoundOn == 0 ? kTrue : kFalse;
      break;
    case KeyAction::ColourMarks:
      ToggleColourMarks(game, true);
      break;
    case KeyAction::MoveCursor:
      MoveBoardCursor(game, key_code);
      break;
    case KeyAction::GentleDeal:
      // Switched on the intro only: a game keeps the deal it started with.
      if (game.InGame == 0) {
        game.GentleDeal = game.GentleDeal == 0 ? kTrue : kFalse;
        DrawIntroOffers(game);
        Refresh(game);
      }
      break;
    case KeyAction::ClickCursor:
      if (game.InGame == 0) {
        // On the intro: a game at the highest stage reached, when there is one past the first.
        if (game.StageReached > 0) StartAction(game, ContinueGame(game));
        break;
      }
      [[fallthrough]];
    case KeyAction::ClickPiece:
    case KeyAction::ClickRestart:
    case KeyAction::ClickMenu:
      // Clicks on the cursor's cell, the current piece and the buttons.
      if (float x = 0, y = 0; ClickOfKey(game, key_code, x, y)) Form_MouseDown(game, 1, 0, x, y);
      break;
  }
}

void Form_MouseDown(Game& game, int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  if (game.InputReady == 0) return;
  if (GuideOpen(game)) {
    CloseGuide(game, true);
    return;
  }
  if (game.InGame == 0) {
    if (InIntroLink(x, y)) game.platform().OpenUrl(kHomePageUrl);
    return;
  }
  // The three tests run one after the other; the regions do not overlap.
  if (InMenuButton(x, y)) ReturnToTitle(game);
  if (InRestartButton(x, y)) StartAction(game, RestartStage(game));
  if (InCurrentPieceSlot(x, y)) {
    StartAction(game, SetPieceAside(game));
  } else if (InBoard(x, y)) {
    // The board region reaches one pixel past the last cell; that pixel maps to index 8.
    const int16_t col = CellIndexOf(x), row = CellIndexOf(y);
    if (col >= 0 && row >= 0 && col < kBoardSize && row < kBoardSize) StartAction(game, PlacePiece(game, {col, row}));
  }
}

void Form_MouseMove(Game& game, int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  if (game.InGame != 0) {
    HideBoardCursor(game);  // the player went back to the mouse
    return;
  }
  if (GuideOpen(game)) return;  // the link lies under the guide
  const bool inside = InIntroLink(x, y);
  if (inside && game.LinkHot == 0) {
    game.LinkHot = kTrue;
    game.LinkDirty = kTrue;
  } else if (!inside && game.LinkHot != 0) {
    game.LinkHot = kFalse;
    game.LinkDirty = kTrue;
  }
  if (game.LinkDirty != 0) {
    DrawLink(game, game.LinkHot != 0);
    game.LinkDirty = kFalse;
  }
}

namespace {

void Dispatch(Game& game, const Event& event) {
  switch (event.kind) {
    case EventKind::KeyDown:
      Form_KeyDown(game, static_cast<int16_t>(event.key), 0);
      break;
    case EventKind::MouseDown:
      Form_MouseDown(game, static_cast<int16_t>(event.button), 0, event.x, event.y);
      break;
    case EventKind::MouseMove:
      Form_MouseMove(game, 0, 0, event.x, event.y);
      break;
    case EventKind::Close:
      Form_Unload(game, 0);
      break;
    case EventKind::Tick:
      if (game.ScrollTimerOn) tmrScrollText_Timer(game);
      break;
  }
}

bool AbandonsAction(const Event& event) {
  const KeyBinding* binding = event.kind == EventKind::KeyDown ? BindingOf(event.key) : nullptr;
  return binding != nullptr && binding->gives_way;
}

}  // namespace

void DeliverTopLevelEvent(Game& game, const Event& event) {
  Dispatch(game, event);
  ActOnWhatWaited(game);
}

void ActOnWhatWaited(Game& game) {
  while (!game.Ended && !game.Running.Running()) {
    if (const int key = std::exchange(game.PendingKey, 0)) {
      Form_KeyDown(game, static_cast<int16_t>(key), 0);
    } else if (game.Kept.held) {
      const KeptClick click = std::exchange(game.Kept, {});
      Form_MouseDown(game, click.button, 0, click.x, click.y);
    } else {
      break;
    }
  }
}

void DeliverNestedEvent(Game& game, const Event& event) {
  // A key that stands for a click is that click, made now: kept like one.
  if (float x = 0, y = 0; event.kind == EventKind::KeyDown && ClickOfKey(game, event.key, x, y)) {
    DeliverNestedEvent(game, {EventKind::MouseDown, 0, 1, x, y});
    return;
  }
  const KeyBinding* binding = event.kind == EventKind::KeyDown ? BindingOf(event.key) : nullptr;
  // Enter with the cursor hidden has just shown it, and clicks nothing; the guide opens
  // only from an intro at rest.
  if (binding != nullptr && (binding->action == KeyAction::ClickCursor || binding->action == KeyAction::Guide)) return;
  if (binding != nullptr && binding->action == KeyAction::ColourMarks) {
    ToggleColourMarks(game, false);  // the running action draws the pieces in hand itself
    return;
  }
  if (event.kind == EventKind::MouseDown) {
    // Kept for later while clicks are taken at all; a second placement never starts
    // inside the first.
    if (game.InputReady != 0) {
      game.Kept = {true, static_cast<int16_t>(event.button), event.x, event.y};
    }
    return;
  }
  if (AbandonsAction(event)) {
    if (game.ResumeComing && binding->action == KeyAction::NewGame) return;
    game.PendingKey = event.key;
    game.Kept = {};
    return;
  }
  Dispatch(game, event);
}

}  // namespace pelbo
