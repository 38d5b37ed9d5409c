// Plays card grade upgrades by taps on the store in the folder given on the
// command line and stops the game dead at one chosen change of the store: the
// real game through the driver, with a store in front of the game's own that
// counts every write, removal and flush and kills its own process just before
// the one numbered STOP (1 is the first). STOP 0 never stops.
//
// A store without a squad first gets the career a draft leaves, with 100 in
// transfer funds: five database players at "Copper". The game then upgrades
// the card of every squad player once, Copper->Silver, each attempt paid as
// it starts.
//
// Writes 'r' to standard output before it opens the store, so the test knows
// it started. Exits 0 once every upgrade is done without a stop, 2 when the
// store does not open and 4 when an upgrade does not go as it should.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/PlayerDatabase.h"

namespace {

constexpr std::int32_t kStartIds[] = {3, 8, 13, 18, 23};
constexpr const char* kTeam = "Crash Owls";

bool signal(char c) { return ::write(STDOUT_FILENO, &c, 1) == 1; }

// The game's store, with a count of its changes and a stop at one of them.
class StoppingStore : public fs::Store {
 public:
  StoppingStore(std::unique_ptr<fs::Store> inner, long stopAt)
      : inner_(std::move(inner)), stopAt_(stopAt) {}
  std::optional<nlohmann::json> readJson(const std::string& key) const override {
    return inner_->readJson(key);
  }
  void write(const std::string& key, const fs::Value& value) override {
    step();
    inner_->write(key, value);
  }
  void remove(const std::string& key) override {
    step();
    inner_->remove(key);
  }
  bool flush(std::size_t minRoom) override {
    step();
    return inner_->flush(minRoom);
  }
  std::vector<std::string> keys() const override { return inner_->keys(); }
  void dropStaged() override { inner_->dropStaged(); }
  void rest() override { inner_->rest(); }

 private:
  // The game dies here as if the device lost power: whatever was staged and
  // not flushed is gone.
  void step() {
    if (++calls_ == stopAt_) ::kill(::getpid(), SIGKILL);
  }
  std::unique_ptr<fs::Store> inner_;
  long stopAt_;
  long calls_ = 0;
};

// The career the founding draft would leave, written in one flush.
bool startCareer(const std::string& dir) {
  fs::SqliteStore store;
  if (store.open(dir) != fs::OpenResult::Opened) return false;
  if (store.has("heroarr")) return true;
  std::vector<fs::Player> squad;
  for (std::int32_t id : kStartIds) {
    fs::Player p;
    fs::FUZHI(p, id);
    p.zd = kTeam;
    squad.push_back(p);
  }
  store.write("heroarr", fs::toJson(squad));
  store.write("herodjArr", std::vector<std::string>(5, "Copper"));
  store.write("zhiji", 100.0);
  store.write("zdmc", std::string(kTeam));
  store.write("gamedyc", 1);
  return store.flush(5000);
}

bool ok(fs::Driver& d, const std::string& line) { return d.handle(line).value("ok", false); }

int play(const std::string& dir, long stopAt) {
  if (!signal('r')) return 1;
  if (!startCareer(dir)) return 2;
  fs::Driver drive(dir, 11, [stopAt](std::unique_ptr<fs::Store> inner) {
    return std::make_unique<StoppingStore>(std::move(inner), stopAt);
  });
  if (drive.game().app.storeStatus != fs::StoreStatus::Opened) return 2;
  if (!ok(drive, "tap index/dq") || !ok(drive, "wait 200")) return 4;
  if (!ok(drive, "press Transfer market") || !ok(drive, "wait 250") ||
      !ok(drive, "press Upgrade card")) {
    return 4;
  }
  const fs::Career& c = drive.game().app.career;
  for (int k = 1; k <= 5; ++k) {
    if (!ok(drive, "tick 31") || !ok(drive, fs::cat("tap index/GAME/ZHUI/A", k)) ||
        !ok(drive, "tap index/GAME/ZHUI/XUANS/upgrade") || !ok(drive, "press Ok") ||
        !ok(drive, "wait 2000") || !ok(drive, "press Done") || !ok(drive, "press Close")) {
      return 4;
    }
    if (c.herodjArr.at(static_cast<std::size_t>(k - 1)) != "Silver") return 4;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: upgrade_crash_child DIR STOP\n");
    return 1;
  }
  try {
    return play(argv[1], std::strtol(argv[2], nullptr, 10));
  } catch (...) {
    return 4;
  }
}
