// How long the drawing steps take: a board redraw, a scroll tick, decoding the pictures.
#include <benchmark/benchmark.h>

#include "assets/picture_store.h"
#include "assets/pictures.h"
#include "core/main_bas.h"
#include "platform/scripted/scripted_platform.h"
#include "presentation/board_view.h"
#include "presentation/intro_screen.h"

namespace pelbo {
namespace {

void BM_DecodeBufferFrm(benchmark::State& state) {
  Game game;  // no platform: the program's own pictures
  for (auto _ : state) {
    PictureHolderFrm frm;
    DecodeIntroPictures(game, frm);
    frm.picIntro = DecodeIntroScreen(game);
    DecodeGamePictures(game, frm);
    benchmark::DoNotOptimize(frm);
  }
}
BENCHMARK(BM_DecodeBufferFrm)->Unit(benchmark::kMillisecond);

// The share of it the first frame waits for besides the intro screen: the link, the glyphs,
// the icon.
void BM_DecodeIntroPictures(benchmark::State& state) {
  Game game;  // no platform: the program's own pictures
  for (auto _ : state) {
    PictureHolderFrm frm;
    DecodeIntroPictures(game, frm);
    benchmark::DoNotOptimize(frm);
  }
}
BENCHMARK(BM_DecodeIntroPictures)->Unit(benchmark::kMillisecond);

// The intro screen alone, in the format it is kept in.
void BM_DecodeIntroScreen(benchmark::State& state) {
  Game game;  // no platform: the program's own pictures
  for (auto _ : state) benchmark::DoNotOptimize(DecodeIntroScreen(game));
}
BENCHMARK(BM_DecodeIntroScreen)->Unit(benchmark::kMicrosecond);

// A backdrop and its veiled twin, as a new stage decodes them.
void BM_DecodeBackdropPair(benchmark::State& state) {
  Game game;  // no platform: the program's own pictures
  int index = 0;
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBackdropPair(game, index++ % kBackdrops));
}
BENCHMARK(BM_DecodeBackdropPair)->Unit(benchmark::kMillisecond);

void BM_DrawBoard(benchmark::State& state) {
  ScriptedPlatform os;
  os.keep_presented = false;
  Game game;
  ResetProgramState(game, os);
  LoadBufferFrm(game);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) {
      game.BoardHue(c, r) = static_cast<int16_t>(1 + (c + r) % 8);
      game.BoardShape(c, r) = static_cast<int16_t>((c * r) % 11);
      game.BoardCovered(c, r) = (c + r) % 2;
    }
  for (auto _ : state) DrawBoard(game);
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

void BM_ScrollTick(benchmark::State& state) {
  ScriptedPlatform os;
  os.keep_presented = false;
  Game game;
  ResetProgramState(game, os);
  LoadBufferFrm(game);
  ShowTitle(game);
  for (auto _ : state) tmrScrollText_Timer(game);
}
BENCHMARK(BM_ScrollTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelbo
