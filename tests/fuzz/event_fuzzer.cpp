// Coverage-guided search for an input sequence that breaks a rule of the game: the fuzzer's
// bytes become a storm (see byte_events.h) on the scripted platform, with every check of
// the input storms. A broken rule aborts, so the fuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>

#include "byte_events.h"
#include "storm_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pelbo::storm::ByteEvents source(data, size);
  pelbo::storm::StormLimits limits;
  limits.replay = "the crash file the fuzzer wrote";
  limits.once = true;  // a fresh start decodes every picture: one program run an input
  const auto report = pelbo::storm::RunStorm(source, 4242, PELBO_ASSET_DIR "/music", limits);
  if (!report.ok) {
    std::fprintf(stderr, "storm rule broken: %s\n", report.failure.c_str());
    std::abort();
  }
  return 0;
}
