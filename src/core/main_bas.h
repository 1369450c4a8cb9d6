#pragma once
// The game as one value: its variables, those of the main window and the two picture
// holders. The program makes one (main, the page's start) and hands it down by reference;
// nothing reaches it as a global. A test makes its own (see ResetProgramState).
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/board.h"
#include "core/picture_holders.h"
#include "core/random.h"
#include "core/settings_record.h"
#include "core/window_size.h"
#include "gfx/surface.h"

namespace pelbo {

class Platform;
struct Event;

// Flags hold -1 for true and 0 for false; any non-zero value tests true.
using Flag = int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

// A stage as it stands at one moment, as a kept stage holds it: the stage, its backdrop, the
// board, the pieces in hand, the tray and the two sound switches.
struct ResumeState {
  int16_t LastStage = 0, StageIndex = 0, BackdropIndex = 0;
  Grid BoardShape, BoardHue, BoardCovered;
  Piece Current, Next;
  Piece Tray[kTraySlots];
  Flag SoundOn = kTrue, MusicOn = kTrue;
};

struct KeptClick {
  bool held = false;
  int16_t button = 0;
  float x = 0, y = 0;
};

// The keyboard's board cursor: a frame around one cell, shown from the first arrow key and
// hidden again when the mouse moves.
struct BoardCursor {
  int16_t col = 3, row = 3;
  bool shown = false;
};

// How to play, over the intro: open, and whether closing it starts the game asked for.
struct GuideState {
  bool open = false;
  bool then_game = false;
};

// The cells a refusal marks for a moment: the refused cell first, then the neighbours that
// disagree with the piece; taken off by the loop's clock at `until`.
struct RefusalMarkState {
  bool shown = false;
  uint32_t until = 0;
  int count = 0;
  Cell cells[5] = {};
};

inline std::array<int, kBackdrops> MakeNoStandIns() {
  std::array<int, kBackdrops> none{};
  none.fill(-1);
  return none;
}

struct Game {
  // Modes and settings.
  Flag InGame = kFalse;
  Flag SoundOn = kFalse;
  Flag MusicOn = kFalse;
  Flag InputReady = kFalse;
  Flag LinkHot = kFalse;
  Flag LinkDirty = kFalse;
  // Pieces carry a mark that names their hue (C, a controller's Y, --colour-marks); off
  // unless the player asks.
  Flag ColourMarks = kFalse;
  Flag VibrationOn = kTrue;
  int16_t LastStage = 0;
  int16_t StageIndex = 0;
  int16_t BackdropIndex = 0;
  std::string MusicPath;
  // Kept between runs with the switches above (core/kept_settings.h): the guide has been
  // shown once, the gentler deal (a wild piece one deal in five), the highest stage reached.
  Flag GuideSeen = kFalse;
  Flag GentleDeal = kFalse;
  int16_t StageReached = 0;

  // Board, pieces in hand and tray.
  Grid BoardShape;
  Grid BoardHue;
  Grid BoardCovered;
  int16_t CurShape = 0, CurHue = 0;
  int16_t NextShape = 0, NextHue = 0;
  int16_t TrayShape[kTraySlots] = {};
  int16_t TrayHue[kTraySlots] = {};

  // Intro scroll text.
  int16_t TickerPos = 0;
  int16_t TickerShift = 0;

  // Music library handles: greater than 0 when valid.
  int32_t ModuleHandle = 0;
  int32_t PlayHandle = 0;

  // The bytes of the sound effect last started; the player reads them while it plays.
  std::vector<uint8_t> EffectData;

  RandomSource Random;

  Platform* platform_ = nullptr;  // where the main window lives
  // The persistent window image, made by ResetProgramState, where running out of memory is
  // reported.
  Surface Image;
  bool ScrollTimerOn = false;  // tmrScrollText

  // Dealing.
  int16_t ShapeRange = 0;
  int16_t HueRange = 0;
  int16_t WildRoll = 0;

  BoardCursor Cursor;
  GuideState Guide;
  RefusalMarkState Refusal;

  // The action running now, if any: the event loop moves it on and delivers the events that
  // arrive while it waits.
  ActionRunner Running;
  // Escape or space pressed while an action waits; the action gives way at that wait and the
  // key acts afterwards, at the top of the event loop.
  int PendingKey = 0;
  // The last click made while a short action ran (a slide, a burst, a deal); it acts once
  // the action has ended, on the board as it then stands.
  KeptClick Kept;
  // The shutdown has run: every action gives way and the event loop ends.
  bool Ended = false;

  // The picture holders.
  PictureHolderFrm Frm;
  bool FrmComplete = false;  // the pictures beyond the intro's are decoded too
  PictureHolderImg Img;
  // The backdrop pair a platform fetches for the next game while the title shows; its
  // pictures are decoded as they arrive (DecodeFetchedAhead). -1: nothing to decode ahead.
  int AheadBackdrop = -1;
  // The platform's copies of pictures (a page's), as the game checked them before use: those
  // found good, those decoded by the check and not taken yet, those that cannot be had; and the
  // backdrop pair that stands in for one that cannot be had (-1: none).
  std::set<std::string> VerifiedPictures;
  std::map<std::string, Surface> CheckedPictures;
  std::set<std::string> LostPictures;
  std::array<int, kBackdrops> BackdropStandIn = MakeNoStandIns();
  // Whether a wait for pictures is over at once: the pictures are here and found good (set by
  // the shell to the pictures' check, which core cannot see); unset, PicturesAtHand decides.
  bool (*PicturesUsable)(Game& game, const std::vector<std::string>& files) = nullptr;
  // A kept stage is coming back (its pictures may still be on their way): space does not
  // replace it with a new game.
  bool ResumeComing = false;

  // The settings as kept between runs, and as the game last had them: a difference is the
  // player's change, kept at once (SyncKeptSettings).
  SettingsRecord SettingsKept;
  SettingsRecord SettingsSeen;
  bool SettingsTaken = false;  // read at start-up: until then the game's are no one's choice
  bool SettingsNoted = false;  // a problem with keeping them was told once: no more

  // The kept stage: whether the game waits for the player now, and the stage as it stood
  // when it last did (after the last move), which a record taken inside an action holds.
  bool WaitingForPlayer = false;
  std::optional<ResumeState> LastMove;
  // The last frame of an animation was not presented, its moment being over: the loop
  // presents it before it waits.
  bool FrameDropped = false;

  // The door to the outside the game was bound to.
  Platform& platform() const { return *platform_; }
  // The board arrays as the rules read them.
  Board board() const { return {BoardShape, BoardHue, BoardCovered}; }
};

// Fresh state bound to a platform, as when the program starts.
void ResetProgramState(Game& game, Platform& platform);

// Clicks are shut out while a stage is set up, the board is wiped or the intro is drawn; a
// click kept from before was aimed at a picture that is going away, so it goes too.
inline void ShutOutClicks(Game& game) {
  game.InputReady = kFalse;
  game.Kept = {};
}

// Switches tmrScrollText, the 20 ms tick of the scroll text.
void SetScrollTimer(Game& game, bool on);

}  // namespace pelbo
