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

void Form_KeyDown(int16_t key_code, int16_t /*shift*/) {
  const KeyBinding* binding = BindingOf(key_code);
  if (GuideOpen()) {
    // Any key closes the guide and does nothing else; Escape does not go on to a game.
    CloseGuide(binding == nullptr || binding->action != KeyAction::Back);
    return;
  }
  if (binding == nullptr) return;
  switch (binding->action) {
    case KeyAction::Back:
      if (MainBas.InGame != 0) {
        ReturnToTitle();
      } else {
        Form_Unload(0);
      }
      break;
    case KeyAction::NewGame:
      // A player's very first game comes after the guide.
      if (MainBas.InGame == 0 && MainBas.GuideSeen == 0) {
        StartAction(OpenGuide(true));
      } else {
        StartAction(StartGame());
      }
      break;
    case KeyAction::Guide:
      if (MainBas.InGame == 0) StartAction(OpenGuide(false));
      break;
    case KeyAction::Vibration:
      ToggleVibration();
      break;
    case KeyAction::Music:
      ToggleMusic();
      break;
    case KeyAction::Sound:
      MainBas.SoundOn = MainBas.SoundOn == 0 ? kTrue : kFalse;
      break;
    case KeyAction::ColourMarks:
      ToggleColourMarks(true);
      break;
    case KeyAction::MoveCursor:
      MoveBoardCursor(key_code);
      break;
    case KeyAction::GentleDeal:
      // Switched on the intro only: a game keeps the deal it started with.
      if (MainBas.InGame == 0) {
        MainBas.GentleDeal = MainBas.GentleDeal == 0 ? kTrue : kFalse;
        DrawIntroOffers();
        Refresh();
      }
      break;
    case KeyAction::ClickCursor:
      if (MainBas.InGame == 0) {
        // On the intro: a game at the highest stage reached, when there is one past the first.
        if (MainBas.StageReached > 0) StartAction(ContinueGame());
        break;
      }
      [[fallthrough]];
    case KeyAction::ClickPiece:
    case KeyAction::ClickRestart:
    case KeyAction::ClickMenu:
      // Clicks on the cursor's cell, the current piece and the buttons.
      if (float x = 0, y = 0; ClickOfKey(key_code, x, y)) Form_MouseDown(1, 0, x, y);
      break;
  }
}

void Form_MouseDown(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  if (MainBas.InputReady == 0) return;
  if (GuideOpen()) {
    CloseGuide(true);
    return;
  }
  if (MainBas.InGame == 0) {
    if (InIntroLink(x, y)) ThePlatform().OpenUrl(kHomePageUrl);
    return;
  }
  // The three tests run one after the other; the regions do not overlap.
  if (InMenuButton(x, y)) ReturnToTitle();
  if (InRestartButton(x, y)) StartAction(RestartStage());
  if (InCurrentPieceSlot(x, y)) {
    StartAction(SetPieceAside());
  } else if (InBoard(x, y)) {
    // The board region reaches one pixel past the last cell; that pixel maps to index 8.
    const int16_t col = CellIndexOf(x), row = CellIndexOf(y);
    if (col >= 0 && row >= 0 && col < kBoardSize && row < kBoardSize) StartAction(PlacePiece({col, row}));
  }
}

void Form_MouseMove(int16_t /*button*/, int16_t /*shift*/, float x, float y) {
  if (MainBas.InGame != 0) {
    HideBoardCursor();  // the player went back to the mouse
    return;
  }
  if (GuideOpen()) return;  // the link lies under the guide
  const bool inside = InIntroLink(x, y);
  if (inside && MainBas.LinkHot == 0) {
    MainBas.LinkHot = kTrue;
    MainBas.LinkDirty = kTrue;
  } else if (!inside && MainBas.LinkHot != 0) {
    MainBas.LinkHot = kFalse;
    MainBas.LinkDirty = kTrue;
  }
  if (MainBas.LinkDirty != 0) {
    DrawLink(MainBas.LinkHot != 0);
    MainBas.LinkDirty = kFalse;
  }
}

namespace {

void Dispatch(const Event& event) {
  switch (event.kind) {
    case EventKind::KeyDown:
      Form_KeyDown(static_cast<int16_t>(event.key), 0);
      break;
    case EventKind::MouseDown:
      Form_MouseDown(static_cast<int16_t>(event.button), 0, event.x, event.y);
      break;
    case EventKind::MouseMove:
      Form_MouseMove(0, 0, event.x, event.y);
      break;
    case EventKind::Close:
      Form_Unload(0);
      break;
    case EventKind::Tick:
      if (MainForm.ScrollTimerOn) tmrScrollText_Timer();
      break;
  }
}

bool AbandonsAction(const Event& event) {
  const KeyBinding* binding = event.kind == EventKind::KeyDown ? BindingOf(event.key) : nullptr;
  return binding != nullptr && binding->gives_way;
}

}  // namespace

void DeliverTopLevelEvent(const Event& event) {
  Dispatch(event);
  ActOnWhatWaited();
}

void ActOnWhatWaited() {
  while (!MainForm.Ended && !MainForm.Running.Running()) {
    if (const int key = std::exchange(MainForm.PendingKey, 0)) {
      Form_KeyDown(static_cast<int16_t>(key), 0);
    } else if (MainForm.Kept.held) {
      const KeptClick click = std::exchange(MainForm.Kept, {});
      Form_MouseDown(click.button, 0, click.x, click.y);
    } else {
      break;
    }
  }
}

void DeliverNestedEvent(const Event& event) {
  // A key that stands for a click is that click, made now: kept like one.
  if (float x = 0, y = 0; event.kind == EventKind::KeyDown && ClickOfKey(event.key, x, y)) {
    DeliverNestedEvent({EventKind::MouseDown, 0, 1, x, y});
    return;
  }
  const KeyBinding* binding = event.kind == EventKind::KeyDown ? BindingOf(event.key) : nullptr;
  // Enter with the cursor hidden has just shown it, and clicks nothing; the guide opens
  // only from an intro at rest.
  if (binding != nullptr && (binding->action == KeyAction::ClickCursor || binding->action == KeyAction::Guide)) return;
  if (binding != nullptr && binding->action == KeyAction::ColourMarks) {
    ToggleColourMarks(false);  // the running action draws the pieces in hand itself
    return;
  }
  if (event.kind == EventKind::MouseDown) {
    // Kept for later while clicks are taken at all; a second placement never starts
    // inside the first.
    if (MainBas.InputReady != 0) {
      MainForm.Kept = {true, static_cast<int16_t>(event.button), event.x, event.y};
    }
    return;
  }
  if (AbandonsAction(event)) {
    if (MainForm.ResumeComing && binding->action == KeyAction::NewGame) return;
    MainForm.PendingKey = event.key;
    MainForm.Kept = {};
    return;
  }
  Dispatch(event);
}

}  // namespace pelbo
