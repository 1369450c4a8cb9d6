#include "assets/picture_store.h"

#include <string>

#include "assets/embedded.h"
#include "assets/mark_spots.h"

namespace pelbo {

namespace {

Surface Decode(const std::string& file) { return DecodePicture(FindEmbedded(file), file); }

Surface DecodeSized(const std::string& file, int width, int height) {
  Surface s = Decode(file);
  if (s.Width() != width || s.Height() != height) {
    throw AssetError("the picture " + file + " is " + std::to_string(s.Width()) + " x " + std::to_string(s.Height()) +
                     ", not " + std::to_string(width) + " x " + std::to_string(height));
  }
  return s;
}

// Sprites whose mask rows lie below their figure rows.
void SnapLowerHalf(Surface& s) {
  Surface lower(s.Width(), s.Height() / 2);
  Blit(lower, 0, 0, lower.Width(), lower.Height(), s, 0, s.Height() / 2, RasterOp::Copy);
  SnapToMask(lower);
  Blit(s, 0, s.Height() / 2, lower.Width(), lower.Height(), lower, 0, 0, RasterOp::Copy);
  s.TakeDirty();
}

}  // namespace

void DecodeIntroPictures(PictureHolderFrm& frm) {
  frm.sprLink = DecodeSized("sprLink.qoi", 141, 20);
  frm.picFonte = DecodeSized("picFonte.qoi", 868, 32);
  SnapLowerHalf(frm.picFonte);
  frm.picScrollBuffer = Surface(616, 32, kBlack);
  frm.icon = DecodeSized("pelbo-colors-32.qoi", 32, 32);
}

Surface DecodeIntroScreen() { return DecodeSized("picIntro.qoi", 600, 400); }

void DecodeGamePictures(PictureHolderFrm& frm) {
  frm.picPlayground = DecodeSized("picPlayground.png", 600, 400);
  for (int i = 0; i < kPieceStrips; ++i) {
    frm.sprSymbolSet[static_cast<size_t>(i)] = DecodeSized("sprSymbolSet" + std::to_string(i) + ".png", 528, 48);
  }
  SnapToMask(frm.sprSymbolSet[0]);
  frm.sprHit = DecodeSized("sprHit.png", 324, 72);
  SnapLowerHalf(frm.sprHit);
  frm.sprColourMarks = DecodeSized("sprColourMarks.png", kColourMarkW * 8, kColourMarkH * 2);
  SnapLowerHalf(frm.sprColourMarks);
  frm.markSpots = FindMarkSpots(frm.sprSymbolSet[0]);
  frm.sprBoardCursor = DecodeSized("sprBoardCursor.png", 48, 96);
  SnapLowerHalf(frm.sprBoardCursor);
}

PictureHolderImg DecodeBackdropPair(int index) {
  PictureHolderImg pair;
  pair.index = index;
  pair.picBack = DecodeSized("picBack" + std::to_string(index) + ".jpg", 400, 400);
  pair.picBackB = DecodeSized("picBackB" + std::to_string(index) + ".jpg", 400, 400);
  return pair;
}

}  // namespace pelbo
