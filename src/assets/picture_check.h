#pragma once
// The pictures a platform hands over from outside the program (a web page fetches them) are
// checked before the game uses any: each must decode and have the size the game needs. A bad
// copy goes back to the platform, which fetches it again; one that cannot be had at all is a
// loss the game survives: another backdrop pair stands in for a lost one, and a stage whose
// other pictures are lost is not shown.
#include <string>
#include <vector>

namespace pelbo {

struct Game;

enum class PicturesState {
  Coming,  // the platform is still fetching one of them, or they are checked one a turn
  Ready,   // all here and good (or the program's own)
  Lost,    // one cannot be had, and no other picture stands in for it
};

// Checks the pictures the game is about to use, those of backdrop pairs lost in the pairs that
// stand in for them; the good ones are decoded here once, for the game to take.
PicturesState CheckPictures(Game& game, const std::vector<std::string>& files);
bool PicturesUsable(Game& game, const std::vector<std::string>& files);

// The backdrop pair shown for pair `index`: itself, or the pair that stands in for it.
int ShownBackdropPair(Game& game, int index);

}  // namespace pelbo
