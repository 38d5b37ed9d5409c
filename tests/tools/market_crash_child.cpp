// Plays transfer-market exchanges by taps, one after another, on the store in
// the folder given on the command line, until it is killed: the real game
// through the driver, selling a squad player and buying another each time.
//
// A store without a squad first gets the career a draft leaves: five database
// players, their legends in the league pool, 25 and 5 in money.
//
// Writes one byte to standard output before it opens the store ('r'), once the
// game runs on it ('o'), after each "Yew" ('s': a player is sold and not yet
// replaced) and after each "Buy" ('b'), so the test can time its kill and tell
// where it landed. Exits 2 when the store does not open and 4 when an exchange
// does not go as it should.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/PlayerDatabase.h"
#include "rules/squad/Market.h"

namespace {

constexpr std::int32_t kStartIds[] = {3, 8, 13, 18, 23};
constexpr const char* kTeam = "Crash Owls";

bool signal(char c) { return ::write(STDOUT_FILENO, &c, 1) == 1; }

// The career the founding draft would leave, written in one flush.
bool startCareer(const std::string& dir) {
  fs::SqliteStore store;
  if (store.open(dir) != fs::OpenResult::Opened) return false;
  if (store.has("heroarr")) return true;
  std::vector<fs::Player> squad;
  std::vector<std::int32_t> pool(fs::kPoolSize);
  for (int s = 0; s < fs::kPoolSize; ++s) pool[static_cast<std::size_t>(s)] = s + 1;
  for (int k = 0; k < 5; ++k) {
    fs::Player p;
    fs::FUZHI(p, kStartIds[k]);
    p.zd = kTeam;
    squad.push_back(p);
    pool[static_cast<std::size_t>(kStartIds[k] - 1)] = 151 + k;
  }
  store.write("heroarr", fs::toJson(squad));
  store.write("herodjArr", std::vector<std::string>(5, "Copper"));
  store.write("zdArr", pool);
  store.write("zhiji", 25.0);
  store.write("gongzi", 5.0);
  store.write("zdmc", std::string(kTeam));
  store.write("gamedyc", 1);
  return store.flush(5000);
}

bool ok(fs::Driver& d, const std::string& line) { return d.handle(line).value("ok", false); }

// The first player from `from` on (in buy list order) who is not in the squad
// and whom the money pays for; the sold player himself always is.
std::int32_t pick(const fs::Career& c, std::int32_t from) {
  const auto list = fs::market::buyList();
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::int32_t id = list[(static_cast<std::size_t>(from) + k) % list.size()];
    fs::Player p;
    fs::FUZHI(p, id);
    if (!fs::market::inSquad(c, id) && !fs::market::shortfall(c, p).any()) return id;
  }
  return 0;
}

bool exchange(fs::Driver& d, int round) {
  const fs::Career& c = d.game().app.career;
  if (!ok(d, "press Transfer market") || !ok(d, "wait 250") || !ok(d, "press new players")) {
    return false;
  }
  if (!ok(d, fs::cat("tap index/GAME/ZHUI/A", round % 5 + 1)) || !ok(d, "press Sell out") ||
      !ok(d, "press Yew")) {
    return false;
  }
  if (c.heroArr.size() != 4 || !signal('s')) return false;
  if (!ok(d, "press Yes")) return false;
  const std::int32_t id = pick(c, (round * 37) % 120);
  if (id == 0) return false;
  for (int page = 0; page < (id - 1) / 10; ++page) {
    if (!ok(d, "press Right")) return false;
  }
  if (!ok(d, "tick 31") || !ok(d, fs::cat("tap index/GAME/ZHUI/card", (id - 1) % 10 + 1)) ||
      !ok(d, "press Buy")) {
    return false;
  }
  if (c.heroArr.size() != 5 || !signal('b')) return false;
  return ok(d, "press Ok") && ok(d, "tick");
}

}  // namespace

int play(const std::string& dir) {
  if (!signal('r')) return 1;
  if (!startCareer(dir)) return 2;
  fs::Driver drive(dir, 11);
  if (drive.game().app.storeStatus != fs::StoreStatus::Opened) return 2;
  if (!signal('o')) return 1;
  if (!ok(drive, "tap index/dq") || !ok(drive, "wait 200")) return 4;
  if (drive.game().app.career.heroArr.size() != 5) return 4;
  for (int round = 0;; ++round) {
    if (!exchange(drive, round)) return 4;
  }
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: market_crash_child DIR\n");
    return 1;
  }
  try {
    return play(argv[1]);
  } catch (...) {
    return 4;
  }
}
