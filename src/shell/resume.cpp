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

// The start of the stage being set up: no board, no pieces in hand, the tray empty.
ResumeState StageStart(const Game& game) {
  ResumeState s;
  s.LastStage = game.LastStage;
  s.StageIndex = game.StageIndex;
  s.BackdropIndex = game.BackdropIndex;
  s.SoundOn = game.SoundOn;
  s.MusicOn = game.MusicOn;
  return s;
}

// The stage as it stands now: its start with the board, the pieces in hand and the tray.
ResumeState StateNow(Game& game) {
  ResumeState s = StageStart(game);
  s.BoardShape = game.BoardShape;
  s.BoardHue = game.BoardHue;
  s.BoardCovered = game.BoardCovered;
  s.Current = {game.CurShape, game.CurHue};
  s.Next = {game.NextShape, game.NextHue};
  for (int k = 0; k < kTraySlots; ++k) s.Tray[k] = {game.TrayShape[k], game.TrayHue[k]};
  return s;
}

bool SameStage(const Game& game, const ResumeState& s) {
  return s.LastStage == game.LastStage && s.StageIndex == game.StageIndex && s.BackdropIndex == game.BackdropIndex;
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

void SetWaitingForPlayer(Game& game, bool waiting) {
  game.WaitingForPlayer = waiting;
  if (!waiting) return;
  if (game.InGame == 0) {
    game.LastMove.reset();
  } else if (game.InputReady != 0) {
    game.LastMove = StateNow(game);
  }
}

void ForgetLastMove(Game& game) { game.LastMove.reset(); }

std::string ResumeRecord(Game& game) {
  if (game.InGame == 0 || game.Ended) return {};
  // Inside an action (a move, a cleared line, a won stage, a stage set up) the board is half
  // changed: the stage as it stood at the last move stands for it, or the stage's start.
  if (game.WaitingForPlayer && game.InputReady != 0) return RecordOf(StateNow(game));
  if (game.LastMove && SameStage(game, *game.LastMove)) return RecordOf(*game.LastMove);
  return RecordOf(StageStart(game));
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

void ResumeStage(Game& game, const ResumeState& state) {
  TakeResumedStage(game, state);
  ShowResumedStage(game);
}

bool IsStageStart(const ResumeState& state) { return EmptyStage(state); }

void TakeResumedStage(Game& game, const ResumeState& s) {
  // Hidden again before the stage is on the screen, the page keeps it as it came.
  game.LastMove = s;
  SetScrollTimer(game, false);
  game.InGame = kTrue;
  game.LastStage = s.LastStage;
  game.StageIndex = s.StageIndex;
  game.BackdropIndex = s.BackdropIndex;
  game.BoardShape = s.BoardShape;
  game.BoardHue = s.BoardHue;
  game.BoardCovered = s.BoardCovered;
  game.CurShape = s.Current.shape;
  game.CurHue = s.Current.hue;
  game.NextShape = s.Next.shape;
  game.NextHue = s.Next.hue;
  for (int k = 0; k < kTraySlots; ++k) {
    game.TrayShape[k] = s.Tray[k].shape;
    game.TrayHue[k] = s.Tray[k].hue;
  }
  game.SoundOn = s.SoundOn;
  // The music was started with the intro; the M key's own path stops it when it was off.
  if (s.MusicOn == 0 && game.MusicOn != 0) ToggleMusic(game);
}

void ShowResumedStage(Game& game) {
  ShowPlayground(game);
  ShowStageLabel(game, game.StageIndex + 1);
  DrawBoard(game);
  ShowHand(game, {game.CurShape, game.CurHue}, {game.NextShape, game.NextHue});
  game.InputReady = kTrue;
}

}  // namespace pelbo
