#pragma once
// How to play, on one screen: the rule shown on two small boards made of the game's own
// pieces and playground (a piece that fits, one that is refused, with the refusal's mark),
// the rules and the controls in words. It needs the pictures of a game (GuidePictureFiles).
#include <string>
#include <vector>

namespace pelbo {

struct Game;

// Draws the whole guide into the window image, then refreshes.
void DrawGuide(Game& game);
// The guide's words, line by line, as the screen shows them (the README carries them too).
const std::vector<std::string>& GuideLines();
// Every text the guide prints: its title, the boards' captions and the lines.
std::vector<std::string> GuideTexts();

}  // namespace pelbo
