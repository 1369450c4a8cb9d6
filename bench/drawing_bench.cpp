// How long the drawing steps take: a raster AND, a board redraw, a scroll tick, start-up decoding.
#include <benchmark/benchmark.h>

#include "core/pictures.h"
#include "platform/scripted/scripted_platform.h"
#include "presentation/board_view.h"
#include "presentation/intro_screen.h"
#include "core/main_bas.h"

namespace pelbo {
namespace {

void BM_And48(benchmark::State& state) {
  Surface dst(600, 400, 0x123456), src(48, 48, 0xF0F0F0);
  for (auto _ : state) {
    Blit(dst, 100, 100, 48, 48, src, 0, 0, RasterOp::And);
    benchmark::DoNotOptimize(dst.Data());
  }
}
BENCHMARK(BM_And48);

void BM_DecodeBufferFrm(benchmark::State& state) {
  for (auto _ : state) LoadBufferFrm();
}
BENCHMARK(BM_DecodeBufferFrm)->Unit(benchmark::kMillisecond);

void BM_DrawBoard(benchmark::State& state) {
  ScriptedPlatform os;
  os.keep_presented = false;
  ResetProgramState(os);
  LoadBufferFrm();
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) {
      MainBas.BoardHue(c, r) = static_cast<int16_t>(1 + (c + r) % 8);
      MainBas.BoardShape(c, r) = static_cast<int16_t>((c * r) % 11);
      MainBas.BoardCovered(c, r) = (c + r) % 2;
    }
  for (auto _ : state) DrawBoard();
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

void BM_ScrollTick(benchmark::State& state) {
  ScriptedPlatform os;
  os.keep_presented = false;
  ResetProgramState(os);
  LoadBufferFrm();
  ShowTitle();
  for (auto _ : state) tmrScrollText_Timer();
}
BENCHMARK(BM_ScrollTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelbo
