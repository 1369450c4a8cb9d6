/*
 * Decodes each game picture by its file name, preferring a surface already checked, then a blank
 * for a lost file, then the platform's copy, then the embedded bytes. DecodeSized rejects any
 * result whose size differs from PictureSizeOf's table, and sprites keep their masks in their
 * lower half, which is snapped to black and white. The same names build the file lists handed to
 * fetching and checking.
 */
#include "assets/picture_store.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/embedded.h"
#include "assets/mark_spots.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

namespace {

std::string PieceStripFile(int strip) { return "sprSymbolSet" + std::to_string(strip) + ".png"; }

// The platform's copy of a picture when it keeps one (a web page fetches its large
// pictures), as the check before use decoded it or now; else the program's own. A copy that
// cannot be had is blank: the game does not go on with it (CheckPictures), but nothing
// half-drawn may end the program either.
Surface Decode(Game& game, const std::string& file) {
  // extract removes the entry, so a checked surface is handed over once; a second decode of the
  // same file goes to the platform or the embedded bytes.
  if (auto checked = game.CheckedPictures.extract(file)) {
    Surface taken = std::move(checked.mapped());
    return taken;
  }
  if (game.LostPictures.contains(file)) {
    const PictureSize size = PictureSizeOf(file);
    // The blank has the expected size, so DecodeSized accepts it. A file the table does not know
    // would give 0 x 0.
    return Surface(size.width, size.height, kBlack);
  }
  if (game.platform_ != nullptr) {
    Surface pixels;
    std::vector<uint8_t> bytes;
    if (game.platform_->SuppliedPicture(file, pixels, bytes)) {
      // The platform may supply finished pixels or raw bytes; pixels win whenever they have a
      // width.
      if (pixels.Width() > 0) return pixels;
      if (bytes.empty()) throw AssetError("the picture " + file + " could not be fetched");
      return DecodePicture(bytes, file);
    }
  }
  // An unknown name yields empty bytes, which DecodePicture reports as missing from the program.
  return DecodePicture(FindEmbedded(file), file);
}

Surface DecodeSized(Game& game, const std::string& file) {
  Surface s = Decode(game, file);
  const int width = PictureSizeOf(file).width, height = PictureSizeOf(file).height;
  // For a file PictureSizeOf does not know, the expected size is 0 x 0, so any decoded picture
  // throws here.
  if (s.Width() != width || s.Height() != height) {
    throw AssetError("the picture " + file + " is " + std::to_string(s.Width()) + " x " + std::to_string(s.Height()) +
                     ", not " + std::to_string(width) + " x " + std::to_string(height));
  }
  return s;
}

// Sprites whose mask rows lie below their figure rows.
void SnapLowerHalf(Surface& s) {
  // For sprHit (324 x 72), rows 36 to 71 are copied out, snapped, and copied back in place,
  // leaving the figure rows untouched.
  Surface lower(s.Width(), s.Height() / 2);
  Blit(lower, 0, 0, lower.Width(), lower.Height(), s, 0, s.Height() / 2, RasterOp::Copy);
  SnapToMask(lower);
  Blit(s, 0, s.Height() / 2, lower.Width(), lower.Height(), lower, 0, 0, RasterOp::Copy);
  s.TakeDirty();
}

}  // namespace

std::string BackdropFile(int index) { return "picBack" + std::to_string(index) + ".jpg"; }
std::string VeiledBackdropFile(int index) { return "picBackB" + std::to_string(index) + ".jpg"; }

// Compares against both names of each pair in turn. pair and veiled are written only on a match.
bool IsBackdropFile(const std::string& file, int& pair, bool& veiled) {
  for (int index = 0; index < kBackdrops; ++index) {
    if (file == BackdropFile(index) || file == VeiledBackdropFile(index)) {
      pair = index;
      veiled = file == VeiledBackdropFile(index);
      return true;
    }
  }
  return false;
}

PictureSize PictureSizeOf(const std::string& file) {
  int pair = 0;
  bool veiled = false;
  // Every backdrop is 400 x 400, and every piece strip is matched by its name prefix alone.
  if (IsBackdropFile(file, pair, veiled)) return {400, 400};
  if (file.starts_with("sprSymbolSet")) return {528, 48};
  static const std::pair<std::string_view, PictureSize> kSizes[] = {
      {"picIntro.qoi", {600, 400}}, {"picPlayground.png", {600, 400}},
      {"sprHit.png", {324, 72}},    {kColourMarksFile, {kColourMarkW * kMaxHue, kColourMarkH * 2}},
      {kBoardCursorFile, {48, 96}}, {"sprLink.qoi", {141, 20}},
      {"picFonte.qoi", {868, 32}},  {"pelbo-colors-32.qoi", {32, 32}},
  };
  const auto* known =
      std::find_if(std::begin(kSizes), std::end(kSizes), [&](const auto& k) { return k.first == file; });
  return known != std::end(kSizes) ? known->second : PictureSize{};
}

void DecodeIntroPictures(Game& game, PictureHolderFrm& frm) {
  frm.sprLink = DecodeSized(game, "sprLink.qoi");
  frm.picFonte = DecodeSized(game, "picFonte.qoi");
  SnapLowerHalf(frm.picFonte);
  // Not decoded: a black buffer whose size is fixed here.
  frm.picScrollBuffer = Surface(616, 32, kBlack);
  frm.icon = DecodeSized(game, "pelbo-colors-32.qoi");
}

std::string IntroScreenFile() { return "picIntro.qoi"; }

Surface DecodeIntroScreen(Game& game) { return DecodeSized(game, IntroScreenFile()); }

Surface DecodePlayground(Game& game) { return DecodeSized(game, "picPlayground.png"); }

void DecodeGamePictures(Game& game, PictureHolderFrm& frm) {
  // The playground may already be decoded, through Playground() during a reveal.
  if (frm.picPlayground.Width() == 0) frm.picPlayground = DecodePlayground(game);
  for (int i = 0; i < kPieceStrips; ++i) {
    frm.sprSymbolSet[static_cast<size_t>(i)] = DecodeSized(game, PieceStripFile(i));
  }
  // Strip 0 serves as the mask strip: it is snapped here and is the one FindMarkSpots reads.
  SnapToMask(frm.sprSymbolSet[0]);
  frm.sprHit = DecodeSized(game, "sprHit.png");
  SnapLowerHalf(frm.sprHit);
  frm.sprColourMarks = DecodeSized(game, kColourMarksFile);
  SnapLowerHalf(frm.sprColourMarks);
  frm.markSpots = FindMarkSpots(frm.sprSymbolSet[0]);
  frm.sprBoardCursor = DecodeSized(game, kBoardCursorFile);
  SnapLowerHalf(frm.sprBoardCursor);
}

PictureHolderImg DecodeBackdropPair(Game& game, int index) {
  PictureHolderImg pair;
  pair.index = index;
  pair.picBack = DecodeSized(game, BackdropFile(index));
  // If either half fails, the exception discards the whole pair.
  pair.picBackB = DecodeSized(game, VeiledBackdropFile(index));
  return pair;
}

std::vector<std::string> GamePictureFiles(int backdrop) {
  // In the order a stage needs them: its screen and the backdrop pair the reveal shows (the
  // pair is decoded as one), the pieces the deal shows, then what only play shows.
  std::vector<std::string> files = {"picPlayground.png", VeiledBackdropFile(backdrop), BackdropFile(backdrop)};
  for (int i = 0; i < kPieceStrips; ++i) files.push_back(PieceStripFile(i));
  // The intro screen comes last because FinishBufferFrm also decodes picIntro when it is not held.
  files.insert(files.end(), {"sprHit.png", kColourMarksFile, kBoardCursorFile, IntroScreenFile()});
  return files;
}

std::vector<std::string> BackdropPairFiles(int backdrop) {
  // The veiled half comes first, matching GamePictureFiles.
  return {VeiledBackdropFile(backdrop), BackdropFile(backdrop)};
}

}  // namespace pelbo
