// One frame tick of the season hub in week 40 on a real store on disk. From
// week 38 the hub writes the sixteen point counters and the group rank and
// flushes on every tick; once the values are stored the store finds nothing
// changed and the tick costs no disk write. Measured against the same hub on
// a store that commits on every flush (as a store without the unchanged-value
// rule would), alternating in one run, so the ratio is taken on the same disk
// at the same moment.
//
// The stores live in a temporary folder ($TMPDIR or /tmp); put TMPDIR on the
// disk the game saves to for figures that mean something.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Support.h"
#include "driver/HeadlessPlatform.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/Player.h"
#include "screens/career/Game.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

using testing::TempDir;

// A store that forwards to a store on disk but stages one changing value
// before every flush, so every flush commits a transaction.
class CommitEveryFlush : public Store {
 public:
  explicit CommitEveryFlush(std::unique_ptr<SqliteStore> disk) : disk_(std::move(disk)) {}
  std::optional<nlohmann::json> readJson(const std::string& key) const override {
    return disk_->readJson(key);
  }
  void write(const std::string& key, const Value& value) override { disk_->write(key, value); }
  void remove(const std::string& key) override { disk_->remove(key); }
  bool flush(std::size_t minRoom) override {
    disk_->write("benchflushes", ++flushes_);
    return disk_->flush(minRoom);
  }
  std::vector<std::string> keys() const override { return disk_->keys(); }
  void dropStaged() override { disk_->dropStaged(); }
  void rest() override { disk_->rest(); }
  SqliteStore& disk() { return *disk_; }

 private:
  std::unique_ptr<SqliteStore> disk_;
  std::int32_t flushes_ = 0;
};

// A career in week 40, after the group, with a whole squad.
void saveCareer(Store& s) {
  std::vector<Player> squad(5);
  for (int i = 0; i < 5; ++i) {
    squad[static_cast<std::size_t>(i)].IDa = i + 1;
    squad[static_cast<std::size_t>(i)].namea = cat("Player", i + 1);
  }
  s.write("heroarr", toJson(squad));
  s.write("gamedyc", std::int32_t{1});
  s.write("zdmc", std::string("Red Foxes"));
  s.write("dqz", std::int32_t{40});
  s.write("sj", std::int32_t{3});
  s.write("jhspm", std::int32_t{5});
  s.write("tidsarr", std::vector<std::string>{"Rival", "Other"});
  s.write("xxArr", std::vector<std::string>(5, "A new player joined the team."));
  for (int k = 1; k <= 16; ++k) s.write(cat("zdjf", k), static_cast<double>(k));
  s.flush(5000);
}

// A game on the store with the hub open by Continue, past its first ticks.
std::unique_ptr<Game> hubGame(HeadlessPlatform& platform, OpenedStore opened) {
  saveCareer(*opened.store);
  auto game = std::make_unique<Game>(platform, std::move(opened), 1);
  game->rt.runFrames(1);
  const rt::Node* dq = game->rt.root().find("index/dq");
  if (dq == nullptr) return nullptr;
  const rt::Rect b = dq->stageBounds();
  game->rt.tap(b.x + b.w / 2, b.y + b.h / 2);
  game->rt.runFrames(60);  // the hub opens, the squad panel follows, the counters are stored
  if (game->rt.root().find("index/GAME") == nullptr) return nullptr;
  return game;
}

void BM_HubTickWeek40(benchmark::State& state) {
  TempDir dir;
  HeadlessPlatform platform;
  auto game = hubGame(platform, openSaveStore(dir.path));
  if (!game) return state.SkipWithError("the hub did not open");
  auto* disk = dynamic_cast<SqliteStore*>(game->store.get());
  if (disk == nullptr) return state.SkipWithError("the store is not on disk");
  const auto commits = disk->commits();
  const auto rows = disk->rowsWritten();
  for (auto _ : state) game->rt.runFrames(1);
  const double n = static_cast<double>(state.iterations());
  state.counters["commits_per_tick"] = static_cast<double>(disk->commits() - commits) / n;
  state.counters["rows_per_tick"] = static_cast<double>(disk->rowsWritten() - rows) / n;
}
BENCHMARK(BM_HubTickWeek40)->Unit(benchmark::kMicrosecond);

// Both hubs in one run, tick for tick. The benchmark's time is the two together.
void BM_HubTickWeek40CommitEveryFlushVsOurs(benchmark::State& state) {
  TempDir oursDir, naiveDir;
  HeadlessPlatform oursPlatform, naivePlatform;
  auto ours = hubGame(oursPlatform, openSaveStore(oursDir.path));
  auto disk = std::make_unique<SqliteStore>();
  if (disk->open(naiveDir.path) != OpenResult::Opened)
    return state.SkipWithError("store did not open");
  OpenedStore naiveStore;
  naiveStore.store = std::make_unique<CommitEveryFlush>(std::move(disk));
  auto naive = hubGame(naivePlatform, std::move(naiveStore));
  if (!ours || !naive) return state.SkipWithError("the hub did not open");
  auto* oursDisk = dynamic_cast<SqliteStore*>(ours->store.get());
  auto* naiveDisk = dynamic_cast<CommitEveryFlush*>(naive->store.get());
  if (oursDisk == nullptr || naiveDisk == nullptr) return state.SkipWithError("wrong store");
  const auto oursCommits = oursDisk->commits();
  const auto naiveCommits = naiveDisk->disk().commits();

  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, naiveTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    naive->rt.runFrames(1);
    const auto t1 = Clock::now();
    ours->rt.runFrames(1);
    const auto t2 = Clock::now();
    naiveTime += t1 - t0;
    oursTime += t2 - t1;
  }
  bench::reportRatio(state, oursTime, naiveTime);
  const double n = static_cast<double>(state.iterations());
  state.counters["ours_commits_per_tick"] =
      static_cast<double>(oursDisk->commits() - oursCommits) / n;
  state.counters["naive_commits_per_tick"] =
      static_cast<double>(naiveDisk->disk().commits() - naiveCommits) / n;
}
BENCHMARK(BM_HubTickWeek40CommitEveryFlushVsOurs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fs
