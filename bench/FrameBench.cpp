// The desktop side of the browser build's frame figures (tests/web/bench.js
// measures the page and reports browser over desktop): the first frame of a
// game from nothing, and one frame of the season hub, both drawn by the SDL
// painter at a phone's pixels (2532 x 1170, the 844 x 390 screen at device
// scale 3) on the software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "driver/Driver.h"
#include "platform/render/Canvas.h"
#include "platform/render/Painter.h"

namespace fs {
namespace {

constexpr int kPhoneW = 2532, kPhoneH = 1170;

struct PhoneSurface {
  PhoneSurface()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kPhoneW, kPhoneH, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~PhoneSurface() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

// A new game on a new store, its first frame tick and its first drawing, with
// a new painter (so every picture and text is made afresh, as at a start).
void BM_DesktopFirstFrame(benchmark::State& state) {
  PhoneSurface phone;
  if (phone.renderer == nullptr) {
    state.SkipWithError("no software renderer");
    return;
  }
  const render::Transform t = render::letterbox(kPhoneW, kPhoneH);
  for (auto _ : state) {
    Driver driver;  // opens the store and runs the first frame tick
    render::Painter painter(phone.renderer);
    painter.draw(driver.game().rt.drawList(), t);
    SDL_RenderPresent(phone.renderer);
  }
}
BENCHMARK(BM_DesktopFirstFrame)->Unit(benchmark::kMillisecond);

// One frame of the hub of a new career, drawn again with everything kept.
void BM_DesktopHubFrame(benchmark::State& state) {
  PhoneSurface phone;
  if (phone.renderer == nullptr) {
    state.SkipWithError("no software renderer");
    return;
  }
  Driver driver;
  for (const char* line :
       {"tap index/newa", "wait 200", "tap index/BEGIN/zdmc", "type index/BEGIN/zdmc Bench", "tick",
        "press 确定", "press Ok", "press Ok"}) {
    driver.handle(line);
  }
  // Cards 3 and 8 of the first two pages and card 3 of the third.
  const std::vector<std::vector<int>> pages = {{3, 8}, {3, 8}, {3}};
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page > 0) driver.handle("press Next");
    for (int card : pages[page]) {
      driver.handle("tick 31");
      driver.handle("tap index/BEGIN/CRD/card" + std::to_string(card));
      driver.handle("press Buy");
      if (page + 1 < pages.size()) driver.handle("press Ok");
    }
  }
  driver.handle("tick 3");
  driver.handle("press Ok");
  driver.handle("wait 600");
  if (!driver.handle("get index/GAME")["ok"].get<bool>()) {
    state.SkipWithError("the hub did not open");
    return;
  }
  const rt::DrawList list = driver.game().rt.drawList();
  const render::Transform t = render::letterbox(kPhoneW, kPhoneH);
  render::Painter painter(phone.renderer);
  painter.draw(list, t);  // everything made once, as after the hub's first frame
  for (auto _ : state) {
    painter.draw(list, t);
    SDL_RenderPresent(phone.renderer);
  }
}
BENCHMARK(BM_DesktopHubFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fs
