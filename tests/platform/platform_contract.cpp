#include "platform_contract.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "core/clock.h"
#include "core/timings.h"
#include "sdl/audio_fixtures.h"

namespace pelbo::test {

namespace {

// CPU time of this thread in ms: a wait that spins burns it, one that sleeps does not.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void PlatformContract::SetUp() {
  backend_ = GetParam().make();
  std::string error;
  ASSERT_TRUE(backend_->Open(error)) << error;
  dir_ = std::filesystem::temp_directory_path() / ("pelbo_contract_" + std::to_string(getpid()) + "_" +
                                                   testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(dir_ / "a_folder");
  good_module_ = Write("tiny.mod", TinyModule());
  empty_module_ = Write("empty.mod", {});
}

void PlatformContract::TearDown() {
  backend_.reset();
  std::filesystem::remove_all(dir_);
}

std::string PlatformContract::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  const auto path = dir_ / name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

std::vector<uint32_t> PlatformContract::TicksUntil(uint32_t deadline, size_t most) {
  std::vector<uint32_t> ticks;
  Event event;
  while (ticks.size() < most && os().WaitEvent(deadline, event)) {
    EXPECT_EQ(event.kind, EventKind::Tick);
    ticks.push_back(Now());
  }
  return ticks;
}

// With nothing to hand over a wait returns false once the clock reached its deadline, not
// before and not long after, and sleeps meanwhile; a deadline already passed returns at once.
// A real clock is only ever late, by as much as a busy machine makes it: "long after" is a
// second, far more than any load delays a wake-up, far less than a wait gone wrong sleeps.
TEST_P(PlatformContract, TheEventWaitSleepsUntilItsDeadline) {
  constexpr uint32_t kWait = 200;
  const uint32_t start = Now();
  const double cpu_before = ThreadCpuMs();
  Event event;
  EXPECT_FALSE(os().WaitEvent(start + kWait, event));
  const uint32_t end = Now();
  const double cpu_ms = ThreadCpuMs() - cpu_before;
  EXPECT_GE(MsUntil(start + kWait, end), 0) << "returned early";
  EXPECT_LE(MsUntil(start + kWait, end), VirtualClock() ? 0 : 1000) << "overslept";
  EXPECT_LT(cpu_ms, kWait / 4.0) << "the wait spins";

  const uint32_t before = Now();
  EXPECT_FALSE(os().WaitEvent(before - 5, event));
  EXPECT_FALSE(os().WaitEvent(before, event));
  const uint32_t after = Now();
  EXPECT_GE(MsUntil(before, after), 0) << "the clock went back";
  EXPECT_LE(MsUntil(before, after), VirtualClock() ? 0 : 1000) << "a passed deadline still waited";
}

// Successive readings never go back, also across the wrap of the 32-bit count (the virtual
// clock of a backend that has one starts just before it).
TEST_P(PlatformContract, TheClockOnlyMovesOn) {
  uint32_t last = Now();
  Event event;
  for (int i = 0; i < 20; ++i) {
    os().WaitEvent(last + 3, event);
    const uint32_t now = Now();
    EXPECT_GE(MsUntil(last, now), 3) << "reading " << i;
    last = now;
  }
}

// Ticks fall due every kScrollTickMs from the moment the timer is set, never early: each
// arrives no sooner than its own period after the start, so no more of them come than the
// time allows (on a real clock a busy machine may make each late, never early or more).
// A wait sleeps between them.
TEST_P(PlatformContract, ScrollTicksKeepTheirPeriod) {
  const uint32_t start = Now();
  os().SetScrollTimer(true);
  const double cpu_before = ThreadCpuMs();
  // The first five ticks; the deadline only keeps a dead timer from hanging the test.
  const std::vector<uint32_t> ticks = TicksUntil(start + 200 * kScrollTickMs, 5);
  EXPECT_LT(ThreadCpuMs() - cpu_before, 5 * kScrollTickMs / 4.0) << "the wait for ticks spins";
  ASSERT_EQ(ticks.size(), 5u) << "the timer stopped ticking";
  for (size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_GE(MsUntil(start + static_cast<uint32_t>(i + 1) * kScrollTickMs, ticks[i]), 0) << "tick " << i << " early";
    if (VirtualClock()) {
      EXPECT_EQ(ticks[i], start + static_cast<uint32_t>(i + 1) * kScrollTickMs);
    }
  }

  // Turned off, the timer stays silent through a wait.
  os().SetScrollTimer(false);
  EXPECT_TRUE(TicksUntil(Now() + 3 * kScrollTickMs).empty());
}

// Ticks arrive only from a wait or a poll: a handler that works past several periods finds
// one tick waiting, not a backlog, and the next one a whole period later (a busy machine may
// delay the next poll past that period: a tick then is the next one, not a late one's twin).
TEST_P(PlatformContract, ALateTickDoesNotPileUp) {
  os().SetScrollTimer(true);
  backend_->Spend(4 * kScrollTickMs - 5);
  Event event;
  ASSERT_TRUE(os().PollEvent(event));
  EXPECT_EQ(event.kind, EventKind::Tick);
  const uint32_t taken = Now();
  if (os().PollEvent(event)) {
    EXPECT_GE(MsUntil(taken + kScrollTickMs, Now()), 0) << "late ticks piled up";
  }
  const std::vector<uint32_t> next = TicksUntil(taken + 200 * kScrollTickMs, 1);
  ASSERT_EQ(next.size(), 1u) << "the timer stopped ticking";
  EXPECT_GE(MsUntil(taken + kScrollTickMs, next[0]), 0) << "the tick after a late one came early";
  os().SetScrollTimer(false);
}

// The music library's handles: a module plays only while it is loaded, in whatever order
// the game loads, plays, stops and frees; a file that is no module gives no handle; after
// Close nothing loads or plays and every call is harmless.
TEST_P(PlatformContract, MusicHandlesHoldInEveryOrder) {
  MusicLibrary& music = os().Music();
  music.Startup();
  music.StartBackgroundPlay(100);
  music.SetAmplification(90);

  for (const std::string& bad : {empty_module_, (dir_ / "missing.mod").string(), (dir_ / "a_folder").string()}) {
    EXPECT_EQ(music.LoadModule(bad), 0) << bad;
  }
  for (const int32_t nothing : {0, -1, 999999}) EXPECT_EQ(music.PlayModule(nothing, true), 0) << nothing;

  enum Op { kLoad, kPlay, kStop, kFree };
  std::array<Op, 4> order = {kLoad, kPlay, kStop, kFree};
  std::vector<int32_t> modules;
  do {
    int32_t module = 0, playback = 0;
    bool loaded = false;
    std::string trace;
    for (const Op op : order) {
      trace += "LPSF"[op];
      switch (op) {
        case kLoad:
          module = music.LoadModule(good_module_);
          ASSERT_GT(module, 0) << trace;
          EXPECT_EQ(std::count(modules.begin(), modules.end(), module), 0) << trace << ": a module handle came twice";
          modules.push_back(module);
          loaded = true;
          break;
        case kPlay:
          playback = music.PlayModule(module, true);
          if (loaded) {
            EXPECT_GT(playback, 0) << trace;
          } else {
            EXPECT_EQ(playback, 0) << trace;
          }
          break;
        case kStop:
          music.StopModule(playback);
          music.StopModule(playback);  // a second stop of the same playback is harmless
          break;
        case kFree:
          music.FreeModule(module);
          loaded = false;
          break;
      }
    }
    if (loaded) music.FreeModule(module);
    EXPECT_EQ(music.PlayModule(module, false), 0) << trace << ": a freed module played";
  } while (std::next_permutation(order.begin(), order.end()));

  // A playback replaces the one before; freeing the playing module is allowed.
  const int32_t module = music.LoadModule(good_module_);
  const int32_t first = music.PlayModule(module, true);
  const int32_t second = music.PlayModule(module, false);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_NE(first, second);
  music.FreeModule(module);

  music.CloseChannels();
  music.StopBackgroundPlay();
  music.Close();
  const int32_t after_close = music.LoadModule(good_module_);
  EXPECT_EQ(after_close, 0);
  EXPECT_EQ(music.PlayModule(modules.back(), true), 0);
  music.StopModule(second);
  music.FreeModule(modules.back());
  music.CloseChannels();
  music.Close();
}

}  // namespace pelbo::test
