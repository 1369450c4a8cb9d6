// Handing a changed part of the image to the window: enlarging it by whole pixels into
// 32-bit window memory, at scale 1 and 2, for a scroll strip and for the whole image.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/image_fit.h"

namespace pelbo {
namespace {

// Arguments: the scale, then the height of the rectangle (the full width of the image).
void BM_CopyScaled(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const Surface image(kWindowWidth, kWindowHeight, 0x336699);
  const int w = kWindowWidth * scale, h = kWindowHeight * scale;
  std::vector<Pixel> window(static_cast<size_t>(w) * h);
  const ImageFit fit{scale, 0, 0};
  const Rect changed{0, kWindowHeight - height, kWindowWidth, height};
  for (auto _ : state) {
    CopyScaled(image, changed, fit, window.data(), w * static_cast<int>(sizeof(Pixel)), w, h);
    benchmark::DoNotOptimize(window.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kWindowWidth * height * scale * scale *
                          static_cast<int64_t>(sizeof(Pixel)));
}
BENCHMARK(BM_CopyScaled)
    ->ArgNames({"scale", "rows"})
    ->Args({1, 16})
    ->Args({2, 16})
    ->Args({1, kWindowHeight})
    ->Args({2, kWindowHeight})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelbo
