// A whole stage played twice from the same start: once by clicks, once by keys only (arrows,
// Enter, X). Every move, refusals included, must leave the game exactly as the click did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/main_bas.h"
#include "game_fixture.h"
#include "shell/lifecycle.h"

namespace pelbo {
namespace {

// One move of the player: a board cell, or the current piece to the tray (col -1).
struct Move {
  int col, row;
};

struct Snapshot {
  Grid shape, hue, covered;
  int16_t cur_shape, cur_hue, next_shape, next_hue, stage;
  int16_t tray_hue[kTraySlots];
  size_t sounds;
  bool operator==(const Snapshot& o) const {
    return shape.cells == o.shape.cells && hue.cells == o.hue.cells && covered.cells == o.covered.cells &&
           cur_shape == o.cur_shape && cur_hue == o.cur_hue && next_shape == o.next_shape && next_hue == o.next_hue &&
           stage == o.stage && tray_hue[0] == o.tray_hue[0] && tray_hue[1] == o.tray_hue[1] &&
           tray_hue[2] == o.tray_hue[2] && sounds == o.sounds;
  }
};

class KeysWholeStageTest : public test::GameTest {
 protected:
  // Every draw comes out 0: the start stone (the wild key) stands at (0, 0), the first piece
  // in hand is shape 1 in hue 1 and every piece after it is the wild key, so the stage can be
  // played out to its end by filling the rows one after the other.
  void StartStage() {
    StartProgram();
    for (int i = 0; i < 5000; ++i) game.Random.Force({0.0f});
    StartGameNow();
    os.sounds.clear();
  }

  Snapshot Take() const {
    Snapshot s{game.BoardShape, game.BoardHue,   game.BoardCovered,
               game.CurShape,   game.CurHue,     game.NextShape,
               game.NextHue,    game.StageIndex, {},
               os.sounds.size()};
    for (int k = 0; k < kTraySlots; ++k) s.tray_hue[k] = game.TrayHue[k];
    return s;
  }

  // The moves of the stage: a refused try, the first piece laid, one wild key to the tray,
  // a try on an occupied cell, then every empty cell row by row until the stage is won.
  static std::vector<Move> StageMoves() {
    std::vector<Move> moves = {{7, 7}, {1, 0}, {-1, 0}, {0, 0}};
    for (int r = 0; r < kBoardSize; ++r)
      for (int c = 0; c < kBoardSize; ++c)
        if (r > 0 || c > 1) moves.push_back({c, r});
    return moves;
  }

  static constexpr uint32_t kSettle = 6000;  // the longest move: a won stage and the next set-up

  void Key(int key) {
    os.KeyAt(os.Milliseconds() + 1, key);
    RunFor(5);
  }
};

TEST_F(KeysWholeStageTest, KeysOnlyGiveTheSameGameAsClicksMoveByMove) {
  const std::vector<Move> moves = StageMoves();

  StartStage();
  std::vector<Snapshot> by_clicks;
  for (const Move& m : moves) {
    if (m.col < 0) {
      os.ClickAt(os.Milliseconds() + 1, 480, 145);
    } else {
      os.ClickAt(os.Milliseconds() + 1, CellCentre(m.col), CellCentre(m.row));
    }
    RunFor(kSettle);
    by_clicks.push_back(Take());
  }
  ASSERT_EQ(by_clicks.back().stage, 1) << "the click run won the stage";
  ASSERT_EQ(by_clicks[0].sounds, 1u) << "the first try was refused";

  ResetProgram(game, os);
  StartStage();
  Key(kKeyUp);  // shows the cursor
  for (size_t i = 0; i < moves.size(); ++i) {
    const Move& m = moves[i];
    if (m.col < 0) {
      Key(KeyOfLetter('X'));
    } else {
      while (game.Cursor.col != m.col) Key(m.col < game.Cursor.col ? kKeyLeft : kKeyRight);
      while (game.Cursor.row != m.row) Key(m.row < game.Cursor.row ? kKeyUp : kKeyDown);
      Key(kKeyReturn);
    }
    RunFor(kSettle);
    ASSERT_EQ(Take(), by_clicks[i]) << "move " << i << " to (" << m.col << ", " << m.row << ")";
  }
  ExpectBoardInvariants();
}

}  // namespace
}  // namespace pelbo
