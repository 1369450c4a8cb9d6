#include "shell/resume.h"

#include <sstream>

#include "assets/version.h"
#include "audio/music.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/stage.h"

namespace pelbo {

namespace {

constexpr std::string_view kMagic = "PelboColors-stage";

bool waiting_for_player = false;

// What a game holds at a stage, by the game's table: on the board and in the tray pieces the
// stage's deal gives (hue 0 is an empty place). An emptied cell keeps no shape; a free tray
// slot keeps the shape of the piece last set aside there, at any stage (a stage's set-up
// empties the tray by its hues alone).
bool CellInReach(int16_t stage, Piece p) { return p.hue == kNoPiece ? p.shape == 0 : Dealable(stage, p); }
bool TraySlotInReach(int16_t stage, Piece p) {
  return p.hue == kNoPiece ? p.shape >= 0 && p.shape <= kMaxShape : Dealable(stage, p);
}

}  // namespace

void SetWaitingForPlayer(bool waiting) { waiting_for_player = waiting; }

std::string ResumeRecord() {
  if (!waiting_for_player || MainBas.InGame == 0 || MainBas.InputReady == 0 || MainForm.Ended) return {};
  std::ostringstream out;
  out << kMagic << ' ' << kVersionText << ' ' << MainBas.LastStage << ' ' << MainBas.StageIndex << ' '
      << MainBas.BackdropIndex << ' ' << MainBas.SoundOn << ' ' << MainBas.MusicOn << ' ' << MainBas.CurShape << ' '
      << MainBas.CurHue << ' ' << MainBas.NextShape << ' ' << MainBas.NextHue;
  for (int k = 0; k < kTraySlots; ++k) out << ' ' << MainBas.TrayShape[k] << ' ' << MainBas.TrayHue[k];
  for (int r = 0; r < kBoardSize; ++r) {
    for (int c = 0; c < kBoardSize; ++c) {
      out << ' ' << MainBas.BoardShape(c, r) << ' ' << MainBas.BoardHue(c, r) << ' ' << MainBas.BoardCovered(c, r);
    }
  }
  out << " end";
  return out.str();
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
  // A game sets the last stage as it starts; the backdrop is a single draw over it.
  bool ok = cells_ok && s.LastStage == kLastStage && s.StageIndex >= 0 && s.StageIndex <= s.LastStage &&
            s.BackdropIndex >= 0 && s.BackdropIndex <= s.LastStage && Dealable(s.StageIndex, s.Current) &&
            Dealable(s.StageIndex, s.Next);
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

void TakeResumedStage(const ResumeState& s) {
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
