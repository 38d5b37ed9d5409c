// The window's frames: a running match (the frames of one match step, each
// drawn in turn) and the season hub, drawn the way the window draws them
// (Painter::frame, then a present) on an SDL window of 1280 x 720, the size
// it opens at. Today's way (every panel and picture drawn again as shapes on
// every frame, texts tinted as they are copied) against the kept way
// (textures kept between frames, the screens a full-stage panel hides left
// out), alternating frame for frame in one run, on SDL's software renderer
// and on the default one when the machine offers another. Both the wall time
// of a frame and the processor time of the whole program during it (a
// renderer's own threads count) are reported.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/Support.h"
#include "driver/Driver.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlWindow.h"

namespace fs {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kWindowW = 1280, kWindowH = 720;

bool ok(Driver& d, const std::string& line) { return d.handle(line).value("ok", false); }

json player(int id) {
  json p{{"IDa", id},    {"namea", "Player" + std::to_string(id)},
         {"zd", "Team"}, {"gj", "Norland"},
         {"yux", 0.5},   {"scyx", json::array({"A", "B"})},
         {"zhf", 3},     {"pzz", 70},
         {"fssl", 100},  {"dazhao", "游走"}};
  for (const auto& a : attributes()) p[a.field] = 70;
  return p;
}

// A saved career opened on the hub of week 2 by Continue.
bool openHub(Driver& d) {
  json squad = json::array();
  for (int i = 1; i <= 5; ++i) squad.push_back(player(i));
  return ok(d, "put heroarr " + squad.dump()) && ok(d, "put gamedyc 1") &&
         ok(d, R"(put zrArr ["Player1","Player2","Player3","Player4","Player5"])") &&
         ok(d, "put dqz 2") && ok(d, "restart") && ok(d, "tap index/dq") && ok(d, "wait 800") &&
         d.handle("get index/GAME")["ok"].get<bool>();
}

// The frames of one step of a running match (3 s at 60 frames a second), a
// few steps after Start.
std::vector<rt::DrawList> matchFrames(Driver& d) {
  std::vector<rt::DrawList> frames;
  bool good = openHub(d) && ok(d, "press Match") && ok(d, "tap index/GAME/nsc");
  for (int q = 0; q < 3; ++q) good = good && ok(d, "tap index/GAME/BISHAI/DUIHUA/a1");
  good = good && ok(d, "press Close") && ok(d, "tap index/GAME/BISHAI/TDZS/g1");
  for (int p = 0; p < 5; ++p) {
    good =
        good && ok(d, "tap index/GAME/BISHAI/GRZS/yx1") && ok(d, "tap index/GAME/BISHAI/GRZS/g1");
  }
  good =
      good && ok(d, "wait 600") && ok(d, "press Ok") && ok(d, "press Start") && ok(d, "wait 9000");
  if (!good) return frames;
  for (int f = 0; f < 180; ++f) {
    d.game().rt.advanceTo(d.game().rt.now() + 1'000'000 / 60);
    frames.push_back(d.game().rt.drawList());
  }
  return frames;
}

std::vector<rt::DrawList> hubFrames(Driver& d) {
  if (!openHub(d)) return {};
  return {d.game().rt.drawList()};
}

// An SDL window with a renderer of its own: the software renderer under the
// dummy video driver, whose window is a plain surface in memory (as a real
// window's shared memory would be); the default one under the off-screen
// driver, which offers OpenGL where the machine has it.
class BenchWindow {
 public:
  explicit BenchWindow(bool software) {
    ::setenv("SDL_VIDEODRIVER", software ? "dummy" : "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    started_ = true;
    window_ = SDL_CreateWindow("Fivestack bench", 0, 0, kWindowW, kWindowH, SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) return;
    renderer_ = SDL_CreateRenderer(window_, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (renderer_ == nullptr) return;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    name_ = info.name != nullptr ? info.name : "";
  }
  ~BenchWindow() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  const std::string& name() const { return name_; }

 private:
  bool started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string name_;
};

// One frame as the window shows it, finished by reading a pixel back so that
// a renderer that queues its work has done it.
void showFrame(SDL_Renderer* renderer, render::Painter& painter, const rt::DrawList& list) {
  painter.frame(list, kWindowW, kWindowH);
  std::uint32_t pixel = 0;
  const SDL_Rect one{kWindowW / 2, kWindowH / 2, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
  SDL_RenderPresent(renderer);
}

// The processor time of the whole program: the renderer's own threads count too.
double processCpuMicros() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// One way of drawing: its painter and what its frames cost.
struct Way {
  Way(SDL_Renderer* renderer, render::Painter::Drawing drawing) : painter(renderer, drawing) {}
  void show(SDL_Renderer* renderer, const rt::DrawList& list) {
    const double cpu0 = processCpuMicros();
    const auto t0 = Clock::now();
    showFrame(renderer, painter, list);
    wall.add(Clock::now() - t0);
    cpu += processCpuMicros() - cpu0;
  }
  render::Painter painter;
  bench::Tail wall;
  double cpu = 0;  // microseconds over every measured frame
};

template <class Frames>
void compareFrames(benchmark::State& state, Frames makeFrames, bool software) {
  testing::TempDir dir;
  Driver d(dir.path, 3);
  const std::vector<rt::DrawList> frames = makeFrames(d);
  if (frames.empty()) return state.SkipWithError("the screen did not open");
  BenchWindow window(software);
  if (window.renderer() == nullptr) return state.SkipWithError(SDL_GetError());
  if (!software && window.name() == "software")
    return state.SkipWithError("the default renderer is the software one");
  state.SetLabel(window.name());
  Way today(window.renderer(), render::Painter::Drawing::Again);
  Way kept(window.renderer(), render::Painter::Drawing::Kept);
  // Both ways once over every frame, as after the screen's first seconds.
  for (const auto& list : frames) {
    showFrame(window.renderer(), today.painter, list);
    showFrame(window.renderer(), kept.painter, list);
  }
  const std::size_t made = kept.painter.texturesMade() + kept.painter.text().texturesMade();
  std::size_t f = 0;
  for (auto _ : state) {
    const rt::DrawList& list = frames[f++ % frames.size()];
    today.show(window.renderer(), list);
    kept.show(window.renderer(), list);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["today_cpu_us"] = today.cpu / n;
  state.counters["kept_cpu_us"] = kept.cpu / n;
  state.counters["today_over_kept_cpu"] = kept.cpu > 0 ? today.cpu / kept.cpu : 0;
  today.wall.report(state, "today_wall");
  kept.wall.report(state, "kept_wall");
  // Textures made once the frames had all been shown: none.
  state.counters["kept_made"] =
      static_cast<double>(kept.painter.texturesMade() + kept.painter.text().texturesMade() - made);
}

void BM_WindowMatchFrame(benchmark::State& state) {
  compareFrames(state, matchFrames, state.range(0) == 1);
}
BENCHMARK(BM_WindowMatchFrame)->ArgName("software")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_WindowHubFrame(benchmark::State& state) {
  compareFrames(state, hubFrames, state.range(0) == 1);
}
BENCHMARK(BM_WindowHubFrame)->ArgName("software")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fs
