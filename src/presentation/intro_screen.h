#pragma once
// The intro screen: its picture, the web link that lights up, and the scrolling text.
#include <cstdint>

namespace pelbo {

struct Game;

void ShowTitle(Game& game);
// What the intro offers beyond the picture, drawn over it: Enter to go on at the highest
// stage reached (past the first), and the gentler deal when it is on. Nothing otherwise.
void DrawIntroOffers(Game& game);
// Lays the 44 characters from pos into the scroll buffer; from the start when pos runs
// past the end of the text (TickerPos then starts over too).
void BuildScrollStrip(Game& game, int16_t pos);
void tmrScrollText_Timer(Game& game);
// Draws the link in its highlighted or normal state, then refreshes.
void DrawLink(Game& game, bool highlighted);

}  // namespace pelbo
