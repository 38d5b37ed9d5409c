// One whole transfer-market exchange on a real store on disk: a squad player
// sold and a database player bought in his place, with the purchase's store
// writes (squad, grades, funds, wages, league pool) in one flush. Measured
// against the same exchange on a second career whose store commits every key
// on its own, as writing the exchange key by key would, alternating in one
// run, so the ratio is taken on the same disk at the same moment.
//
// The stores live in a temporary folder ($TMPDIR or /tmp); put TMPDIR on the
// disk the game saves to for figures that mean something.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/Support.h"
#include "platform/store/SqliteStore.h"
#include "rules/career/Career.h"
#include "rules/players/PlayerDatabase.h"
#include "rules/squad/Market.h"

namespace fs {
namespace {

using testing::TempDir;

// A store on disk that commits every write and removal at once, each in a
// transaction of its own.
class CommitEachKey : public Store {
 public:
  explicit CommitEachKey(SqliteStore& disk) : disk_(disk) {}
  std::optional<nlohmann::json> readJson(const std::string& key) const override {
    return disk_.readJson(key);
  }
  void write(const std::string& key, const Value& value) override {
    disk_.write(key, value);
    disk_.flush(kMinRoom);
  }
  void remove(const std::string& key) override {
    disk_.remove(key);
    disk_.flush(kMinRoom);
  }
  bool flush(std::size_t minRoom) override { return disk_.flush(minRoom); }
  std::vector<std::string> keys() const override { return disk_.keys(); }
  void dropStaged() override { disk_.dropStaged(); }

 private:
  SqliteStore& disk_;
};

// The career a founding draft leaves, stored.
void foundCareer(Career& c) {
  c.ZDMC = "Red Foxes";
  c.zdArr.resize(kPoolSize);
  for (int s = 0; s < kPoolSize; ++s) c.zdArr[static_cast<std::size_t>(s)] = s + 1;
  const std::int32_t ids[] = {3, 8, 13, 18, 23};
  for (int k = 0; k < 5; ++k) {
    Player p;
    FUZHI(p, ids[k]);
    p.zd = c.ZDMC;
    c.heroArr.push_back(p);
    c.zdArr[static_cast<std::size_t>(ids[k] - 1)] = 151 + k;
  }
  c.herodjArr.assign(5, kCopper);
  save(c,
       {Field::ZDMC, Field::heroArr, Field::herodjArr, Field::zhiji, Field::gongzi, Field::zdArr});
}

using Clock = std::chrono::steady_clock;

// The player the manager picks after the sale of exchange number `round`: the
// first one the money pays for from a place that moves with the round.
Player pick(const Career& c, int round) {
  static const auto list = market::buyList();
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::int32_t id = list[(static_cast<std::size_t>(round) * 37 + k) % list.size()];
    Player p;
    FUZHI(p, id);
    if (!market::inSquad(c, id) && !market::shortfall(c, p).any()) return p;
  }
  return {};
}

// Exchange number `round`: the player of slot round % 5 sold and the pick
// bought. Adds the time of the sale and the purchase, not of the picking.
bool exchange(Career& c, int round, Clock::duration& spent) {
  const auto t0 = Clock::now();
  const auto sale = market::sell(c, round % 5);
  const auto t1 = Clock::now();
  if (!sale) return false;
  const Player chosen = pick(c, round);
  const auto t2 = Clock::now();
  Changes changed;
  const bool bought = market::buy(c, *sale, chosen, changed).outcome == market::Buy::Bought;
  save(c, changed);
  spent += (t1 - t0) + (Clock::now() - t2);
  return bought;
}

void BM_ExchangeOneFlushVsKeyByKey(benchmark::State& state) {
  TempDir oursDir, naiveDir;
  SqliteStore oursDisk, naiveDisk;
  if (oursDisk.open(oursDir.path) != OpenResult::Opened ||
      naiveDisk.open(naiveDir.path) != OpenResult::Opened) {
    return state.SkipWithError("store did not open");
  }
  CommitEachKey naiveStore(naiveDisk);
  Career ours(oursDisk), naive(naiveStore);
  foundCareer(ours);
  foundCareer(naive);
  const auto oursCommits = oursDisk.commits();
  const auto naiveCommits = naiveDisk.commits();

  Clock::duration oursTime{}, naiveTime{};
  int round = 0;
  for (auto _ : state) {
    if (!exchange(naive, round, naiveTime) || !exchange(ours, round, oursTime)) {
      return state.SkipWithError("an exchange did not go through");
    }
    ++round;
  }
  if (ours.heroArr != naive.heroArr || ours.zdArr != naive.zdArr) {
    return state.SkipWithError("the two careers went different ways");
  }
  bench::reportRatio(state, oursTime, naiveTime);
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_commits"] = static_cast<double>(oursDisk.commits() - oursCommits) / n;
  state.counters["naive_commits"] = static_cast<double>(naiveDisk.commits() - naiveCommits) / n;
}
BENCHMARK(BM_ExchangeOneFlushVsKeyByKey)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fs
