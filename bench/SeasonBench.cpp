// A whole season played by taps through the driver on the virtual clock and
// the real store: a new career's draft, the tactical layout, the 52 weeks
// (every training week, every match week with "Result now", the boards and
// notices after it) and the turnover. It reports the wall time of the season
// and of its weeks, and the store commits of each week; the goals are a
// season in under a second and no week with more than a handful of commits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/SeasonByTaps.h"
#include "bench/Support.h"
#include "driver/Driver.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"

namespace fs {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

void BM_SeasonByTaps(benchmark::State& state) {
  bench::Tail weeks;
  std::int64_t commits = 0, weeksPlayed = 0, mostCommits = 0;
  Clock::duration seasons{};
  for (auto _ : state) {
    state.PauseTiming();
    testing::TempDir dir;
    Driver d(dir.path, 7);
    bench::Season s(d);
    state.ResumeTiming();
    const auto start = Clock::now();
    s.found();
    for (int played = 0; played < 52 && s.good(); ++played) {
      auto* disk = dynamic_cast<SqliteStore*>(d.game().store.get());
      const std::uint64_t before = disk != nullptr ? disk->commits() : 0;
      const auto weekStart = Clock::now();
      const int week = s.week();
      if (s.matchWeek()) {
        s.play();
      } else {
        s.train();
      }
      weeks.add(Clock::now() - weekStart);
      const std::int64_t made =
          disk != nullptr ? static_cast<std::int64_t>(disk->commits() - before) : 0;
      commits += made;
      mostCommits = std::max(mostCommits, made);
      ++weeksPlayed;
      if (week == 52) break;
    }
    seasons += Clock::now() - start;
    if (!s.good() || s.week() != 1) return state.SkipWithError("the season did not play through");
  }
  state.counters["season_ms"] = std::chrono::duration<double, std::milli>(seasons).count() /
                                static_cast<double>(state.iterations());
  state.counters["commits_per_week"] =
      static_cast<double>(commits) / static_cast<double>(std::max<std::int64_t>(1, weeksPlayed));
  state.counters["most_commits_in_a_week"] = static_cast<double>(mostCommits);
  weeks.report(state, "week");
}
BENCHMARK(BM_SeasonByTaps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace fs
