// One headless frame tick of the start menu: the frame watchers, timers and
// tweens of a game that waits on its first screen, with and without building
// the draw list a back end would draw.
#include <benchmark/benchmark.h>

#include "driver/HeadlessPlatform.h"
#include "screens/career/Game.h"

namespace {

void startMenuTicks(benchmark::State& state, bool withDrawList) {
  fs::HeadlessPlatform platform;
  fs::OpenedStore opened;
  opened.store = std::make_unique<fs::MemoryStore>();
  fs::Game game(platform, std::move(opened), 1);
  game.rt.runFrames(1);
  for (auto _ : state) {
    game.rt.runFrames(1);
    if (withDrawList) {
      auto list = game.rt.drawList();
      benchmark::DoNotOptimize(list.data());
    }
    benchmark::DoNotOptimize(game.rt.frameCount());
  }
}

void BM_StartMenuFrameTick(benchmark::State& state) { startMenuTicks(state, false); }
void BM_StartMenuFrameTickWithDrawList(benchmark::State& state) { startMenuTicks(state, true); }
BENCHMARK(BM_StartMenuFrameTick);
BENCHMARK(BM_StartMenuFrameTickWithDrawList);

}  // namespace
