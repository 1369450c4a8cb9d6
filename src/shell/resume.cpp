#include "shell/resume.h"

#include <optional>
#include <sstream>

#include "assets/version.h"
#include "audio/music.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/lines.h"
#include "rules/stage.h"

namespace pelbo {

namespace {

constexpr std::string_view kMagic = "PelboColors-stage";

bool waiting_for_player = false;
// The stage as it stood when the game last waited for the player (after the last move).
std::optional<ResumeState> last_move;

// The start of the stage being set up: no board, no pieces in hand, the tray empty.
ResumeState StageStart() {
  ResumeState s;
  s.LastStage = MainBas.LastStage;
  s.StageIndex = MainBas.StageIndex;
  s.BackdropIndex = MainBas.BackdropIndex;
  s.SoundOn = MainBas.SoundOn;
  s.MusicOn = MainBas.MusicOn;
  return s;
}

// The stage as it stands now: its start with the board, the pieces in hand and the tray.
ResumeState StateNow() {
  ResumeState s = StageStart();
  s.BoardShape = MainBas.BoardShape;
  s.BoardHue = MainBas.BoardHue;
  s.BoardCovered = MainBas.BoardCovered;
  s.Current = {MainBas.CurShape, MainBas.CurHue};
  s.Next = {MainBas.NextShape, MainBas.NextHue};
  for (int k = 0; k < kTraySlots; ++k) s.Tray[k] = {MainBas.TrayShape[k], MainBas.TrayHue[k]};
  return s;
}

bool SameStage(const ResumeState& s) {
  return s.LastStage == MainBas.LastStage && s.StageIndex == MainBas.StageIndex &&
         s.BackdropIndex == MainBas.BackdropIndex;
}

std::string RecordOf(const ResumeState& s) {
  std::ostringstream out;
  out << kMagic << ' ' << kVersionText << ' ' << s.LastStage << ' ' << s.StageIndex << ' ' << s.BackdropIndex << ' '
      << s.SoundOn << ' ' << s.MusicOn << ' ' << s.Current.shape << ' ' << s.Current.hue << ' ' << s.Next.shape << ' '
      << s.Next.hue;
  for (const Piece& p : s.Tray) out << ' ' << p.shape << ' ' << p.hue;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      out << ' ' << s.BoardShape(c, r) << ' ' << s.BoardHue(c, r) << ' ' << s.BoardCovered(c, r);
    }
  }
  out << " end";
  return out.str();
}

// A full row or column is cleared as it fills: no game leaves one on the board.
bool AnyLineFull(const ResumeState& s) {
  const Board board{s.BoardShape, s.BoardHue, s.BoardCovered};
  for (int index = 0; index < kBoardSize; ++index) {
    if (LineFull(board, {index, true}) || LineFull(board, {index, false})) return true;
  }
  return false;
}

bool EmptyStage(const ResumeState& s) {
  bool empty = s.Current.hue == kNoPiece && s.Current.shape == 0 && s.Next.hue == kNoPiece && s.Next.shape == 0;
  for (const Piece& p : s.Tray) empty = empty && p.hue == kNoPiece;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) empty = empty && s.BoardHue(c, r) == kNoPiece && s.BoardCovered(c, r) == 0;
  }
  return empty;
}

// What a game holds at a stage, by the game's table: on the board and in the tray pieces the
// stage's deal gives (hue 0 is an empty place). An emptied cell keeps no shape; a free tray
// slot keeps the shape of the piece last set aside there, at any stage (a stage's set-up
// empties the tray by its hues alone).
bool CellInReach(int16_t stage, Piece p) { return p.hue == kNoPiece ? p.shape == 0 : Dealable(stage, p); }
bool TraySlotInReach(int16_t stage, Piece p) {
  return p.hue == kNoPiece ? p.shape >= 0 && p.shape <= kMaxShape : Dealable(stage, p);
}

}  // namespace

void SetWaitingForPlayer(bool waiting) {
  waiting_for_player = waiting;
  if (!waiting) return;
  if (MainBas.InGame == 0) {
    last_move.reset();
  } else if (MainBas.InputReady != 0) {
    last_move = StateNow();
  }
}

void ForgetLastMove() { last_move.reset(); }

std::string ResumeRecord() {
  if (MainBas.InGame == 0 || MainForm.Ended) return {};
  // Inside an action (a move, a cleared line, a won stage, a stage set up) the board is half
  // changed: the stage as it stood at the last move stands for it, or the stage's start.
  if (waiting_for_player && MainBas.InputReady != 0) return RecordOf(StateNow());
  if (last_move && SameStage(*last_move)) return RecordOf(*last_move);
  return RecordOf(StageStart());
}

std::optional<ResumeState> ParseResumeRecord(std::string_view record, std::string& why) {
  std::istringstream in{std::string(record)};
  std::string magic, version, end;
  in >> magic >> version;
  if (magic != kMagic) {
    why = "not a record of this game";
    return std::nullopt;
  }
  if (version != kVersionText) {
    why = "made by version " + version + ", this is " + kVersionText;
    return std::nullopt;
  }
  ResumeState s;
  in >> s.LastStage >> s.StageIndex >> s.BackdropIndex >> s.SoundOn >> s.MusicOn >> s.Current.shape >> s.Current.hue >>
      s.Next.shape >> s.Next.hue;
  for (Piece& p : s.Tray) in >> p.shape >> p.hue;
  bool cells_ok = true;
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      in >> s.BoardShape(c, r) >> s.BoardHue(c, r) >> s.BoardCovered(c, r);
      cells_ok = cells_ok && CellInReach(s.StageIndex, {s.BoardShape(c, r), s.BoardHue(c, r)}) &&
                 (s.BoardCovered(c, r) == 0 || s.BoardCovered(c, r) == 1);
    }
  }
  in >> end;
  if (in.fail() || end != "end" || !(in >> std::ws).eof()) {
    why = "damaged";
    return std::nullopt;
  }
  // A game sets the last stage as it starts; the backdrop is a single draw over it. The start
  // of a stage has nothing in hand yet; a stage in play has both pieces. A full line never
  // stays on the board.
  const bool fresh = EmptyStage(s);
  bool ok = cells_ok && !AnyLineFull(s) && s.LastStage == kLastStage && s.StageIndex >= 0 &&
            s.StageIndex <= s.LastStage && s.BackdropIndex >= 0 && s.BackdropIndex <= s.LastStage &&
            (fresh || (Dealable(s.StageIndex, s.Current) && Dealable(s.StageIndex, s.Next)));
  for (const Piece& p : s.Tray) ok = ok && TraySlotInReach(s.StageIndex, p);
  for (const Flag f : {s.SoundOn, s.MusicOn}) ok = ok && (f == kTrue || f == kFalse);
  if (!ok) {
    why = "holds values no game can reach";
    return std::nullopt;
  }
  return s;
}

void ResumeStage(const ResumeState& state) {
  TakeResumedStage(state);
  ShowResumedStage();
}

bool IsStageStart(const ResumeState& state) { return EmptyStage(state); }

void TakeResumedStage(const ResumeState& s) {
  // Hidden again before the stage is on the screen, the page keeps it as it came.
  last_move = s;
  SetScrollTimer(false);
  MainBas.InGame = kTrue;
  MainBas.LastStage = s.LastStage;
  MainBas.StageIndex = s.StageIndex;
  MainBas.BackdropIndex = s.BackdropIndex;
  MainBas.BoardShape = s.BoardShape;
  MainBas.BoardHue = s.BoardHue;
  MainBas.BoardCovered = s.BoardCovered;
  MainBas.CurShape = s.Current.shape;
  MainBas.CurHue = s.Current.hue;
  MainBas.NextShape = s.Next.shape;
  MainBas.NextHue = s.Next.hue;
  for (int k = 0; k < kTraySlots; ++k) {
    MainBas.TrayShape[k] = s.Tray[k].shape;
    MainBas.TrayHue[k] = s.Tray[k].hue;
  }
  MainBas.SoundOn = s.SoundOn;
  // The music was started with the intro; the M key's own path stops it when it was off.
  if (s.MusicOn == 0 && MainBas.MusicOn != 0) ToggleMusic();
}

void ShowResumedStage() {
  ShowPlayground();
  ShowStageLabel(MainBas.StageIndex + 1);
  DrawBoard();
  ShowHand({MainBas.CurShape, MainBas.CurHue}, {MainBas.NextShape, MainBas.NextHue});
  MainBas.InputReady = kTrue;
}

}  // namespace pelbo
