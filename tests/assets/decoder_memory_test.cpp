// The picture decoders when memory runs out: each allocation of a decode is made to fail in
// turn, and every one of them must end in the game's own message naming the picture (or,
// where a decoder copes, in the picture itself), never in a crash or a stray exception.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "assets/embedded.h"
#include "assets/image_decoder.h"

// The allocation functions are replaced for this test program: when armed, the allocation
// with the chosen number fails. The sanitizers bring their own allocator, so their build
// leaves this out.
#if !defined(__SANITIZE_ADDRESS__)
#define PELBO_FAILING_ALLOCATOR 1
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
}

namespace {
long allocation_to_fail = -1;  // -1: none fails
long allocations_seen = 0;

bool FailThisOne() {
  if (allocation_to_fail < 0) return false;
  return allocations_seen++ == allocation_to_fail;
}
}  // namespace

extern "C" {
void* malloc(size_t size) { return FailThisOne() ? nullptr : __libc_malloc(size); }
void* calloc(size_t count, size_t size) { return FailThisOne() ? nullptr : __libc_calloc(count, size); }
void* realloc(void* block, size_t size) { return FailThisOne() ? nullptr : __libc_realloc(block, size); }
}
#endif

namespace pelbo {
namespace {

class DecoderMemory : public testing::TestWithParam<const char*> {};

TEST_P(DecoderMemory, EveryFailedAllocationEndsInTheMessage) {
#ifndef PELBO_FAILING_ALLOCATOR
  GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
#else
  const std::string name = GetParam();
  const auto bytes = FindEmbedded(name);
  ASSERT_FALSE(bytes.empty()) << name;
  // Counts the allocations of a decode that succeeds, with a failure that never comes.
  allocations_seen = 0;
  allocation_to_fail = 1L << 40;
  const int width = DecodePicture(bytes, name).Width();
  const long allocations = allocations_seen;
  allocation_to_fail = -1;
  ASSERT_GT(width, 0);
  ASSERT_GT(allocations, 0);

  int failures = 0;
  for (long fail = 0; fail < allocations; ++fail) {
    allocations_seen = 0;
    allocation_to_fail = fail;
    try {
      const Surface picture = DecodePicture(bytes, name);
      allocation_to_fail = -1;
      EXPECT_EQ(picture.Width(), width) << name << ", allocation " << fail << " failed";
    } catch (const AssetError& error) {
      allocation_to_fail = -1;
      ++failures;
      EXPECT_NE(std::string(error.what()).find("the picture " + name + " cannot be decoded"), std::string::npos)
          << error.what();
    } catch (...) {
      allocation_to_fail = -1;
      ADD_FAILURE() << name << ": allocation " << fail << " failed with something else than the picture's message";
    }
  }
  EXPECT_GT(failures, 0) << name << ": no failed allocation stopped the decoding";
#endif
}

INSTANTIATE_TEST_SUITE_P(EachFormat, DecoderMemory,
                         testing::Values("picPlayground.png", "picBack3.jpg", "picIntro.qoi", "sprSymbolSet0.png"));

}  // namespace
}  // namespace pelbo
