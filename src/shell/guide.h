#pragma once
// How to play over the intro: H or F1 opens it, and so does the first game of a player who
// has not seen it (game.GuideSeen; settings kept between runs set it); any key, click or
// tap closes it. Closed before a first game, the game asked for starts, unless by Escape.
#include "core/action.h"

namespace pelbo {

struct Game;

// Opens the guide once its pictures are at hand (a web page may still be fetching them).
Action OpenGuide(Game& game, bool then_game);
bool GuideOpen(const Game& game);
// The guide goes and the intro comes back; the game waited for starts when go_on is true.
void CloseGuide(Game& game, bool go_on);

}  // namespace pelbo
