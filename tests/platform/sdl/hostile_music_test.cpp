// Hostile music files beside the game: whatever PelboColors.snd turns out to be, the game
// starts in its normal time through the real music library, runs silent when the bytes are
// no tune, and plays exactly as it does without a music file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "core/keys.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/sdl/openmpt_music.h"
#include "shell/event_loop.h"
#include "shell/input.h"
#include "shell/lifecycle.h"

namespace pelbo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The scripted game with the real music library behind it (no sound device: nothing renders).
class RealMusicPlatform : public ScriptedPlatform {
 public:
  MusicLibrary& Music() override { return real; }
  OpenMptMusic real;
};

struct Outcome {
  int32_t module = 0;     // the handle start-up got for the file
  double startup_ms = 0;  // Form_Load, the part that reads the file
  std::vector<int16_t> board;
  uint64_t screen = 0;  // a hash of the window as last presented
  size_t sounds = 0;
};

// Start-up, a game started, a few clicks, Escape: the same script for every file.
Outcome PlayWith(const fs::path& folder) {
  RealMusicPlatform os;
  Game game;
  os.folder = folder.string();
  ResetProgram(game, os);
  Outcome out;
  const auto began = Clock::now();
  Form_Load(game, {.guide_seen = true});  // space starts a game at once
  os.ShowWindow();
  Form_Shown(game);
  out.startup_ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
  out.module = game.ModuleHandle;
  const uint32_t t = os.Milliseconds();
  os.KeyAt(t + 10, kKeySpace);
  for (int k = 0; k < 12; ++k) os.ClickAt(t + 4000 + 400 * k, 4.0f + 49 * (k % 8) + 24, 4.0f + 49 * (k / 4) + 24);
  os.KeyAt(t + 9000, kKeyM);
  os.KeyAt(t + 9500, kKeyEscape);
  while (!game.Ended && (game.Running.Running() || !os.ScriptDone())) {
    if (!LoopTurn(game, os.Milliseconds() + 1000) && !game.Running.Running()) break;
  }
  out.board.assign(game.BoardHue.cells.begin(), game.BoardHue.cells.end());
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 600; ++x) out.screen = out.screen * 1099511628211ull ^ os.presented.At(x, y);
  out.sounds = os.sounds.size();
  Form_Unload(game, 0);
  return out;
}

class HostileMusicTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("pelbo_hostile_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A fresh folder; make() puts the hostile PelboColors.snd into it.
  fs::path Folder(const std::string& name, const std::function<void(const fs::path&)>& make) {
    const fs::path folder = dir_ / name;
    fs::create_directories(folder);
    make(folder / "PelboColors.snd");
    return folder;
  }

  static void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  fs::path dir_;
};

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  std::vector<uint8_t> bytes(n);
  for (auto& b : bytes) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
  return bytes;
}

TEST_F(HostileMusicTest, TheGameStartsSilentAndPlaysTheSameWhateverTheFileIs) {
  const Outcome baseline = PlayWith(Folder("missing", [](const fs::path&) {}));
  ASSERT_EQ(baseline.module, 0);
  const double normal_ms = std::max(3000.0, 10 * baseline.startup_ms);  // loose: the machine may be busy

  const auto tune = test::TinyModule();

  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;
  };
  std::vector<Case> cases = {
      {"empty", [](const fs::path& p) { Write(p, {}); }},
      {"one byte", [](const fs::path& p) { Write(p, {'M'}); }},
      {"random bytes", [](const fs::path& p) { Write(p, RandomBytes(70000, 99)); }},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }},
      {"a symbolic link loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a pipe nobody writes to", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"200 MB",
       [&](const fs::path& p) {
         Write(p, tune);
         fs::resize_file(p, 200u << 20);  // sparse: the size is what counts
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome got = PlayWith(Folder(c.name, c.make));
    // A file read whole would load here: the 200 MB one starts with a real tune.
    EXPECT_EQ(got.module, 0) << "no tune, no module";
    EXPECT_LT(got.startup_ms, normal_ms) << "start-up took longer than without any file";
    EXPECT_EQ(got.board, baseline.board);
    EXPECT_EQ(got.screen, baseline.screen);
    EXPECT_EQ(got.sounds, baseline.sounds);
  }
}

// Renders a second of the module, as the audio callback would: true when it loaded.
bool LoadsAndRenders(const fs::path& path) {
  OpenMptMusic music;
  music.Startup();
  music.StartBackgroundPlay(100);
  const int32_t module = music.LoadModule(path.string());
  if (module <= 0) return false;
  EXPECT_GT(music.PlayModule(module, true), 0);
  std::vector<float> block(2 * 4800);
  for (int i = 0; i < 10; ++i) music.Render(block.data(), 4800);
  return true;
}

TEST_F(HostileMusicTest, AnUnreadableFileLeavesTheGameSilent) {
  // Root reads a file whatever its mode says, so the case cannot be made there.
  if (geteuid() == 0) GTEST_SKIP() << "running as root: chmod 000 does not stop root from reading";
  const Outcome baseline = PlayWith(Folder("missing", [](const fs::path&) {}));
  const Outcome got = PlayWith(Folder("unreadable", [](const fs::path& p) {
    Write(p, test::TinyModule());
    chmod(p.c_str(), 0);
  }));
  EXPECT_EQ(got.module, 0);
  EXPECT_EQ(got.screen, baseline.screen);
}

// A tune cut anywhere, or one whose header claims the most a module can hold: libopenmpt
// makes what it can of such files, so the game may have music; it starts in time, the
// music renders, and the game plays the same either way.
TEST_F(HostileMusicTest, ATuneCutAnywhereOrClaimingAbsurdSizesChangesNothingElse) {
  const Outcome baseline = PlayWith(Folder("missing", [](const fs::path&) {}));
  const double normal_ms = std::max(3000.0, 10 * baseline.startup_ms);  // loose: the machine may be busy
  std::ifstream in(fs::path(PELBO_ASSET_DIR) / "music/PelboColors.snd", std::ios::binary);
  const std::vector<uint8_t> tune((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(tune.size(), 2000u);

  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
  for (size_t cut = 1; cut < tune.size(); cut += cut < 2000 ? 97 : 4999) {
    files.push_back({"cut at " + std::to_string(cut),
                     std::vector<uint8_t>(tune.begin(), tune.begin() + static_cast<std::ptrdiff_t>(cut))});
  }
  auto absurd = test::TinyModule();
  absurd[20 + 22] = absurd[20 + 23] = 0xFF;            // sample length
  absurd[20 + 28] = absurd[20 + 29] = 0xFF;            // loop length
  absurd[950] = 127;                                   // song length
  for (int k = 0; k < 128; ++k) absurd[952 + k] = 63;  // every order names the last pattern
  files.push_back({"absurd sizes", absurd});

  int played = 0, silent = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].first);
    const fs::path folder = Folder("file" + std::to_string(i), [&](const fs::path& p) { Write(p, files[i].second); });
    const Outcome got = PlayWith(folder);
    EXPECT_EQ(got.module > 0, LoadsAndRenders(folder / "PelboColors.snd"));
    (got.module > 0 ? played : silent)++;
    EXPECT_LT(got.startup_ms, normal_ms);
    EXPECT_EQ(got.board, baseline.board);
    EXPECT_EQ(got.screen, baseline.screen);
    EXPECT_EQ(got.sounds, baseline.sounds);
  }
  EXPECT_GT(silent, 0) << "a cut inside the header is no tune";
  std::printf("%zu files: %d played, %d silent\n", files.size(), played, silent);
}

}  // namespace
}  // namespace pelbo
