// A kept stage holds exactly what a game reaches. Random games over many seeds go through
// every stage and on past the last; at every wait for the player the stage is written as a
// record and read back, and it must come back whole. Some of those records (the first of
// each stage) then have each of their values moved, one at a time, just past what a game at
// that stage reaches: every such record is refused, and the values at the very edge are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_table.h"
#include "core/keys.h"
#include "core/main_bas.h"
#include "core/timings.h"
#include "platform/scripted/scripted_platform.h"
#include "presentation/screen.h"
#include "rules/neighbour_rule.h"
#include "rules/stage.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"
#include "shell/resume.h"

namespace pelbo {
namespace {

// Where the values stand in a record: the header, the pieces in hand, the tray, then the
// cells row by row as shape, hue, covered.
constexpr size_t kLastStageAt = 2, kStageAt = 3, kBackdropAt = 4, kSoundAt = 5, kMusicAt = 6, kCurrentAt = 7,
                 kNextAt = 9, kTrayAt = 11, kCellsAt = kTrayAt + 2 * kTraySlots;

std::vector<std::string> Fields(const std::string& record) {
  std::istringstream in(record);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

std::string Joined(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& f : fields) out += (out.empty() ? "" : " ") + f;
  return out;
}

// The platform's idle wait, with no action running, is where the program waits for the
// player: each record taken there is handed to the test. (Inside an action the record is the
// stage as it stood at the last move, which the board no longer shows.)
class RecordingPlatform : public ScriptedPlatform {
 public:
  RecordingPlatform(Game& game, std::function<void(const std::string&)> seen) : game_(game), seen_(std::move(seen)) {}
  bool WaitEvent(uint32_t deadline, Event& event) override {
    const std::string record = game_.Running.Running() ? std::string() : ResumeRecord(game_);
    if (!record.empty()) seen_(record);
    return ScriptedPlatform::WaitEvent(deadline, event);
  }

 private:
  Game& game_;  // the game whose records are taken
  std::function<void(const std::string&)> seen_;
};

class KeptStageReachTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetProgram(game, os); }

  // Runs until the script is used up and nothing runs.
  void Settle() {
    while (!game.Ended && (game.Running.Running() || !os.ScriptDone())) {
      LoopTurn(game, os.Milliseconds() + kIdleWakeMs);
    }
  }
  void Click(float x, float y, uint32_t after = 1) { os.ClickAt(os.Milliseconds() + after, x, y); }
  static float Centre(int index) { return 4.0f + 49.0f * index + 24.0f; }

  // One move as a player might make it: mostly a piece laid where it fits, now and then a
  // piece set aside or a click on a cell that refuses it, sometimes a second click while the
  // first one's piece slides; RESET when nothing else is left.
  void RandomMove(std::mt19937& rng) {
    std::vector<Cell> fits;
    for (int c = 0; c < kBoardSize; ++c)
      for (int r = 0; r < kBoardSize; ++r)
        if (Accepts(game.board(), {game.CurShape, game.CurHue}, {c, r})) fits.push_back({c, r});
    const bool tray_free = FreeTraySlot(game.TrayHue) >= 0;
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    auto any_cell = [&rng] { return std::uniform_int_distribution<int>(0, kBoardSize - 1)(rng); };
    if (!fits.empty() && roll < 80) {
      const Cell cell = fits[std::uniform_int_distribution<size_t>(0, fits.size() - 1)(rng)];
      Click(Centre(cell.col), Centre(cell.row));
      if (roll < 10) Click(Centre(any_cell()), Centre(any_cell()), 40);  // kept for after the slide
    } else if (tray_free && roll < 95) {
      Click(kCurrentPieceSlot.x + 24.0f, kCurrentPieceSlot.y + 24.0f);
    } else if (!fits.empty() || tray_free) {
      Click(Centre(any_cell()), Centre(any_cell()));
    } else {
      Click(kRestartButton.x + 10.0f, kRestartButton.y + 10.0f);
    }
    Settle();
  }

  // The stage won by the next click: every cell covered, and one row full but for its last
  // cell, held by copies of the piece in hand.
  void WinTheStage() {
    checking = false;
    game.BoardShape = {};
    game.BoardHue = {};
    for (int c = 0; c < kBoardSize; ++c) {
      for (int r = 0; r < kBoardSize; ++r) game.BoardCovered(c, r) = 1;
    }
    for (int c = 0; c + 1 < kBoardSize; ++c) {
      game.BoardShape(c, 2) = game.CurShape;
      game.BoardHue(c, 2) = game.CurHue;
    }
    checking = true;
    Click(Centre(kBoardSize - 1), Centre(2));
    Settle();
  }

  // A record taken while the player is awaited holds what the game holds, and reads back.
  void Seen(const std::string& record) {
    if (!checking) return;
    ++records;
    std::string why;
    const auto kept = ParseResumeRecord(record, why);
    ASSERT_TRUE(kept) << why << "\n" << record;
    EXPECT_EQ(kept->LastStage, game.LastStage);
    EXPECT_EQ(kept->StageIndex, game.StageIndex);
    EXPECT_EQ(kept->BackdropIndex, game.BackdropIndex);
    EXPECT_EQ(kept->BoardShape.cells, game.BoardShape.cells);
    EXPECT_EQ(kept->BoardHue.cells, game.BoardHue.cells);
    EXPECT_EQ(kept->BoardCovered.cells, game.BoardCovered.cells);
    EXPECT_EQ(kept->Current.shape, game.CurShape);
    EXPECT_EQ(kept->Current.hue, game.CurHue);
    EXPECT_EQ(kept->Next.shape, game.NextShape);
    EXPECT_EQ(kept->Next.hue, game.NextHue);
    for (int k = 0; k < kTraySlots; ++k) {
      EXPECT_EQ(kept->Tray[k].shape, game.TrayShape[k]) << "slot " << k;
      EXPECT_EQ(kept->Tray[k].hue, game.TrayHue[k]) << "slot " << k;
    }
    if (game.StageIndex != edges_checked_at) {
      edges_checked_at = game.StageIndex;
      CheckTheEdges(record);
    }
    for (int k = 0; k < kTraySlots; ++k) left_over_tray_shapes += game.TrayHue[k] == kNoPiece && game.TrayShape[k] != 0;
  }

  // Each value of the record moved, alone, to the edge of what the game reaches (kept) and
  // just past it (refused).
  void CheckTheEdges(const std::string& record) {
    const std::vector<std::string> fields = Fields(record);
    const Difficulty deal = DifficultyOf(game.StageIndex);
    const int top_shape = deal.shape_range + 1, top_hue = deal.hue_range + 1;
    auto expect = [&](size_t at, int value, bool kept, const char* what) {
      std::vector<std::string> changed = fields;
      changed[at] = std::to_string(value);
      std::string why;
      const bool read = ParseResumeRecord(Joined(changed), why).has_value();
      EXPECT_EQ(read, kept) << what << " " << value << " at field " << at << " (stage index " << game.StageIndex
                            << "): " << why;
      if (!kept) {
        EXPECT_NE(why.find("values no game can reach"), std::string::npos) << why;
      }
    };
    auto value = [&](size_t at) { return std::stoi(fields[at]); };
    expect(kLastStageAt, kLastStage - 1, false, "last stage");
    expect(kLastStageAt, kLastStage + 1, false, "last stage");
    expect(kStageAt, -1, false, "stage");
    expect(kStageAt, kLastStage + 1, false, "stage");
    expect(kBackdropAt, 0, true, "backdrop");
    expect(kBackdropAt, kLastStage, true, "backdrop");
    expect(kBackdropAt, -1, false, "backdrop");
    expect(kBackdropAt, kLastStage + 1, false, "backdrop");
    for (const size_t flag : {kSoundAt, kMusicAt}) {
      expect(flag, 1, false, "flag");
      expect(flag, -2, false, "flag");
    }
    // A piece held (in hand, on the board, in the tray): the stage's own ranges, or the wild
    // piece.
    auto held = [&](size_t at, const char* what) {
      const bool wild = value(at) == kWildShape;
      if (!wild) {
        expect(at, top_shape, true, what);
        expect(at + 1, top_hue, true, what);
      }
      expect(at, top_shape + 1, false, what);
      expect(at, -1, false, what);
      expect(at + 1, top_hue + 1, false, what);
      expect(at + 1, wild ? 2 : -1, false, what);
    };
    for (const size_t at : {kCurrentAt, kNextAt}) {
      held(at, "piece in hand");
      expect(at + 1, kNoPiece, false, "piece in hand");
    }
    for (int k = 0; k < kTraySlots; ++k) {
      const size_t at = kTrayAt + 2 * static_cast<size_t>(k);
      if (value(at + 1) != kNoPiece) {
        held(at, "tray piece");
        continue;
      }
      // A free slot keeps the shape of a piece set aside at any stage.
      expect(at, kMaxShape, true, "free tray slot");
      expect(at, kMaxShape + 1, false, "free tray slot");
      expect(at, -1, false, "free tray slot");
    }
    for (size_t at = kCellsAt; at + 3 < fields.size(); at += 3) {
      if (value(at + 1) != kNoPiece) {
        held(at, "board piece");
      } else {
        expect(at, 1, false, "empty cell's shape");
      }
      expect(at + 2, 2, false, "covered mark");
      expect(at + 2, -1, false, "covered mark");
    }
  }

  Game game;
  RecordingPlatform os{game, [this](const std::string& record) { Seen(record); }};
  bool checking = true;
  int records = 0;
  int edges_checked_at = -1;
  int left_over_tray_shapes = 0;  // free tray slots seen with the shape of a piece set aside before
};

TEST_F(KeptStageReachTest, EveryStageOfRandomGamesIsKeptAndNothingBeyondIt) {
  constexpr int kSeeds = 12, kMovesPerStage = 24;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(static_cast<uint32_t>(seed));
    os.seed_ = static_cast<uint32_t>(seed);
    edges_checked_at = -1;
    StartProgram(game, os);
    Settle();
    os.KeyAt(os.Milliseconds() + 1, kKeySpace);
    Settle();
    // Every stage, then the last one again (the game goes on there for ever).
    for (int stage = 0; stage <= kLastStage + 1; ++stage) {
      ASSERT_EQ(game.StageIndex, std::min(stage, int{kLastStage}));
      if (stage > kLastStage) edges_checked_at = -1;  // the last stage's edges again, once it is replayed
      for (int move = 0; move < kMovesPerStage && !HasFatalFailure(); ++move) RandomMove(rng);
      if (HasFatalFailure()) return;
      WinTheStage();
    }
    ResetProgram(game, os);
  }
  EXPECT_GT(records, kSeeds * (kLastStage + 2) * kMovesPerStage / 2)
      << "records were taken while the player was awaited";
  EXPECT_GT(left_over_tray_shapes, 0) << "the games reached free tray slots that keep an earlier piece's shape";
}

}  // namespace
}  // namespace pelbo
