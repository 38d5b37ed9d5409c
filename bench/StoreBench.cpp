// The flush the hub makes on every frame tick from week 38 on: the sixteen
// point counters and the group rank, seventeen keys. Measured changed and
// unchanged, and against the store written the naive way (a transaction per
// key, rollback journal, full sync) in the same run.
//
// The store lives in a temporary folder ($TMPDIR or /tmp); put TMPDIR on the
// disk the game saves to for figures that mean something.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Support.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

using bench::TempFolder;

const std::vector<std::string>& counterKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int i = 1; i <= 16; ++i) k.push_back(cat("zdjf", i));
    return k;
  }();
  return keys;
}

// The frame tick's seventeen writes; `round` makes every value differ from the last round's.
void writeTick(Store& s, int round) {
  const auto& keys = counterKeys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    s.write(keys[i], round * 3.0 + static_cast<double>(i));
  s.write("jhspm", round % 10 + 1);
}

// A store holding a career of the usual size besides the seventeen keys.
bool openFilled(SqliteStore& s, const sfs::path& folder) {
  if (s.open(folder) != OpenResult::Opened) return false;
  std::vector<std::int32_t> pool;
  for (int i = 1; i <= 249; ++i) pool.push_back(i);
  s.write("zdArr", pool);
  s.write("zdmc", std::string("Red Foxes"));
  s.write("xxArr", std::vector<std::string>(5, "A new player joined the team."));
  writeTick(s, 0);
  return s.flush(5000);
}

void BM_FlushUnchanged17(benchmark::State& state) {
  TempFolder dir;
  SqliteStore s;
  if (!openFilled(s, dir.path())) return state.SkipWithError("store did not open");
  const auto before = s.commits();
  for (auto _ : state) {
    writeTick(s, 0);
    benchmark::DoNotOptimize(s.flush(5000));
  }
  if (s.commits() != before) state.SkipWithError("an unchanged flush committed");
}
BENCHMARK(BM_FlushUnchanged17);

void BM_FlushChanged17(benchmark::State& state) {
  TempFolder dir;
  SqliteStore s;
  if (!openFilled(s, dir.path())) return state.SkipWithError("store did not open");
  int round = 0;
  for (auto _ : state) {
    writeTick(s, ++round);
    if (!s.flush(5000)) return state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_FlushChanged17);

// Both ways in one run, alternating, so the ratio is taken on the same disk at
// the same moment. The benchmark's time is the two together.
void BM_FlushChanged17NaiveVsOurs(benchmark::State& state) {
  TempFolder oursDir;
  TempFolder naiveDir;
  SqliteStore ours;
  SqliteStore naive(StoreMode::Naive);
  if (!openFilled(ours, oursDir.path()) || !openFilled(naive, naiveDir.path()))
    return state.SkipWithError("store did not open");
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{};
  Clock::duration naiveTime{};
  int round = 0;
  for (auto _ : state) {
    ++round;
    const auto t0 = Clock::now();
    writeTick(naive, round);
    const bool naiveOk = naive.flush(5000);
    const auto t1 = Clock::now();
    writeTick(ours, round);
    const bool oursOk = ours.flush(5000);
    const auto t2 = Clock::now();
    if (!naiveOk || !oursOk) return state.SkipWithError("flush failed");
    naiveTime += t1 - t0;
    oursTime += t2 - t1;
  }
  bench::reportRatio(state, oursTime, naiveTime);
}
BENCHMARK(BM_FlushChanged17NaiveVsOurs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fs
