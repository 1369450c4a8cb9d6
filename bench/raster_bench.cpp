// The raster operations every picture on screen is made of, on one 48 x 48 piece.
#include <benchmark/benchmark.h>

#include "gfx/surface.h"

namespace pelbo {
namespace {

constexpr int kPiece = 48;

void Blit48(benchmark::State& state, RasterOp op) {
  Surface dst(600, 400, 0x123456), src(kPiece, kPiece, 0xF0F0F0);
  for (auto _ : state) {
    Blit(dst, 100, 100, kPiece, kPiece, src, 0, 0, op);
    benchmark::DoNotOptimize(dst.Data());
    benchmark::ClobberMemory();
  }
}
void BM_Copy48(benchmark::State& state) { Blit48(state, RasterOp::Copy); }
void BM_And48(benchmark::State& state) { Blit48(state, RasterOp::And); }
void BM_Or48(benchmark::State& state) { Blit48(state, RasterOp::Or); }
BENCHMARK(BM_Copy48);
BENCHMARK(BM_And48);
BENCHMARK(BM_Or48);

// A figure strip and its mask strip side by side, as the pieces are stored.
void BM_MaskedCopy48(benchmark::State& state) {
  Surface dst(600, 400, 0x123456), figure(2 * kPiece, kPiece, 0x0F3C5A), mask(2 * kPiece, kPiece, kBlack);
  for (int y = 8; y < 40; ++y)
    for (int x = 0; x < kPiece; ++x) mask.At(x, y) = kWhite;
  for (auto _ : state) {
    MaskedCopy(dst, 100, 100, kPiece, kPiece, figure, kPiece, 0, mask, 0, 0);
    benchmark::DoNotOptimize(dst.Data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MaskedCopy48);

}  // namespace
}  // namespace pelbo
