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

#include "bench/Support.h"
#include "driver/Driver.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "tests/TrainingWeek.h"

namespace fs {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The strongest five the draft's budget buys.
constexpr int kDraft[] = {51, 64, 96, 107, 108};

class Season {
 public:
  explicit Season(Driver& d) : d_(d) {}
  bool good() const { return good_; }

  void cmd(const std::string& line) {
    if (good_) good_ = d_.handle(line).value("ok", false);
  }
  bool exists(const std::string& path) { return d_.handle("get " + path).value("ok", false); }
  bool shown(const std::string& path) {
    const json a = d_.handle("get " + path);
    return a.value("ok", false) && a["node"].value("visible", false);
  }
  int week() { return d_.handle("career")["career"].value("dqz", 0); }
  bool matchWeek() {
    return d_.handle("get index/GAME/xlan")["node"].value("label", "") == "Match";
  }

  // From the start menu to the hub of week 1: the name, the five players, the
  // welcome notice and the layout.
  void found() {
    cmd("tap index/newa");
    cmd("wait 200");
    cmd("tap index/BEGIN/zdmc");
    cmd("type index/BEGIN/zdmc Nightfall");
    cmd("tick");
    cmd("press 确定");
    cmd("press Ok");
    cmd("press Ok");  // the draft's introduction builds the grid
    int page = 1;
    for (int id : kDraft) {
      for (; page < (id - 1) / 10 + 1; ++page) cmd("press Next");
      for (; page > (id - 1) / 10 + 1; --page) cmd("press Previous");
      cmd("tick 31");
      cmd(cat("tap index/BEGIN/CRD/card", (id - 1) % 10 + 1));
      cmd("press Buy");
      cmd("press Ok");
    }
    cmd("tick 3");
    cmd("tick");
    cmd("press Ok");  // the welcome notice
    cmd("wait 600");
    cmd("press Tactical layout");
    cmd("press Ok");
    for (int position = 1; position <= 5 && good_; ++position) {
      std::string card;
      for (int k = 1; k <= 5 && card.empty(); ++k) {
        if (shown(cat("index/GAME/BZMV/A", k))) card = cat("index/GAME/BZMV/A", k);
      }
      cmd("tick 31");
      cmd("tap " + card);
      cmd("press Ok");
    }
    cmd("press Close");
  }

  // A week that loses its card (tests/TrainingWeek.h).
  void train() {
    testing::TrainingWeek{[this](const std::string& line) { cmd(line); },
                          [this](const std::string& path) { return shown(path); }}
        .loseCard();
  }

  void play() {
    cmd("press Match");
    if (exists("index/GAME/nsc")) cmd("tap index/GAME/nsc");
    for (int q = 0; q < 3; ++q) cmd("tap index/GAME/BISHAI/DUIHUA/a1");
    cmd("press Close");
    cmd("tap index/GAME/BISHAI/TDZS/g1");
    for (int p = 0; p < 5; ++p) {
      cmd("tap index/GAME/BISHAI/GRZS/yx1");
      cmd("tap index/GAME/BISHAI/GRZS/g1");
    }
    cmd("wait 600");
    cmd("press Ok");
    cmd("press Start");
    cmd("press Result now");
    cmd("wait 2000");
    cmd("press Continue");
    cmd("tick");
    if (d_.game().ads.interstitialShown()) cmd("tap ads/interstitial/close");
    cmd("wait 1100");  // the results board's fans, and a close 1 s later
    if (exists("index/GAME/BLDZA")) cmd("tap index/GAME/BLDZA");
    for (int n = 0; n < 3 && shown("index/GAME/ggb"); ++n) cmd("tap index/GAME/ggb/box/a2");
  }

 private:
  Driver& d_;
  bool good_ = true;
};

void BM_SeasonByTaps(benchmark::State& state) {
  bench::Tail weeks;
  std::int64_t commits = 0, weeksPlayed = 0, mostCommits = 0;
  Clock::duration seasons{};
  for (auto _ : state) {
    state.PauseTiming();
    testing::TempDir dir;
    Driver d(dir.path, 7);
    Season s(d);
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
