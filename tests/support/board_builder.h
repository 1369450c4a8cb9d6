#pragma once
// Boards for the rules' tables, built from a list of pieces.
#include <initializer_list>

#include "core/board.h"

namespace pelbo::test {

struct Laid {
  int col, row;
  int16_t shape, hue;
};

// Owns the three arrays; every laid piece is also covered.
struct BoardBuilder {
  Grid shape, hue, covered;
  BoardBuilder(std::initializer_list<Laid> pieces = {}) {
    for (const Laid& p : pieces) Lay(p);
  }
  void Lay(const Laid& p) {
    shape(p.col, p.row) = p.shape;
    hue(p.col, p.row) = p.hue;
    covered(p.col, p.row) = 1;
  }
  Board board() const { return {shape, hue, covered}; }
};

}  // namespace pelbo::test
