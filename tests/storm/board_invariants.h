#pragma once
// The rules the game's data must obey whatever arrives when. Each check returns an empty
// string when the data is sound, otherwise what is wrong; no test framework needed, so the
// storm runner and the fuzzers share them.
#include <string>

#include "core/board.h"

namespace pelbo {
struct Game;
}

namespace pelbo::storm {

// Cells, covered marks, the tray, the hidden ninth row and column.
std::string CheckBoardData(const Game& game);
// The current and next pieces are real pieces (a game is running and dealt).
std::string CheckPiecesInHand(const Game& game);

// Covered marks only rise within a stage. A stage starts fresh: one covered cell holding
// the wild piece, the rest empty and veiled, the tray empty.
class CoveredWatch {
 public:
  std::string Check(const Game& game);
  void Forget() { known_ = false; }

 private:
  Grid last_;
  bool known_ = false;
};

}  // namespace pelbo::storm
