// How long the drawing steps take: a board redraw, a scroll tick, decoding the pictures.
#include <benchmark/benchmark.h>

#include "assets/picture_store.h"
#include "assets/pictures.h"
#include "platform/scripted/scripted_platform.h"
#include "presentation/board_view.h"
#include "presentation/intro_screen.h"
#include "core/main_bas.h"

namespace pelbo {
namespace {

void BM_DecodeBufferFrm(benchmark::State& state) {
  for (auto _ : state) {
    PictureHolderFrm frm;
    DecodeIntroPictures(frm);
    DecodeGamePictures(frm);
    benchmark::DoNotOptimize(frm);
  }
}
BENCHMARK(BM_DecodeBufferFrm)->Unit(benchmark::kMillisecond);

// A backdrop and its veiled twin, as a new stage decodes them.
void BM_DecodeBackdropPair(benchmark::State& state) {
  int index = 0;
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBackdropPair(index++ % kBackdrops));
}
BENCHMARK(BM_DecodeBackdropPair)->Unit(benchmark::kMillisecond);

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
