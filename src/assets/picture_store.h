#pragma once
// Decoding the pictures built into the program into the holders of the program state.
#include <string>
#include <vector>

#include "assets/image_decoder.h"
#include "core/picture_holders.h"

namespace pelbo {

struct Game;

// Throw AssetError if a picture is missing or damaged. The intro's own small pictures (the
// glyph strip, the link, the icon) and its screen come first, so that the window can be
// shown before the rest is decoded into the same holder.
void DecodeIntroPictures(Game& game, PictureHolderFrm& frm);
Surface DecodeIntroScreen(Game& game);  // picIntro
std::string IntroScreenFile();
// Small pictures a stage shows only when the player asks (colour marks, the board cursor).
inline constexpr const char* kColourMarksFile = "sprColourMarks.png";
inline constexpr const char* kBoardCursorFile = "sprBoardCursor.png";
Surface DecodePlayground(Game& game);
// Decodes the pictures of frm beyond the intro's; the playground only if it is not there yet.
void DecodeGamePictures(Game& game, PictureHolderFrm& frm);
// Backdrop pair index (0..kBackdrops - 1).
PictureHolderImg DecodeBackdropPair(Game& game, int index);

// The size the game needs a picture file to have (0 x 0 for a file it does not know).
struct PictureSize {
  int width = 0, height = 0;
};
PictureSize PictureSizeOf(const std::string& file);
// A backdrop pair's files; whether a file is one of them, and which.
std::string BackdropFile(int index);
std::string VeiledBackdropFile(int index);
bool IsBackdropFile(const std::string& file, int& pair, bool& veiled);

// The picture files a game needs beyond the intro's, with backdrop pair `backdrop` for its
// first stage, most urgent first; and one backdrop pair's files, the veiled one first.
std::vector<std::string> GamePictureFiles(int backdrop);
std::vector<std::string> BackdropPairFiles(int backdrop);

}  // namespace pelbo
