#include "assets/pictures.h"

#include "assets/picture_check.h"
#include "assets/picture_store.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

void LoadBufferFrm() {
  MainForm.FrmComplete = false;
  MainForm.Frm = {};
  DecodeIntroPictures(MainForm.Frm);
}

PictureHolderFrm& IntroPictures() { return MainForm.Frm; }

void PutIntroScreen(Surface& image) {
  const Surface& intro = MainForm.Frm.picIntro;
  if (intro.Width() == 0) {
    image = DecodeIntroScreen();
    image.MarkDirty({0, 0, image.Width(), image.Height()});
    return;
  }
  Blit(image, 0, 0, intro.Width(), intro.Height(), intro, 0, 0, RasterOp::Copy);
}

void FinishBufferFrm() {
  if (MainForm.FrmComplete) return;
  if (MainForm.Frm.picIntro.Width() == 0) MainForm.Frm.picIntro = DecodeIntroScreen();
  DecodeGamePictures(MainForm.Frm);
  MainForm.FrmComplete = true;
}

const Surface& Playground() {
  if (MainForm.Frm.picPlayground.Width() == 0) MainForm.Frm.picPlayground = DecodePlayground();
  return MainForm.Frm.picPlayground;
}

void PrepareGamePictures(int backdrop) {
  if (ThePlatform().FetchAhead(GamePictureFiles(backdrop))) {
    MainForm.AheadBackdrop = backdrop;
  } else {
    FinishBufferFrm();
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

void FetchBackdropPairAhead(int backdrop) {
  // Only the title decodes ahead: a pair fetched for a game's next stage is decoded when
  // that stage starts, and must not be taken for the next game's once the title is back.
  if (MainForm.Img.index != ShownBackdropPair(backdrop) && ThePlatform().FetchAhead(BackdropPairFiles(backdrop)) &&
      MainBas.InGame == 0) {
    MainForm.AheadBackdrop = backdrop;
  }
}

PictureHolderFrm& BufferFrm() {
  FinishBufferFrm();
  return MainForm.Frm;
}

namespace {

// The pair shown for `index`: a lost pair's stand-in shows in its place.
const PictureHolderImg& BufferImg(int index) {
  const int shown = ShownBackdropPair(index);
  if (MainForm.Img.index != shown) {
    MainForm.Img = {};  // the old pair goes before the new one is decoded
    MainForm.Img = DecodeBackdropPair(shown);
  }
  return MainForm.Img;
}

}  // namespace

const Surface& Backdrop(int index) { return BufferImg(index).picBack; }
const Surface& VeiledBackdrop(int index) { return BufferImg(index).picBackB; }

bool DecodeFetchedAhead() {
  // In a game the one pair held is the stage's own: what the title fetched is the game's
  // business now.
  if (MainBas.InGame != 0) MainForm.AheadBackdrop = -1;
  const int backdrop = MainForm.AheadBackdrop;
  if (backdrop < 0) return false;
  // The pair first, as it comes first: asking for a picture hurries it on a page, and the
  // pieces must not take the network from the pair and the playground.
  // What cannot be had is left for the game's own wait, which tells the player.
  if (MainForm.Img.index != ShownBackdropPair(backdrop)) {
    const PicturesState pair = CheckPictures(BackdropPairFiles(backdrop));
    if (pair == PicturesState::Lost) MainForm.AheadBackdrop = -1;
    if (pair != PicturesState::Ready) return false;
    BufferImg(backdrop);
    return true;
  }
  if (!MainForm.FrmComplete) {
    const PicturesState rest = CheckPictures(StagePictureFiles(backdrop));
    if (rest == PicturesState::Lost) MainForm.AheadBackdrop = -1;
    if (rest != PicturesState::Ready) return false;
    FinishBufferFrm();
    return true;
  }
  MainForm.AheadBackdrop = -1;
  return false;
}

}  // namespace pelbo
