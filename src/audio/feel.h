#pragma once
// What the player feels of a move, beside what they hear: a short vibration of a phone on
// a refusal, a lighter one on a placement, and a controller's rumble on a refusal. None
// when the player has switched vibration off (V, the page's switch).
namespace pelbo {

struct Game;

void FeelPlaced(const Game& game);
void FeelRefused(const Game& game);
// V: vibration and rumble on and off.
void ToggleVibration(Game& game);

}  // namespace pelbo
