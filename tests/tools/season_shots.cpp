// Plays the season's boards and notices through the driver and writes a shot
// of each into a folder: the pictures docs/screens.md shows.
// Usage: season_shots OUTDIR
#include <array>
#include <cstdio>
#include <string>

#include "driver/Driver.h"
#include "platform/Cat.h"
#include "rules/match/MatchResult.h"
#include "rules/season/Competition.h"

namespace {

using nlohmann::json;

class Shots {
 public:
  explicit Shots(std::string dir) : dir_(std::move(dir)) {}

  json run(const std::string& line) {
    json answer = drive_.handle(line);
    if (!answer.value("ok", false))
      std::fprintf(stderr, "%s -> %s\n", line.c_str(), answer.dump().c_str());
    return answer;
  }
  void put(const std::string& key, const json& value) { run("put " + key + " " + value.dump()); }
  void shot(const std::string& name) { run("shot " + dir_ + "/" + name + ".png"); }

  // A saved career with the database's first five players, reopened on the hub.
  void hub(const json& keys) {
    json squad = json::array();
    const json db = run("db")["db"];
    for (int i = 0; i < 5; ++i) {
      json p = db[static_cast<std::size_t>(i)];
      p.erase("dh");
      squad.push_back(p);
    }
    put("heroarr", squad);
    put("gamedyc", 1);
    put("zdmc", "Nightfall");
    put("zrArr", json{squad[0]["namea"], squad[1]["namea"], squad[2]["namea"], squad[3]["namea"],
                      squad[4]["namea"]});
    for (const auto& [k, v] : keys.items()) put(k, v);
    run("restart");
    run("tap index/dq");
    run("wait 1000");
  }
  void matchEnds(int signal, std::array<std::int32_t, 8> results) {
    // Everything the week changes is stored with the match's end, as the
    // match screen stores it; then the signal goes up.
    fs::App& app = drive_.game().app;
    fs::match::settleAndKeep(app.career, app.rng, fs::competition::playedWeek(app.career), signal,
                             results);
    app.cls.bsjs = signal;
    app.cls.bsjg = results;
    run("tick 2");
  }

 private:
  std::string dir_;
  fs::Driver drive_{std::string(), 11};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: season_shots OUTDIR\n");
    return 2;
  }
  Shots s(argv[1]);

  // The pairings board of a group week, over the match.
  s.hub({{"dqz", 24}, {"sj", 1}});
  s.run("press Match");
  s.run("tick");
  s.shot("season-pairings");

  // The results board of that week: a win, three fans' worth of text.
  json keys{{"dqz", 25}, {"sj", 1}, {"lxcc", 3}, {"fssl", 5200}};
  for (int k = 1; k <= 16; ++k) keys[fs::cat("zdjf", k)] = (k * 7) % 3;
  s.hub(keys);
  s.run("rng 0.43");
  s.matchEnds(1, {1, 0, 1, 1, 0, 1, 0, 0});
  s.shot("season-results");

  // The qualifier won, its notice after the results board.
  s.hub({{"dqz", 19}, {"zdjf10", 8}, {"zdjf1", 6}, {"zdjf4", 5}});
  s.matchEnds(1, {1, 1, 0, 1, 0, 0, 0, 0});
  s.run("wait 1000");
  s.run("tap index/GAME/BLDZA");
  s.shot("season-qualifier-close");

  // The group closed in place 4.
  keys = json{{"dqz", 37}, {"sj", 1}};
  for (int e = 0; e < 15; ++e) keys[fs::cat("zdjf", e + 1)] = 20 - e;
  keys["zdjf16"] = 17.5;
  s.hub(keys);
  s.matchEnds(1, {1, 1, 1, 1, 1, 1, 1, 1});
  s.run("wait 1000");
  s.run("tap index/GAME/BLDZA");
  s.shot("season-group-close");

  // A playoff win, then the final.
  s.hub({{"dqz", 47}, {"sj", 3}, {"jhspm", 4}, {"tidsarr", json{"Lumora", "Ironveil", "KZ"}}});
  s.matchEnds(2, {1, 0, 0, 0, 0, 0, 0, 0});
  s.shot("season-playoff-win");
  s.hub({{"dqz", 51}, {"sj", 3}, {"jhspm", 4}, {"tidsarr", json::array()}});
  s.matchEnds(2, {1, 0, 0, 0, 0, 0, 0, 0});
  s.shot("season-champion");

  // The Ranking List's seasons, three seasons in.
  json history = json::array();
  history.push_back({{"season", 1},
                     {"week", 51},
                     {"qualifier", 4},
                     {"group", 12},
                     {"round", 0},
                     {"won", 0},
                     {"prize", 0}});
  history.push_back({{"season", 2},
                     {"week", 49},
                     {"qualifier", 1},
                     {"group", 6},
                     {"round", 48},
                     {"won", 0},
                     {"prize", 170}});
  history.push_back({{"season", 3},
                     {"week", 51},
                     {"qualifier", 1},
                     {"group", 2},
                     {"round", 50},
                     {"won", 1},
                     {"prize", 540}});
  keys = json{{"dqz", 12},   {"sj", 0},    {"seasonhistory", history},
              {"zdjf10", 4}, {"zdjf3", 5}, {"zdjf7", 2}};
  s.hub(keys);
  s.run("tap index/GAME/phb");
  s.run("tap index/GAME/DUC/box/seasons");
  s.run("tick");
  s.shot("ranking-seasons");
  s.run("tap index/GAME/DUC/box/lsan");
  s.run("tick");
  s.shot("ranking-list");
  return 0;
}
