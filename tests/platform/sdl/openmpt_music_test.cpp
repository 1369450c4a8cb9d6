/*
 * Tests for OpenMptMusic, driven through its public calls in the order the game uses them:
 * Startup, StartBackgroundPlay, LoadModule for a module handle, PlayModule for a playback handle,
 * and Render to pull two floats per frame. Each test gets its own temporary folder holding the
 * small module fixture, and the folder is removed afterwards. The main thing the tests observe is
 * the frame count Render returns: zero means nothing is playing or the library is unusable. The
 * sample values show loudness, restarts and looping.
 */
#include "platform/sdl/openmpt_music.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio_fixtures.h"

namespace pelbo {
namespace {

namespace fs = std::filesystem;

// The output rate the tests assume when turning seconds into frames; 48000 frames is one second of
// Render output.
constexpr int kRate = 48000;

class OpenMptMusicTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name go into the folder name so that concurrent runs, and the
    // tests within one run, never share files. Calling remove_all first clears whatever an
    // interrupted earlier run left behind.
    dir_ = fs::temp_directory_path() / ("pelbo_music_" + std::to_string(getpid()) + "_" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Every test starts with the tiny module fixture on disk, and this path is what LoadModule is
    // handed.
    module_path_ = Write("tiny.mod", test::TinyModule());
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary that is destroyed at the end of the statement, so the file is
  // flushed and closed before its path is returned.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  // Starts the library the way the game's start-up does.
  static void Start(OpenMptMusic& music) {
    // Both calls are needed before anything is heard: BackgroundPlayAndAmplification shows that
    // Render yields nothing after Startup alone.
    music.Startup();
    music.StartBackgroundPlay(100);
  }

  // The buffer is zeroed with two floats per frame. Any frames Render does not fill stay 0.0, and
  // the count it returns is passed out through rendered when asked for.
  static std::vector<float> RenderFrames(OpenMptMusic& music, size_t frames, size_t* rendered = nullptr) {
    std::vector<float> out(2 * frames, 0.0f);
    const size_t got = music.Render(out.data(), frames);
    if (rendered != nullptr) *rendered = got;
    return out;
  }

  fs::path dir_;
  std::string module_path_;
};

// Renders until the playback ends or `limit` frames; returns the frames rendered.
size_t RenderUntilEnd(OpenMptMusic& music, size_t limit) {
  // The blocks are 4800 frames, a tenth of a second at kRate. The total can overshoot limit by up
  // to one block, which is why callers compare it with EXPECT_GE.
  std::vector<float> block(2 * 4800);
  size_t total = 0;
  while (total < limit) {
    const size_t got = music.Render(block.data(), 4800);
    // A return of zero frames is the end signal: either a non-looping playback has finished or
    // nothing is playing.
    if (got == 0) break;
    total += got;
  }
  return total;
}

TEST_F(OpenMptMusicTest, LoadsAWellFormedModuleWithDistinctHandles) {
  OpenMptMusic music;
  Start(music);
  ASSERT_TRUE(music.LibraryLoaded());
  const int32_t first = music.LoadModule(module_path_);
  const int32_t second = music.LoadModule(module_path_);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_NE(first, second);
}

// Every way a module file can be wrong yields handle 0, quietly and without hanging.
TEST_F(OpenMptMusicTest, BadModuleFilesYieldNoHandle) {
  const auto mod = test::TinyModule();
  std::vector<uint8_t> garbage(4096);
  uint32_t seed = 12345;
  // A fixed seed makes the garbage identical on every run. Each byte is the top eight bits of the
  // next generator state.
  for (auto& b : garbage) b = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);

  struct Case {
    std::string name;
    std::string path;
  };
  std::vector<Case> cases = {
      {"missing", (dir_ / "absent.mod").string()},
      {"empty", Write("empty.mod", {})},
      // libopenmpt plays what it finds of a module cut in its pattern data; one cut inside
      // its header is no module.
      {"cut inside the header", Write("cut.mod", std::vector<uint8_t>(mod.begin(), mod.begin() + 1000))},
      {"garbage", Write("garbage.mod", garbage)},
      {"a WAVE file", Write("sound.mod", test::PcmWave(1, 8000, 8, std::vector<uint8_t>(4000, 128)))},
      {"a directory", (dir_ / "folder.mod").string()},
      {"a pipe with no writer", (dir_ / "pipe.mod").string()},
      {"larger than 64 MiB", (dir_ / "huge.mod").string()},
      {"empty path", ""},
  };
  fs::create_directory(dir_ / "folder.mod");
  // This makes a named pipe at the path already listed among the cases, with no process ever
  // writing to it. The test stops at once if the pipe cannot be made.
  ASSERT_EQ(mkfifo((dir_ / "pipe.mod").c_str(), 0600), 0);
  {
    // A real module in front, a sparse tail behind: only the size is wrong.
    std::ofstream(dir_ / "huge.mod", std::ios::binary)
        .write(reinterpret_cast<const char*>(mod.data()), static_cast<std::streamsize>(mod.size()));
    // One byte over OpenMptMusic::kMaxModuleBytes is the smallest size that must be refused.
    // resize_file extends the file with zero bytes without writing them.
    fs::resize_file(dir_ / "huge.mod", OpenMptMusic::kMaxModuleBytes + 1);
  }
  if (geteuid() != 0) {  // root reads any file whatever its mode
    const std::string locked = Write("locked.mod", mod);
    // Mode 0 removes every permission, so opening the file fails for a user who is not root.
    chmod(locked.c_str(), 0);
    cases.push_back({"unreadable", locked});
  }

  OpenMptMusic music;
  Start(music);
  ASSERT_TRUE(music.LibraryLoaded());
  // Both streams are captured, so any message printed by a failing LoadModule makes the combined
  // text non-empty.
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  for (const auto& c : cases) {
    EXPECT_EQ(music.LoadModule(c.path), 0) << c.name;
  }
  const std::string printed = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed, "");
  // The failures left the library working.
  EXPECT_GT(music.LoadModule(module_path_), 0);
}

// Without libopenmpt, or with a library that lacks its functions, the game runs on silent.
TEST_F(OpenMptMusicTest, MissingLibraryOrSymbolsLeaveEveryCallHarmless) {
  // The first name cannot be found at all. The second is a real system library that loads but
  // lacks the module functions. Together they cover both ways the library can be unusable.
  for (const char* library : {"libpelbo-no-such-library.so.0", "libm.so.6"}) {
    SCOPED_TRACE(library);
    // The constructor takes the name of the library to load in place of the default one.
    OpenMptMusic music(library);
    Start(music);
    EXPECT_FALSE(music.LibraryLoaded());
    EXPECT_EQ(music.LoadModule(module_path_), 0);
    music.SetAmplification(90);
    EXPECT_EQ(music.PlayModule(1, true), 0);
    music.StopModule(1);
    music.FreeModule(1);
    // rendered starts at 1, so the check proves that Render reported 0 rather than the variable
    // simply keeping its starting value.
    size_t rendered = 1;
    RenderFrames(music, 256, &rendered);
    EXPECT_EQ(rendered, 0u);
    music.CloseChannels();
    music.StopBackgroundPlay();
    music.Close();
  }
}

TEST_F(OpenMptMusicTest, NothingLoadsBeforeStartupOrAfterClose) {
  OpenMptMusic music;
  EXPECT_EQ(music.LoadModule(module_path_), 0);
  Start(music);
  const int32_t module = music.LoadModule(module_path_);
  ASSERT_GT(module, 0);
  ASSERT_GT(music.PlayModule(module, true), 0);
  music.Close();
  size_t rendered = 1;
  RenderFrames(music, 256, &rendered);
  EXPECT_EQ(rendered, 0u);
  EXPECT_EQ(music.LoadModule(module_path_), 0);
  EXPECT_EQ(music.PlayModule(module, true), 0);
  // Startup after Close does not reopen the library, so LoadModule still returns 0.
  music.Startup();  // a closed library stays closed
  EXPECT_EQ(music.LoadModule(module_path_), 0);
  music.FreeModule(module);
  music.Close();
}

TEST_F(OpenMptMusicTest, PlaybackHandleRules) {
  OpenMptMusic music;
  Start(music);
  const int32_t module = music.LoadModule(module_path_);
  ASSERT_GT(module, 0);
  // 0 and negative numbers are never handles, and module + 100 has never been issued.
  for (int32_t bad : {0, -1, module + 100}) EXPECT_EQ(music.PlayModule(bad, true), 0) << bad;

  size_t rendered = 0;
  // The comma expression renders first, then yields rendered for the comparison.
  EXPECT_EQ((RenderFrames(music, 1024, &rendered), rendered), 0u) << "nothing plays before PlayModule";
  const int32_t playback = music.PlayModule(module, true);
  ASSERT_GT(playback, 0);
  auto out = RenderFrames(music, 4800, &rendered);
  EXPECT_EQ(rendered, 4800u);
  // An RMS above 0.05 over the 4800 frames shows real sound, not just a full frame count.
  EXPECT_GT(test::Rms(out, 0, 4800), 0.05);

  // Stale and absent playback handles stop nothing.
  music.StopModule(0);
  music.StopModule(-3);
  music.StopModule(playback + 1);
  RenderFrames(music, 256, &rendered);
  EXPECT_EQ(rendered, 256u);

  // Stopping the live handle ends output at once: the next Render returns 0 frames.
  music.StopModule(playback);
  RenderFrames(music, 256, &rendered);
  EXPECT_EQ(rendered, 0u);

  // A new playback gets a new handle; the old one, now stale, stops nothing.
  const int32_t again = music.PlayModule(module, true);
  EXPECT_GT(again, 0);
  EXPECT_NE(again, playback);
  music.StopModule(playback);
  RenderFrames(music, 256, &rendered);
  // Still 256 frames: the stale handle did not touch the new playback.
  EXPECT_EQ(rendered, 256u);

  // Freeing the playing module stops it first; its handle is dead afterwards.
  music.FreeModule(module);
  RenderFrames(music, 256, &rendered);
  EXPECT_EQ(rendered, 0u);
  // A freed module handle can no longer start a playback.
  EXPECT_EQ(music.PlayModule(module, true), 0);
  music.FreeModule(module);  // twice: harmless
  music.StopModule(again);
  EXPECT_GT(music.LoadModule(module_path_), module) << "handles are never reused";
}

TEST_F(OpenMptMusicTest, PlayModuleStartsFromTheBeginning) {
  OpenMptMusic music;
  Start(music);
  const int32_t module = music.LoadModule(module_path_);
  ASSERT_GT(module, 0);
  music.PlayModule(module, true);
  const auto start = RenderFrames(music, 4096);
  // This second of output is discarded so that later comes from a different point in the tune.
  RenderFrames(music, kRate);  // a second further, several notes on
  const auto later = RenderFrames(music, 4096);
  // Playing again while already playing restarts from the start, so restart must match start
  // sample for sample within 1e-4.
  music.PlayModule(module, true);  // without a stop in between
  const auto restart = RenderFrames(music, 4096);

  double diff_restart = 0, diff_later = 0;
  for (size_t i = 0; i < start.size(); ++i) {
    diff_restart = std::max(diff_restart, double{std::abs(restart[i] - start[i])});
    diff_later = std::max(diff_later, double{std::abs(later[i] - start[i])});
  }
  EXPECT_LT(diff_restart, 1e-4);
  // This guards the test: if the fixture sounded the same throughout, the restart check would pass
  // trivially.
  EXPECT_GT(diff_later, 0.05) << "the fixture must sound different a second in";
}

TEST_F(OpenMptMusicTest, LoopFlagDecidesWhetherTheTuneEnds) {
  OpenMptMusic music;
  Start(music);
  const int32_t module = music.LoadModule(module_path_);
  ASSERT_GT(module, 0);
  // 3 × 2 × 48000 = 288000 frames, or six seconds, which exceeds three passes of the 1.92 s
  // fixture (3 × 92160 = 276480 frames).
  const size_t three_plays = 3 * 2 * kRate;  // the fixture lasts 1.92 s

  music.PlayModule(module, true);
  // A looping playback never returns zero, so RenderUntilEnd stops only at the limit.
  EXPECT_GE(RenderUntilEnd(music, three_plays), three_plays);

  // PlayModule replaces the looping playback. With loop off, one pass of 92160 frames must fall
  // between one and three seconds.
  music.PlayModule(module, false);
  const size_t once = RenderUntilEnd(music, three_plays);
  EXPECT_GT(once, size_t{kRate});
  EXPECT_LT(once, size_t{3 * kRate});
}

TEST_F(OpenMptMusicTest, BackgroundPlayAndAmplification) {
  OpenMptMusic music;
  // Only Startup is called here, so playback can be started but no frames come out yet.
  music.Startup();
  const int32_t module = music.LoadModule(module_path_);
  ASSERT_GT(module, 0);
  ASSERT_GT(music.PlayModule(module, true), 0);
  size_t rendered = 1;
  RenderFrames(music, 256, &rendered);
  EXPECT_EQ(rendered, 0u) << "silent until background play starts";

  music.StartBackgroundPlay(100);
  // Restarting before each capture makes full and half begin at the same point, so they can be
  // compared sample by sample.
  music.PlayModule(module, true);
  const auto full = RenderFrames(music, 4096);
  music.SetAmplification(50);
  music.PlayModule(module, true);
  const auto half = RenderFrames(music, 4096);
  // At amplification 50 every sample is half of its value at 100, to within 1e-5.
  for (size_t i = 0; i < full.size(); ++i) ASSERT_NEAR(half[i], 0.5f * full[i], 1e-5f) << i;
  EXPECT_GT(test::Rms(full, 0, 4096), 0.05);

  music.StopBackgroundPlay();
  RenderFrames(music, 256, &rendered);
  // With background play stopped, the playback still exists but Render yields nothing.
  EXPECT_EQ(rendered, 0u);
  music.StartBackgroundPlay(100);
  music.CloseChannels();  // stops the playback
  RenderFrames(music, 256, &rendered);
  EXPECT_EQ(rendered, 0u);
}

// The game's own tune, once it is in the repository: it loads, is heard within its first
// seconds, and loops past its end.
TEST_F(OpenMptMusicTest, TheGamesModulePlaysAndLoops) {
  // PELBO_SOURCE_DIR gives the root of the source tree. A missing file skips the test rather than
  // failing it.
  const fs::path path = fs::path(PELBO_SOURCE_DIR) / "assets/music/PelboColors.snd";
  if (!fs::exists(path)) GTEST_SKIP() << path << " is not there yet";
  OpenMptMusic music;
  Start(music);
  music.SetAmplification(90);
  const int32_t module = music.LoadModule(path.string());
  ASSERT_GT(module, 0);

  ASSERT_GT(music.PlayModule(module, false), 0);
  // Twenty minutes is 57,600,000 frames. A tune that renders that far is counted as having no end.
  const size_t length = RenderUntilEnd(music, size_t{20 * 60 * kRate});
  EXPECT_GT(length, size_t{kRate});
  EXPECT_LT(length, size_t{20 * 60 * kRate}) << "the tune has an end to loop from";

  ASSERT_GT(music.PlayModule(module, true), 0);
  const auto opening = RenderFrames(music, 4 * kRate);
  // An RMS above 0.02 over the first four seconds shows the tune is audible from its opening.
  EXPECT_GT(test::Rms(opening, 0, 4 * kRate), 0.02);
  // This target is ten seconds past the measured one-pass length, so with looping on, rendering
  // must carry on well beyond the tune's end.
  const size_t beyond = length + 10 * kRate;
  EXPECT_GE(RenderUntilEnd(music, beyond), beyond);
}

}  // namespace
}  // namespace pelbo
