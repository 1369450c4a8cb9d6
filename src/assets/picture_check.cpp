#include "assets/picture_check.h"

#include <algorithm>
#include <utility>

#include "assets/image_decoder.h"
#include "assets/picture_store.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

namespace {

std::string ShownFile(Game& game, const std::string& file) {
  int pair = 0;
  bool veiled = false;
  if (!IsBackdropFile(file, pair, veiled)) return file;
  const int shown = ShownBackdropPair(game, pair);
  return veiled ? VeiledBackdropFile(shown) : BackdropFile(shown);
}

bool PairLost(Game& game, int pair) {
  return game.LostPictures.contains(BackdropFile(pair)) || game.LostPictures.contains(VeiledBackdropFile(pair));
}

// Empty when the platform's copy of `file` is good (decoded into `checked`), else what is wrong.
std::string CheckCopy(const std::string& file, Surface& pixels, const std::vector<uint8_t>& bytes) {
  std::string why;
  if (pixels.Width() == 0 && bytes.empty()) return "it could not be fetched";
  if (!bytes.empty() && !TryDecodePicture(bytes, file, pixels, why)) return "it does not decode: " + why;
  const PictureSize size = PictureSizeOf(file);
  if (size.width != 0 && (pixels.Width() != size.width || pixels.Height() != size.height)) {
    return "it is " + std::to_string(pixels.Width()) + " x " + std::to_string(pixels.Height()) + ", not " +
           std::to_string(size.width) + " x " + std::to_string(size.height);
  }
  return {};
}

// Another pair for the lost pair `lost` (and every pair shown as it): the one the game holds,
// else the first that is not lost. False when every pair is lost.
bool StandInFor(Game& game, int lost) {
  int stand_in = game.Img.index >= 0 && !PairLost(game, game.Img.index) ? game.Img.index : -1;
  for (int pair = 0; stand_in < 0 && pair < kBackdrops; ++pair) {
    if (!PairLost(game, pair)) stand_in = pair;
  }
  if (stand_in < 0) return false;
  for (int pair = 0; pair < kBackdrops; ++pair) {
    if (ShownBackdropPair(game, pair) == lost) game.BackdropStandIn[static_cast<size_t>(pair)] = stand_in;
  }
  // The good half of the lost pair is never shown: two pairs are never mixed.
  game.CheckedPictures.erase(BackdropFile(lost));
  game.CheckedPictures.erase(VeiledBackdropFile(lost));
  return true;
}

}  // namespace

int ShownBackdropPair(Game& game, int index) {
  if (index < 0 || index >= kBackdrops) return index;
  const int stand_in = game.BackdropStandIn[static_cast<size_t>(index)];
  return stand_in >= 0 ? stand_in : index;
}

PicturesState CheckPictures(Game& game, const std::vector<std::string>& asked) {
  Platform& platform = game.platform();
  // Each round either ends or finds a pair lost for good: at most one round a pair.
  for (int round = 0; round <= kBackdrops; ++round) {
    std::vector<std::string> files(asked.size());
    std::transform(asked.begin(), asked.end(), files.begin(),
                   [&game](const std::string& file) { return ShownFile(game, file); });
    if (!platform.PicturesAtHand(files)) return PicturesState::Coming;
    bool refused = false, lost_other = false;
    int lost_pair = -1, checked = 0;
    for (const std::string& file : files) {
      if (!game.VerifiedPictures.contains(file) && !game.LostPictures.contains(file)) {
        // One handed-over picture a call: decoding a stage's pictures at once would hold a
        // slow phone's page for a long moment. The caller asks again at its next turn (at
        // once: they are all at hand).
        if (checked > 0) return PicturesState::Coming;
        Surface pixels;
        std::vector<uint8_t> bytes;
        if (!platform.SuppliedPicture(file, pixels, bytes)) {
          game.VerifiedPictures.insert(file);  // the program's own
          continue;
        }
        ++checked;
        const std::string why = CheckCopy(file, pixels, bytes);
        if (why.empty()) {
          game.VerifiedPictures.insert(file);
          game.CheckedPictures.insert_or_assign(file, std::move(pixels));
          continue;
        }
        if (platform.RefusePicture(file, why)) {
          refused = true;
          continue;
        }
        game.LostPictures.insert(file);
      }
      if (!game.LostPictures.contains(file)) continue;
      int pair = 0;
      bool veiled = false;
      if (IsBackdropFile(file, pair, veiled)) {
        lost_pair = pair;
      } else {
        lost_other = true;
      }
    }
    if (refused) return PicturesState::Coming;
    if (lost_other) return PicturesState::Lost;
    if (lost_pair < 0) return PicturesState::Ready;
    if (!StandInFor(game, lost_pair)) return PicturesState::Lost;
  }
  return PicturesState::Lost;
}

bool PicturesUsable(Game& game, const std::vector<std::string>& files) {
  return CheckPictures(game, files) == PicturesState::Ready;
}

}  // namespace pelbo
