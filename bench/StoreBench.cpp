// The flush the hub makes on every frame tick from week 38 on: the sixteen
// point counters and the group rank, seventeen keys. Measured changed and
// unchanged, with the tail of the changed flush (p50, p99, max), and against
// baselines in the same run: the store written the naive way (a transaction
// per key, rollback journal, full sync), the whole career kept as one JSON
// save file that is rewritten and synced on every flush, and the store with
// its checkpoint run inside the flush that asks for it (earlier makes) rather
// than at the game's next rest, over 20,000 flushes: the slowest flush.
//
// The store lives in a temporary folder ($TMPDIR or /tmp); put TMPDIR on the
// disk the game saves to for figures that mean something.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Support.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/Player.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

using testing::TempDir;
using Clock = std::chrono::steady_clock;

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

// A career of the usual size besides the seventeen keys: a squad, the player
// pool, messages and the team name.
void writeCareer(Store& s) {
  std::vector<std::int32_t> pool;
  for (int i = 1; i <= 249; ++i) pool.push_back(i);
  s.write("zdArr", pool);
  std::vector<Player> squad(5);
  for (int i = 0; i < 5; ++i) {
    squad[static_cast<std::size_t>(i)].IDa = i + 1;
    squad[static_cast<std::size_t>(i)].namea = cat("Player", i + 1);
  }
  s.write("heroarr", toJson(squad));
  s.write("zdmc", std::string("Red Foxes"));
  s.write("xxArr", std::vector<std::string>(5, "A new player joined the team."));
  writeTick(s, 0);
}

bool openFilled(SqliteStore& s, const sfs::path& folder) {
  if (s.open(folder) != OpenResult::Opened) return false;
  writeCareer(s);
  return s.flush(5000);
}

// The plain way to keep a career: every key in one JSON save file, rewritten
// whole and synced to the disk on every flush, so that a flush that returned
// is on the disk.
class JsonSaveFile : public Store {
 public:
  explicit JsonSaveFile(sfs::path file) : file_(std::move(file)) {}
  std::optional<nlohmann::json> readJson(const std::string& key) const override {
    auto it = career_.find(key);
    if (it == career_.end()) return std::nullopt;
    return *it;
  }
  void write(const std::string& key, const Value& value) override {
    career_[key] = valueToJson(value);
  }
  void remove(const std::string& key) override { career_.erase(key); }
  bool flush(std::size_t /*minRoom*/) override {
    const std::string text = career_.dump();
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
  }
  // Back to what the file holds.
  void dropStaged() override {
    std::ifstream in(file_);
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    career_ = saved.is_object() ? std::move(saved) : nlohmann::json::object();
  }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (const auto& [key, value] : career_.items()) out.push_back(key);
    return out;
  }

 private:
  sfs::path file_;
  nlohmann::json career_ = nlohmann::json::object();
};

void BM_FlushUnchanged17(benchmark::State& state) {
  TempDir dir;
  SqliteStore s;
  if (!openFilled(s, dir.path)) return state.SkipWithError("store did not open");
  const auto before = s.commits();
  for (auto _ : state) {
    writeTick(s, 0);
    benchmark::DoNotOptimize(s.flush(5000));
  }
  if (s.commits() != before) state.SkipWithError("an unchanged flush committed");
}
BENCHMARK(BM_FlushUnchanged17);

// Every flush timed on its own, for the tail; the log's size at the end shows
// that the checkpoints keep it small however long the run.
void BM_FlushChanged17(benchmark::State& state) {
  TempDir dir;
  SqliteStore s;
  if (!openFilled(s, dir.path)) return state.SkipWithError("store did not open");
  bench::Tail tail;
  bench::Tail rests;
  int round = 0;
  for (auto _ : state) {
    writeTick(s, ++round);
    const auto t0 = Clock::now();
    const bool ok = s.flush(5000);
    const auto t1 = Clock::now();
    s.rest();  // the frame is shown: the checkpoint's moment
    rests.add(Clock::now() - t1);
    tail.add(t1 - t0);
    if (!ok) return state.SkipWithError("flush failed");
  }
  tail.report(state, "flush");
  rests.report(state, "rest");
  std::error_code ec;
  const auto wal = sfs::file_size(s.filePath().string() + "-wal", ec);
  state.counters["wal_kb"] = ec ? 0.0 : static_cast<double>(wal) / 1024;
  state.counters["checkpoints"] = static_cast<double>(s.checkpoints());
}
BENCHMARK(BM_FlushChanged17)->Unit(benchmark::kMicrosecond);

// Ours against a baseline, alternating flush for flush, so the ratio is taken
// on the same disk at the same moment. The benchmark's time is the two together.
void compareWith(benchmark::State& state, Store& baseline, const std::string& name) {
  TempDir oursDir;
  SqliteStore ours;
  if (!openFilled(ours, oursDir.path)) return state.SkipWithError("store did not open");
  bench::Tail oursTail;
  bench::Tail baselineTail;
  Clock::duration oursTime{};
  Clock::duration baselineTime{};
  int round = 0;
  for (auto _ : state) {
    ++round;
    const auto t0 = Clock::now();
    writeTick(baseline, round);
    const bool baselineOk = baseline.flush(5000);
    const auto t1 = Clock::now();
    writeTick(ours, round);
    const bool oursOk = ours.flush(5000);
    const auto t2 = Clock::now();
    ours.rest();  // after the frame, untimed: the flush is what a frame waits for
    if (!baselineOk || !oursOk) return state.SkipWithError("flush failed");
    baselineTime += t1 - t0;
    oursTime += t2 - t1;
    baselineTail.add(t1 - t0);
    oursTail.add(t2 - t1);
  }
  bench::reportRatio(state, oursTime, baselineTime, name);
  oursTail.report(state, "ours");
  baselineTail.report(state, name);
}

void BM_FlushChanged17NaiveVsOurs(benchmark::State& state) {
  TempDir naiveDir;
  SqliteStore naive(StoreMode::Naive);
  if (!openFilled(naive, naiveDir.path)) return state.SkipWithError("store did not open");
  compareWith(state, naive, "naive");
}
BENCHMARK(BM_FlushChanged17NaiveVsOurs)->Unit(benchmark::kMicrosecond);

void BM_FlushChanged17JsonFileVsOurs(benchmark::State& state) {
  TempDir jsonDir;
  JsonSaveFile json(sfs::path(jsonDir.path) / "zanbrel.json");
  writeCareer(json);
  if (!json.flush(5000)) return state.SkipWithError("the JSON file could not be written");
  compareWith(state, json, "json_file");
}
BENCHMARK(BM_FlushChanged17JsonFileVsOurs)->Unit(benchmark::kMicrosecond);

// 20,000 changed flushes on each of two stores, alternating: the checkpoint
// at the rest after the flush (the game) against inside the flush (earlier
// makes). What counts is the slowest flush of each; the rests are timed
// apart, since they fall after the frame.
void BM_FlushChanged17SlowestAtRestVsInFlush(benchmark::State& state) {
  TempDir restDir, inFlushDir;
  SqliteStore atRest, inFlush;
  inFlush.setCheckpoints(Checkpoints::InFlush);
  if (!openFilled(atRest, restDir.path) || !openFilled(inFlush, inFlushDir.path))
    return state.SkipWithError("store did not open");
  bench::Tail restTail, inFlushTail, rests;
  Clock::duration restTime{}, inFlushTime{};
  int restOver4ms = 0, inFlushOver4ms = 0;  // flushes that stalled a frame tick past 4 ms
  constexpr auto k4ms = std::chrono::milliseconds(4);
  int round = 0;
  for (auto _ : state) {
    ++round;
    writeTick(inFlush, round);
    const auto t0 = Clock::now();
    const bool inFlushOk = inFlush.flush(5000);
    const auto t1 = Clock::now();
    writeTick(atRest, round);
    const auto t2 = Clock::now();
    const bool atRestOk = atRest.flush(5000);
    const auto t3 = Clock::now();
    atRest.rest();
    rests.add(Clock::now() - t3);
    if (!inFlushOk || !atRestOk) return state.SkipWithError("flush failed");
    inFlushTime += t1 - t0;
    restTime += t3 - t2;
    inFlushTail.add(t1 - t0);
    restTail.add(t3 - t2);
    inFlushOver4ms += t1 - t0 > k4ms ? 1 : 0;
    restOver4ms += t3 - t2 > k4ms ? 1 : 0;
  }
  bench::reportRatio(state, restTime, inFlushTime, "in_flush");
  restTail.report(state, "ours");
  inFlushTail.report(state, "in_flush");
  rests.report(state, "rest");
  state.counters["ours_over_4ms"] = restOver4ms;
  state.counters["in_flush_over_4ms"] = inFlushOver4ms;
  state.counters["checkpoints"] = static_cast<double>(atRest.checkpoints());
  state.counters["in_flush_checkpoints"] = static_cast<double>(inFlush.checkpoints());
  std::error_code ec;
  const auto wal = sfs::file_size(atRest.filePath().string() + "-wal", ec);
  state.counters["wal_kb"] = ec ? 0.0 : static_cast<double>(wal) / 1024;
}
BENCHMARK(BM_FlushChanged17SlowestAtRestVsInFlush)
    ->Iterations(20000)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fs
