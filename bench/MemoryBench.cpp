// The manager's memory over a long career: a career played by taps through
// the driver for ten seasons (the bench's argument) on the real store, beside
// the same career with `Career::keepsMemory` off (the comparison career, which
// writes none of the memory's keys), both in the same run and with the same
// seed. Every season it measures the store's size (the stored values' bytes)
// and the flush that saves a match's end, timed by a store in front of the
// game's. The messages waiting at a season's end are read, so the read ones
// are kept too.
//
// What it reports is an observation, never a test: per season the size and
// the match end's flush of both careers (printed as a table), and whether the
// cost per season grows: the bytes the last season added over those the
// second added, and the last season's match-end flush over the second's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/SeasonByTaps.h"
#include "driver/Driver.h"
#include "platform/store/Store.h"
#include "tests/TempDir.h"

namespace fs {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// The game's store with a clock on every flush: the time of each, kept until
// the bench takes them.
class TimingStore : public Store {
 public:
  explicit TimingStore(std::unique_ptr<Store> inner) : inner_(std::move(inner)) {}
  std::optional<json> readJson(const std::string& key) const override {
    return inner_->readJson(key);
  }
  void write(const std::string& key, const Value& value) override { inner_->write(key, value); }
  void remove(const std::string& key) override { inner_->remove(key); }
  bool flush(std::size_t minRoom) override {
    const auto start = Clock::now();
    const bool ok = inner_->flush(minRoom);
    flushes_.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    return ok;
  }
  std::vector<std::string> keys() const override { return inner_->keys(); }
  void dropStaged() override { inner_->dropStaged(); }
  void rest() override { inner_->rest(); }

  // The flushes since the last call, in microseconds, in order.
  std::vector<double> take() { return std::exchange(flushes_, {}); }
  // The bytes of every stored value in its plain JSON form.
  std::size_t bytes() const {
    std::size_t n = 0;
    for (const std::string& key : inner_->keys()) {
      if (auto v = inner_->readJson(key)) n += key.size() + v->dump().size();
    }
    return n;
  }

 private:
  std::unique_ptr<Store> inner_;
  std::vector<double> flushes_;
};

// What one season of one career cost.
struct SeasonCost {
  std::size_t storeBytes = 0;  // the store at the season's end
  double flushUs = 0;          // the match end's flush, mean over the season's matches
  double slowestFlushUs = 0;   // and the slowest of them
  int matches = 0;
};

// One career on a store of its own, played season after season.
class PlayedCareer {
 public:
  explicit PlayedCareer(bool keepsMemory)
      : drive_(dir_.path, 7,
               [this](std::unique_ptr<Store> inner) {
                 auto timed = std::make_unique<TimingStore>(std::move(inner));
                 store_ = timed.get();
                 return std::unique_ptr<Store>(std::move(timed));
               }),
        season_(drive_) {
    drive_.game().app.career.keepsMemory = keepsMemory;
    season_.found();
  }
  bool good() const { return good_ && season_.good(); }

  // The 52 weeks of one season, to the turnover, and its messages read.
  SeasonCost playSeason() {
    SeasonCost cost;
    double total = 0;
    for (int played = 0; played < 52 && season_.good(); ++played) {
      const int week = season_.week();
      if (season_.matchWeek()) {
        season_.startMatch();
        store_->take();
        season_.endMatch();
        // The flush of the match's end: the slowest of the few the end and
        // its result box make (the end's own holds everything it changed).
        const std::vector<double> flushes = store_->take();
        const double end = flushes.empty() ? 0 : *std::max_element(flushes.begin(), flushes.end());
        total += end;
        cost.slowestFlushUs = std::max(cost.slowestFlushUs, end);
        ++cost.matches;
        season_.afterMatch();
      } else {
        season_.train();
      }
      if (week == 52) break;
    }
    // The turnover's season review, shown on the hub when the memory keeps one.
    season_.cmd("wait 300");
    if (season_.shown("index/GAME/SRV")) season_.cmd("tap index/GAME/SRV/box/clo");
    readMessages();
    // The season played through: the turnover came and the next one begins.
    const json c = drive_.handle("career")["career"];
    if (c.value("dqz", 0) != 1 || c.value("season", 0) != ++seasons_) good_ = false;
    cost.flushUs = cost.matches > 0 ? total / cost.matches : 0;
    cost.storeBytes = store_->bytes();
    return cost;
  }

 private:
  // Every waiting message shown on the hub and tapped away.
  void readMessages() {
    if (!season_.shown("index/GAME/xiaoan")) return;
    season_.cmd("tap index/GAME/xiaoan");
    season_.cmd("wait 250");
    for (int guard = 0; guard < 200 && season_.shown("index/GAME/nxiao"); ++guard) {
      const bool last =
          drive_.handle("get index/GAME/nxiao/wz")["node"].value("text", "") == "no new messages";
      season_.cmd("tap index/GAME/nxiao");
      if (last) break;
      season_.cmd("wait 1100");
    }
  }

  testing::TempDir dir_;
  TimingStore* store_ = nullptr;
  Driver drive_;
  bench::Season season_;
  int seasons_ = 1;  // the season number the career is in
  bool good_ = true;
};

void BM_TenSeasonsWithAndWithoutMemory(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  std::vector<SeasonCost> kept, plain;
  for (auto _ : state) {
    PlayedCareer remembers(true), forgets(false);
    kept.clear();
    plain.clear();
    for (int s = 0; s < seasons && remembers.good() && forgets.good(); ++s) {
      kept.push_back(remembers.playSeason());
      plain.push_back(forgets.playSeason());
    }
    if (!remembers.good() || !forgets.good()) {
      return state.SkipWithError("a season did not play through");
    }
  }
  std::fprintf(stderr,
               "season  store with memory (KB, added)  without (KB)  "
               "match-end flush with (mean/max us)  without (mean/max us)\n");
  for (std::size_t s = 0; s < kept.size(); ++s) {
    const double added =
        s == 0 ? kept[s].storeBytes / 1024.0
               : (static_cast<double>(kept[s].storeBytes) - kept[s - 1].storeBytes) / 1024.0;
    std::fprintf(stderr, "%6zu  %10.1f %+8.1f  %12.1f  %16.0f / %-8.0f  %12.0f / %-8.0f\n", s + 1,
                 kept[s].storeBytes / 1024.0, added, plain[s].storeBytes / 1024.0, kept[s].flushUs,
                 kept[s].slowestFlushUs, plain[s].flushUs, plain[s].slowestFlushUs);
  }
  if (kept.size() >= 3) {
    // The second season against the last: the first holds the career's founding.
    const std::size_t last = kept.size() - 1;
    auto addedIn = [&](std::size_t s) {
      return static_cast<double>(kept[s].storeBytes) - static_cast<double>(kept[s - 1].storeBytes);
    };
    state.counters["store_kb_last"] = kept[last].storeBytes / 1024.0;
    state.counters["store_kb_last_without"] = plain[last].storeBytes / 1024.0;
    state.counters["added_last_over_second"] = addedIn(1) != 0 ? addedIn(last) / addedIn(1) : 0;
    state.counters["flush_last_over_second"] =
        kept[1].flushUs > 0 ? kept[last].flushUs / kept[1].flushUs : 0;
    state.counters["flush_with_over_without"] =
        plain[last].flushUs > 0 ? kept[last].flushUs / plain[last].flushUs : 0;
  }
}
BENCHMARK(BM_TenSeasonsWithAndWithoutMemory)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace fs
