#pragma once
// Clicks that play: the storm aims some clicks at a cell where the current piece may go,
// preferring one that fills a line, so that lines burst and stages end.
#include <cstdint>

#include "core/platform.h"

namespace pelbo {
struct Game;
}

namespace pelbo::storm {

// Moves the click onto the centre of such a cell; leaves it alone when no cell fits or no
// game runs.
void AimClick(Game& game, Event& click, uint32_t pick);

// Lays out the board one move short of a won stage: every cell covered, one row holding
// seven copies of the current piece and a gap. The screen is redrawn to match.
void ArrangeStageEnd(Game& game, uint32_t pick);

}  // namespace pelbo::storm
