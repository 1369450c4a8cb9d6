// Pictures a platform keeps outside the program (a web page fetches them): the game asks
// for them ahead, in the order a stage needs them, with the backdrop pair the next stage
// will draw, and uses what the platform hands over, pixels or a file for its own decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/embedded.h"
#include "assets/picture_check.h"
#include "assets/picture_store.h"
#include "assets/pictures.h"
#include "core/keys.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "platform/scripted/scripted_platform.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"
#include "shell/resume.h"

namespace pelbo {
namespace {

constexpr Pixel kMarker = Rgb(1, 2, 3);

// Hands the backdrops over as their files and every other picture decoded, with a marker
// pixel at (0, 0); `missing` names one that cannot be had.
class FetchingPlatform : public ScriptedPlatform {
 public:
  bool SuppliedPicture(const std::string& name, Surface& pixels, std::vector<uint8_t>& file) override {
    asked.push_back(name);
    if (name == missing) return true;
    // As a page, which keeps the game's pictures (all but the intro's small ones): one is
    // there once PicturesAtHand has said so, not before.
    const bool kept = name.ends_with(".png") || name.ends_with(".jpg");
    if (strict && kept && !here.contains(name)) return true;
    const auto bytes = FindEmbedded(name);
    if (name.ends_with(".jpg")) {
      file.assign(bytes.begin(), bytes.end());
    } else {
      pixels = DecodePicture(bytes, name);
      pixels.At(0, 0) = kMarker;
    }
    // A copy gone wrong on the way, as long as the platform has not fetched it again enough.
    if (const auto bad = damage.find(name); bad != damage.end() && refused[name] < good_after) {
      if (bad->second == Damage::Truncated) file.resize(file.size() / 2);
      if (bad->second == Damage::Html) {
        const std::string page = "<!DOCTYPE html><html><body>Log in to the network</body></html>";
        file.assign(page.begin(), page.end());
        pixels = {};
      }
      if (bad->second == Damage::Resized) pixels = Surface(pixels.Width() / 2, pixels.Height());
    }
    return true;
  }
  // Fetches a refused copy again until it has done so `tries` times, then gives up.
  bool RefusePicture(const std::string& name, const std::string& why) override {
    reasons.push_back(name + ": " + why);
    return ++refused[name] <= tries;
  }
  uint32_t ClockSeed() override { return seed; }
  bool FetchAhead(const std::vector<std::string>& names) override {
    ahead.insert(ahead.end(), names.begin(), names.end());
    return true;
  }
  // Pictures whose names start with `coming` are still on their way.
  bool PicturesAtHand(const std::vector<std::string>& names) override {
    if (!coming.empty() &&
        std::any_of(names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(coming); })) {
      return at_hand = false;
    }
    here.insert(names.begin(), names.end());
    return at_hand = true;
  }

  enum class Damage { Truncated, Html, Resized };
  std::map<std::string, Damage> damage;
  std::map<std::string, int> refused;
  std::vector<std::string> reasons;
  int good_after = 1, tries = 1;
  std::vector<std::string> asked, ahead;
  std::set<std::string> here;
  std::string missing, coming;
  bool strict = false, at_hand = true;
  uint32_t seed = 12345;
};

class SuppliedPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgram(game, os); }
  void TearDown() override { ResetProgram(game, os); }
  void Start() {
    Form_Load(game, {.guide_seen = true});  // space starts a game at once
    os.ShowWindow();
    Form_Shown(game);
  }
  void Run(uint32_t ms) {
    const uint32_t until = os.Milliseconds() + ms;
    while (!game.Ended && (game.Running.Running() || static_cast<int32_t>(until - os.Milliseconds()) > 0)) {
      // Nothing more comes before `until`, or before the pictures an action waits for (a wait
      // for pictures at hand checks one a turn, as a page calls again at once).
      if (!LoopTurn(game, until) &&
          (!game.Running.Running() || (game.Running.Waiting().kind == PendingWait::Kind::Pictures && !os.at_hand))) {
        break;
      }
    }
  }

  FetchingPlatform os;
  Game game;
};

TEST_F(SuppliedPicturesTest, TheIntroWaitsForNothingAndTheFirstStageBackdropsAreAskedAhead) {
  for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
    ResetProgram(game, os);
    os.ahead.clear();
    os.asked.clear();
    os.seed = seed;
    Start();
    EXPECT_FALSE(game.FrmComplete) << "the game's pictures are fetched, not waited for";
    ASSERT_GE(os.ahead.size(), 2u);
    EXPECT_EQ(os.ahead[0], "picPlayground.png");
    const std::string veiled = os.ahead[1];
    os.KeyAt(os.Milliseconds(), kKeySpace);
    Run(5000);
    ASSERT_EQ(game.InGame, kTrue);
    EXPECT_EQ(veiled, "picBackB" + std::to_string(game.BackdropIndex) + ".jpg") << "seed " << seed;
    EXPECT_EQ(GamePictureFiles(game.BackdropIndex), os.ahead);
  }
}

// Decoding a stage's pictures at once would hold a slow phone's page for a long moment.
TEST_F(SuppliedPicturesTest, PicturesHandedOverAreCheckedOneACall) {
  const std::vector<std::string> files = {"picPlayground.png", VeiledBackdropFile(2), BackdropFile(2)};
  for (size_t checked = 1; checked < files.size(); ++checked) {
    EXPECT_EQ(CheckPictures(game, files), PicturesState::Coming);
    EXPECT_EQ(game.VerifiedPictures.size(), checked);
  }
  EXPECT_EQ(CheckPictures(game, files), PicturesState::Ready);
  EXPECT_EQ(game.VerifiedPictures.size(), files.size());
  EXPECT_EQ(CheckPictures(game, files), PicturesState::Ready) << "nothing is checked twice";
}

TEST_F(SuppliedPicturesTest, WhileTheTitleWaitsTheFirstStagesPicturesAreDecodedAsTheyArrive) {
  os.coming = "sprSymbolSet";  // the pieces come last
  os.strict = true;
  Start();
  const int first = game.AheadBackdrop;
  ASSERT_GE(first, 0);
  Run(500);
  EXPECT_FALSE(game.FrmComplete) << "the pieces are not here yet";
  EXPECT_EQ(game.Img.index, first) << "the backdrop pair came before them";
  os.coming.clear();
  Run(500);
  EXPECT_TRUE(game.FrmComplete);
  // The key finds everything decoded: the stage asks the platform for nothing more.
  os.asked.clear();
  os.KeyAt(os.Milliseconds(), kKeySpace);
  Run(5000);
  ASSERT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.BackdropIndex, first);
  EXPECT_TRUE(os.asked.empty()) << os.asked.front();
}

TEST_F(SuppliedPicturesTest, BackOnTheTitleTheNextGamesPairIsDecodedNotAnotherStagesPair) {
  // Whatever pair the next game draws (the seed decides; some draw the pair still held), the
  // title leaves it decoded and nothing else: a pair fetched for the next stage of the game
  // left behind is not it.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    ResetProgram(game, os);
    os.seed = seed;
    os.strict = true;
    Start();
    Run(500);
    os.KeyAt(os.Milliseconds(), kKeySpace);
    Run(5000);
    ASSERT_EQ(game.InGame, kTrue);
    FetchBackdropPairAhead(game, (game.BackdropIndex + 1) % kBackdrops);  // as a won stage does
    os.KeyAt(os.Milliseconds(), kKeyEscape);
    Run(500);
    ASSERT_EQ(game.InGame, kFalse);
    os.asked.clear();
    os.KeyAt(os.Milliseconds(), kKeySpace);
    Run(5000);
    ASSERT_EQ(game.InGame, kTrue);
    EXPECT_TRUE(os.asked.empty()) << "seed " << seed << ": the key decoded " << os.asked.front();
  }
}

TEST_F(SuppliedPicturesTest, TheRevealStartsWhileThePiecesAreOnTheirWay) {
  os.coming = "sprSymbolSet";
  os.strict = true;
  Start();
  os.KeyAt(os.Milliseconds(), kKeySpace);
  Run(3000);  // longer than the reveal
  ASSERT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.Image.At(0, 0), kMarker) << "the playground is shown";
  EXPECT_EQ(game.InputReady, kFalse) << "the board waits for the pieces";
  EXPECT_EQ(game.CurHue, kNoPiece) << "nothing dealt yet";
  os.coming.clear();
  Run(3000);
  EXPECT_EQ(game.InputReady, kTrue);
  EXPECT_NE(game.CurHue, kNoPiece) << "dealt once the pieces came";
}

TEST_F(SuppliedPicturesTest, TheGameShowsWhatThePlatformHandsOver) {
  Start();
  EXPECT_EQ(BufferFrm(game).picPlayground.At(0, 0), kMarker);
  EXPECT_EQ(BufferFrm(game).sprSymbolSet[3].At(0, 0), kMarker);
  // A file is decoded by the game's own decoder, as the program's own copy would be.
  const Surface own = DecodePicture(FindEmbedded("picBack4.jpg"), "picBack4.jpg");
  const Surface& got = Backdrop(game, 4);
  ASSERT_EQ(got.Width(), own.Width());
  for (int y = 0; y < own.Height(); ++y) {
    for (int x = 0; x < own.Width(); ++x) ASSERT_EQ(got.At(x, y), own.At(x, y)) << x << ", " << y;
  }
}

TEST_F(SuppliedPicturesTest, APictureThatCannotBeHadIsNamed) {
  os.missing = "sprHit.png";
  Start();
  try {
    BufferFrm(game);
    FAIL() << "no error";
  } catch (const AssetError& error) {
    EXPECT_NE(std::string(error.what()).find("sprHit.png"), std::string::npos) << error.what();
  }
}

TEST_F(SuppliedPicturesTest, ACopyThatIsNoPictureOrNotItsSizeIsFetchedAgain) {
  const struct {
    const char* what;
    bool backdrop;  // else the pieces' hit strip
    FetchingPlatform::Damage damage;
    const char* reason;
  } cases[] = {
      {"a truncated JPEG", true, FetchingPlatform::Damage::Truncated, "does not decode"},
      {"a host's HTML page", true, FetchingPlatform::Damage::Html, "does not decode"},
      {"a strip of another size", false, FetchingPlatform::Damage::Resized, "is 162 x 72, not 324 x 72"},
      {"an HTML page for a strip", false, FetchingPlatform::Damage::Html, "does not decode"},
  };
  for (const auto& c : cases) {
    ResetProgram(game, os);
    os.damage.clear();
    os.refused.clear();
    os.reasons.clear();
    os.strict = true;
    Start();
    const std::string file = c.backdrop ? "picBackB" + std::to_string(game.AheadBackdrop) + ".jpg" : "sprHit.png";
    os.damage[file] = c.damage;
    os.KeyAt(os.Milliseconds(), kKeySpace);
    Run(8000);
    ASSERT_EQ(os.reasons.size(), 1u) << c.what;
    EXPECT_NE(os.reasons[0].find(file + ": "), std::string::npos) << os.reasons[0];
    EXPECT_NE(os.reasons[0].find(c.reason), std::string::npos) << os.reasons[0];
    EXPECT_EQ(game.InGame, kTrue) << c.what;
    EXPECT_EQ(game.InputReady, kTrue) << c.what << ": the stage is played with the good copy";
    EXPECT_EQ(ShownBackdropPair(game, game.BackdropIndex), game.BackdropIndex) << c.what;
  }
}

TEST_F(SuppliedPicturesTest, ABackdropPairThatCannotBeHadGivesWayToAWholePair) {
  os.strict = true;
  os.good_after = 1000;  // never good
  Start();
  const int drawn = game.AheadBackdrop;
  os.damage["picBack" + std::to_string(drawn) + ".jpg"] = FetchingPlatform::Damage::Truncated;  // the plain half
  os.KeyAt(os.Milliseconds(), kKeySpace);
  Run(8000);
  ASSERT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.InputReady, kTrue) << "the stage is played";
  EXPECT_EQ(game.BackdropIndex, drawn);
  const int shown = ShownBackdropPair(game, drawn);
  EXPECT_NE(shown, drawn);
  EXPECT_EQ(game.Img.index, shown) << "both halves come from the pair that stands in";
  const Surface own = DecodePicture(FindEmbedded("picBackB" + std::to_string(shown) + ".jpg"), "veiled");
  EXPECT_EQ(game.Img.picBackB.At(200, 200), own.At(200, 200));
}

TEST_F(SuppliedPicturesTest, AStageWhosePiecesCannotBeHadLeavesForTheTitleWhichGoesOn) {
  os.strict = true;
  os.good_after = 1000;
  os.damage["sprSymbolSet4.png"] = FetchingPlatform::Damage::Html;
  Start();
  os.KeyAt(os.Milliseconds(), kKeySpace);
  Run(8000);
  EXPECT_EQ(game.InGame, kFalse) << "back on the title";
  EXPECT_FALSE(game.Running.Running());
  EXPECT_FALSE(game.Ended);
  // The title works on: space tries again (and comes back), Escape ends the program.
  os.KeyAt(os.Milliseconds(), kKeySpace);
  Run(8000);
  EXPECT_EQ(game.InGame, kFalse);
  os.KeyAt(os.Milliseconds(), kKeyEscape);
  Run(500);
  EXPECT_TRUE(game.Ended);
}

TEST_F(SuppliedPicturesTest, SpaceWhileAKeptStagesPicturesAreComingDoesNotReplaceIt) {
  ResumeState kept;
  kept.LastStage = 9;
  kept.BackdropIndex = 3;
  kept.Current = {1, 2};
  kept.Next = {3, 4};
  kept.BoardShape(3, 3) = 3;
  kept.BoardHue(3, 3) = 2;
  kept.BoardCovered(3, 3) = 1;
  os.coming = "picBack";
  StartProgram(game, os, {.resume = &kept});
  Run(500);
  os.KeyAt(os.Milliseconds(), kKeySpace);
  Run(500);
  os.coming.clear();
  Run(5000);
  EXPECT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.InputReady, kTrue);
  EXPECT_EQ(game.CurHue, 2) << "the kept pieces in hand";
  EXPECT_EQ(game.BoardHue(3, 3), 2) << "the kept board";
}

TEST(PeekSingleDrawTest, ForetellsTheNextDrawWithoutTakingIt) {
  Game game;
  game.Random.Seed(2024);
  for (int i = 0; i < 50; ++i) {
    const int16_t peeked = PeekSingleDraw(game, 9);
    EXPECT_EQ(PeekSingleDraw(game, 9), peeked);
    EXPECT_EQ(SingleDraw(game, 9), peeked);
  }
}

}  // namespace
}  // namespace pelbo
