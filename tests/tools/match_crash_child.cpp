// Plays the match of week 18 by taps on the store in the folder given on the
// command line, from the hub to the qualifier close's notice, and stops the
// game dead at one chosen change of the store (tests/tools/StoppingStore.h):
// STOP 1 is the first write, removal or flush; STOP 0 never stops.
//
// A store without a squad first gets a career in week 18 of its qualifier:
// five database players placed in slot order, eight points for the team and
// four for every other.
//
// Writes 'r' to standard output before it opens the store. Exits 0 once the
// week is played and shown without a stop, 2 when the store does not open and
// 4 when a tap finds nothing to tap.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "StoppingStore.h"
#include "driver/Driver.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/PlayerDatabase.h"

namespace {

constexpr std::int32_t kSquadIds[] = {3, 8, 13, 18, 23};

bool signal(char c) { return ::write(STDOUT_FILENO, &c, 1) == 1; }

bool startCareer(const std::string& dir) {
  fs::SqliteStore store;
  if (store.open(dir) != fs::OpenResult::Opened) return false;
  if (store.has("heroarr")) return true;
  std::vector<fs::Player> squad;
  std::vector<std::string> layout;
  for (std::int32_t id : kSquadIds) {
    fs::Player p;
    fs::FUZHI(p, id);
    p.zd = "Crash Owls";
    layout.push_back(p.namea);
    squad.push_back(p);
  }
  store.write("heroarr", fs::toJson(squad));
  store.write("herodjArr", std::vector<std::string>(5, "Copper"));
  store.write("zrArr", layout);
  store.write("zdmc", std::string("Crash Owls"));
  store.write("gamedyc", 1);
  store.write("dqz", 18);
  store.write("zhiji", 30.0);
  for (int k = 1; k <= 10; ++k) store.write(fs::cat("zdjf", k), k == 10 ? 8.0 : 4.0);
  return store.flush(5000);
}

int play(const std::string& dir, long stopAt) {
  if (!signal('r')) return 1;
  if (!startCareer(dir)) return 2;
  fs::Driver drive(dir, 11, [stopAt](std::unique_ptr<fs::Store> inner) {
    return std::make_unique<fs::testing::StoppingStore>(std::move(inner), stopAt);
  });
  if (drive.game().app.storeStatus != fs::StoreStatus::Opened) return 2;
  auto ok = [&drive](const std::string& line) { return drive.handle(line).value("ok", false); };
  auto shown = [&drive](const std::string& path) {
    const nlohmann::json a = drive.handle("get " + path);
    return a.value("ok", false) && a["node"]["visible"].get<bool>();
  };
  const std::string match = "index/GAME/BISHAI/";
  if (!ok("tap index/dq") || !ok("wait 600") || !ok("press Match")) return 4;
  if (shown("index/GAME/nsc") && !ok("tap index/GAME/nsc")) return 4;
  for (int q = 0; q < 3; ++q) {
    if (!ok("tap " + match + "DUIHUA/a1")) return 4;
  }
  if (!ok("press Close") || !ok("tap " + match + "TDZS/g1")) return 4;
  for (int p = 0; p < 5; ++p) {
    if (!ok("tap " + match + "GRZS/yx1") || !ok("tap " + match + "GRZS/g1")) return 4;
  }
  if (!ok("wait 600") || !ok("press Ok") || !ok("press Start")) return 4;
  for (int i = 0; i < 800 && !drive.handle("match")["match"]["ended"].get<bool>(); ++i) {
    if (!ok("wait 500")) return 4;
  }
  if (!ok("wait 2000") || !ok("press Continue") || !ok("tick")) return 4;
  if (shown("ads/interstitial") && !ok("tap ads/interstitial/close")) return 4;
  if (!ok("tick") || !ok("wait 1100") || !ok("tap index/GAME/BLDZA")) return 4;
  if (!ok("tap index/GAME/ggb/box/a2") || !ok("tick")) return 4;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: match_crash_child DIR STOP\n");
    return 1;
  }
  try {
    return play(argv[1], std::strtol(argv[2], nullptr, 10));
  } catch (...) {
    return 4;
  }
}
