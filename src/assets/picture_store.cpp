#include "assets/picture_store.h"

#include <string>

#include "assets/embedded.h"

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

PictureHolderFrm DecodeBufferFrm() {
  PictureHolderFrm fresh;
  fresh.picIntro = DecodeSized("picIntro.png", 600, 400);
  fresh.picPlayground = DecodeSized("picPlayground.png", 600, 400);
  for (int i = 0; i < kPieceStrips; ++i) {
    fresh.sprSymbolSet[static_cast<size_t>(i)] = DecodeSized("sprSymbolSet" + std::to_string(i) + ".png", 528, 48);
  }
  SnapToMask(fresh.sprSymbolSet[0]);
  fresh.sprHit = DecodeSized("sprHit.png", 324, 72);
  SnapLowerHalf(fresh.sprHit);
  fresh.sprLink = DecodeSized("sprLink.png", 141, 20);
  fresh.picFonte = DecodeSized("picFonte.png", 868, 32);
  SnapLowerHalf(fresh.picFonte);
  fresh.picScrollBuffer = Surface(616, 32, kBlack);
  fresh.icon = DecodeSized("pelbo-colors-32.png", 32, 32);
  return fresh;
}

PictureHolderImg DecodeBufferImg() {
  PictureHolderImg fresh;
  for (size_t i = 0; i < kBackdrops; ++i) {
    fresh.picBack[i] = DecodeSized("picBack" + std::to_string(i) + ".jpg", 400, 400);
    fresh.picBackB[i] = DecodeSized("picBackB" + std::to_string(i) + ".jpg", 400, 400);
  }
  return fresh;
}

}  // namespace pelbo
