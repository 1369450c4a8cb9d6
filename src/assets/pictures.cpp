#include "assets/pictures.h"

#include "assets/picture_check.h"
#include "assets/picture_store.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

void LoadBufferFrm(Game& game) {
  game.FrmComplete = false;
  game.Frm = {};
  DecodeIntroPictures(game, game.Frm);
}

PictureHolderFrm& IntroPictures(Game& game) { return game.Frm; }

void PutIntroScreen(Game& game, Surface& image) {
  const Surface& intro = game.Frm.picIntro;
  if (intro.Width() == 0) {
    image = DecodeIntroScreen(game);
    image.MarkDirty({0, 0, image.Width(), image.Height()});
    return;
  }
  Blit(image, 0, 0, intro.Width(), intro.Height(), intro, 0, 0, RasterOp::Copy);
}

void FinishBufferFrm(Game& game) {
  if (game.FrmComplete) return;
  if (game.Frm.picIntro.Width() == 0) game.Frm.picIntro = DecodeIntroScreen(game);
  DecodeGamePictures(game, game.Frm);
  game.FrmComplete = true;
}

const Surface& Playground(Game& game) {
  if (game.Frm.picPlayground.Width() == 0) game.Frm.picPlayground = DecodePlayground(game);
  return game.Frm.picPlayground;
}

void PrepareGamePictures(Game& game, int backdrop) {
  if (game.platform().FetchAhead(GamePictureFiles(backdrop))) {
    game.AheadBackdrop = backdrop;
  } else {
    FinishBufferFrm(game);
  }
}

std::vector<std::string> RevealPictureFiles(int backdrop) {
  std::vector<std::string> files = BackdropPairFiles(backdrop);
  files.insert(files.begin(), "picPlayground.png");
  return files;
}

std::vector<std::string> FramePictureFiles() {
  std::vector<std::string> files = GamePictureFiles(0);
  for (const std::string& backdrop : BackdropPairFiles(0)) std::erase(files, backdrop);
  return files;
}

std::vector<std::string> IntroPictureFiles() { return {IntroScreenFile()}; }

std::vector<std::string> StagePictureFiles(int backdrop) { return GamePictureFiles(backdrop); }

void FetchBackdropPairAhead(Game& game, int backdrop) {
  // Only the title decodes ahead: a pair fetched for a game's next stage is decoded when
  // that stage starts, and must not be taken for the next game's once the title is back.
  if (game.Img.index != ShownBackdropPair(game, backdrop) && game.platform().FetchAhead(BackdropPairFiles(backdrop)) &&
      game.InGame == 0) {
    game.AheadBackdrop = backdrop;
  }
}

PictureHolderFrm& BufferFrm(Game& game) {
  FinishBufferFrm(game);
  return game.Frm;
}

namespace {

// The pair shown for `index`: a lost pair's stand-in shows in its place.
const PictureHolderImg& BufferImg(Game& game, int index) {
  const int shown = ShownBackdropPair(game, index);
  if (game.Img.index != shown) {
    game.Img = {};  // the old pair goes before the new one is decoded
    game.Img = DecodeBackdropPair(game, shown);
  }
  return game.Img;
}

}  // namespace

const Surface& Backdrop(Game& game, int index) { return BufferImg(game, index).picBack; }
const Surface& VeiledBackdrop(Game& game, int index) { return BufferImg(game, index).picBackB; }

bool DecodeFetchedAhead(Game& game) {
  // In a game the one pair held is the stage's own: what the title fetched is the game's
  // business now.
  if (game.InGame != 0) game.AheadBackdrop = -1;
  const int backdrop = game.AheadBackdrop;
  if (backdrop < 0) return false;
  // The pair first, as it comes first: asking for a picture hurries it on a page, and the
  // pieces must not take the network from the pair and the playground.
  // What cannot be had is left for the game's own wait, which tells the player.
  if (game.Img.index != ShownBackdropPair(game, backdrop)) {
    const PicturesState pair = CheckPictures(game, BackdropPairFiles(backdrop));
    if (pair == PicturesState::Lost) game.AheadBackdrop = -1;
    if (pair != PicturesState::Ready) return false;
    BufferImg(game, backdrop);
    return true;
  }
  if (!game.FrmComplete) {
    const PicturesState rest = CheckPictures(game, StagePictureFiles(backdrop));
    if (rest == PicturesState::Lost) game.AheadBackdrop = -1;
    if (rest != PicturesState::Ready) return false;
    FinishBufferFrm(game);
    return true;
  }
  game.AheadBackdrop = -1;
  return false;
}

}  // namespace pelbo
