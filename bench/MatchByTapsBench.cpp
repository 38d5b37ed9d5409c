// One whole match week played by taps through the driver on the virtual
// clock: the press conference, the tactics, the match at its clock and the
// result box, with the store commits it makes.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "bench/Support.h"
#include "driver/Driver.h"
#include "platform/store/SqliteStore.h"
#include "tests/SamplePlayers.h"

namespace fs {
namespace {

using nlohmann::json;

bool ok(Driver& d, const std::string& line) { return d.handle(line).value("ok", false); }

// From the hub of week 2 to the hub of week 3.
bool playWeek(Driver& d) {
  bool good = ok(d, "press Match") && ok(d, "tap index/GAME/nsc");  // the pairings board first
  for (int q = 0; q < 3; ++q) good = good && ok(d, "tap index/GAME/BISHAI/DUIHUA/a1");
  good = good && ok(d, "press Close") && ok(d, "tap index/GAME/BISHAI/TDZS/g1");
  for (int p = 0; p < 5; ++p) {
    good =
        good && ok(d, "tap index/GAME/BISHAI/GRZS/yx1") && ok(d, "tap index/GAME/BISHAI/GRZS/g1");
  }
  good = good && ok(d, "wait 600") && ok(d, "press Ok") && ok(d, "press Start");
  for (int step = 0; step < 100 && good; ++step) {
    const json m = d.handle("match");
    if (m["match"].value("ended", false)) break;
    good = ok(d, "wait 3000");
  }
  return good && ok(d, "wait 2000") && ok(d, "press Continue") && ok(d, "tick");
}

void BM_MatchWeekByTaps(benchmark::State& state) {
  testing::TempDir dir;
  Driver d(dir.path, 3);
  ok(d, "put heroarr " + testing::evenSquadJson(70).dump());
  ok(d, "put gamedyc 1");
  ok(d, R"(put zrArr ["Player1","Player2","Player3","Player4","Player5"])");
  auto* disk = dynamic_cast<SqliteStore*>(d.game().store.get());
  std::int64_t commits = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ok(d, "put dqz 2");
    ok(d, "restart");
    ok(d, "tap index/dq");
    ok(d, "wait 800");
    disk = dynamic_cast<SqliteStore*>(d.game().store.get());
    const std::int64_t before = disk != nullptr ? disk->commits() : 0;
    state.ResumeTiming();
    if (!playWeek(d)) return state.SkipWithError("the match week did not play through");
    if (disk != nullptr) commits += disk->commits() - before;
  }
  state.counters["commits_per_week"] =
      static_cast<double>(commits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MatchWeekByTaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fs
