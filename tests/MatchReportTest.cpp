// The players' numbers of a match as its events tell them, the player of the
// match, the season's numbers, and the match report: made from a match with
// scripted draws and checked line by line, kept with the match's end in its
// one flush (this season's and the previous season's), and read back from a
// store that may hold anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/career/Career.h"
#include "rules/match/MatchNumbers.h"
#include "rules/match/MatchReport.h"
#include "rules/match/MatchResult.h"
#include "tests/MatchFixture.h"

namespace fs {
namespace {

using match::MatchEngine;
using match::MatchSetup;
using match::PlayerNumbers;
using nlohmann::json;
using test::blankSetup;
using test::Draw;
using test::script;

constexpr int kWe = 2;
constexpr int kThey = 1;

// Kills, deaths and assists of one card.
struct KDA {
  int kills = 0, deaths = 0, assists = 0;
  bool operator==(const KDA&) const = default;
};
KDA kda(const PlayerNumbers& n) { return {n.kills, n.deaths, n.assists}; }

// --- The counting rule ------------------------------------------------------------------

TEST(MatchNumbers, EachOutcomeCountsForThePlayersItsLineNames) {
  // Our A1 attacks with power 100; B2's guard is 100 unless a case lowers it.
  struct Case {
    const char* what;
    int kind, side, actor, target;
    std::vector<Draw> draws;  // after the drift
    void (*prepare)(MatchSetup&);
    std::array<KDA, 5> ours, theirs;
  };
  auto none = [](MatchSetup&) {};
  const Case cases[] = {
      {"kill: the actor kills the target",
       match::kKillAttempt,
       kWe,
       1,
       2,
       {{2, 2}},
       [](MatchSetup& m) { m.A[0].rec.js = 100; },
       {KDA{1, 0, 0}, {}, {}, {}, {}},
       {KDA{}, {0, 1, 0}, {}, {}, {}}},
      {"kill failed: nobody",
       match::kKillAttempt,
       kWe,
       1,
       2,
       {{2, 2}},
       [](MatchSetup& m) { m.B[1].rec.yp = 20; },
       {},
       {}},
      {"kill turned: the target kills the actor",
       match::kKillAttempt,
       kThey,
       5,
       1,
       {{2, 2}},
       [](MatchSetup& m) { m.A[0].rec.yp = 100; },
       {KDA{1, 0, 0}, {}, {}, {}, {}},
       {KDA{}, {}, {}, {}, {0, 1, 0}}},
      {"rescue: the protector an assist",
       match::kKillAttempt,
       kWe,
       1,
       2,
       {{1, 2}},
       [](MatchSetup& m) {
         m.B[1].grzs = match::kAsTheCarry;
         m.B[3].grzs = match::kProtectTheCarry;
       },
       {},
       {KDA{}, {}, {}, {0, 0, 1}, {}}},
      {"cover: the covering player kills the actor",
       match::kKillAttempt,
       kWe,
       3,
       2,
       {{2, 2}, {1, 2}},
       [](MatchSetup& m) { m.B[4].grzs = match::kCover; },
       {KDA{}, {}, {0, 1, 0}, {}, {}},
       {KDA{}, {}, {}, {}, {1, 0, 0}}},
      {"cover drawn 2: the duel tells the end",
       match::kKillAttempt,
       kWe,
       1,
       2,
       {{2, 2}, {2, 2}},
       [](MatchSetup& m) {
         m.A[0].rec.js = 100;
         m.B[4].grzs = match::kCover;
       },
       {KDA{1, 0, 0}, {}, {}, {}, {}},
       {KDA{}, {0, 1, 0}, {}, {}, {}}},
      {"initiation: the holder kills, not the drawn actor",
       match::kInitiation,
       kWe,
       1,
       3,
       {},
       [](MatchSetup& m) {
         m.A[3].grzs = match::kFirstActor;
         m.A[3].rec.js = 100;
       },
       {KDA{}, {}, {}, {1, 0, 0}, {}},
       {KDA{}, {}, {0, 1, 0}, {}, {}}},
      {"initiation turned: the target kills the initiator",
       match::kInitiation,
       kThey,
       1,
       2,
       {},
       [](MatchSetup& m) {
         m.B[2].grzs = match::kFirstActor;
         m.A[1].rec.yp = 100;
       },
       {KDA{}, {1, 0, 0}, {}, {}, {}},
       {KDA{}, {}, {0, 1, 0}, {}, {}}},
      {"initiation without a holder: nobody", match::kInitiation, kWe, 1, 3, {}, none, {}, {}},
      {"team fight won: the fighter an assist",
       match::kTeamFight,
       kWe,
       2,
       2,
       {},
       [](MatchSetup& m) {
         m.A[4].grzs = match::kTeamBattles;
         m.A[4].rec.js = 100;
       },
       {KDA{}, {}, {}, {}, {0, 0, 1}},
       {}},
      {"team fight lost: the fighter a death",
       match::kTeamFight,
       kThey,
       2,
       2,
       {},
       [](MatchSetup& m) {
         m.B[0].grzs = match::kTeamBattles;
         m.A[0].rec.tdhz = 100;
       },
       {},
       {KDA{0, 1, 0}, {}, {}, {}, {}}},
      {"tower push: nobody",
       match::kTowerPush,
       kWe,
       1,
       1,
       {},
       [](MatchSetup& m) {
         m.A[0].grzs = match::kPush;
         m.A[0].rec.jg = 100;
       },
       {},
       {}},
      {"boss attempt: nobody", match::kBossAttempt, kWe, 1, 1, {{1, 3}}, none, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MatchSetup m = blankSetup();
    k.prepare(m);
    MatchEngine engine(m);
    Random rng;
    script(rng, {{1, 99}});
    for (const Draw& d : k.draws) script(rng, {d});
    engine.t5Fun(k.kind, k.side, k.actor, k.target, 1, rng);
    EXPECT_EQ(rng.queued(), 0u);
    const match::MatchNumbers n = match::countNumbers(engine.setup(), engine.log(), true);
    for (std::size_t p = 0; p < 5; ++p) {
      EXPECT_EQ(kda(n.ours[p]), k.ours[p]) << "our card " << p + 1;
      EXPECT_EQ(kda(n.theirs[p]), k.theirs[p]) << "their card " << p + 1;
      EXPECT_EQ(n.ours[p].played, 1);
    }
  }
}

TEST(MatchNumbers, PlayerOfTheMatchComesFromTheWinners) {
  // Our five's numbers as events give them: A2 and A4 both +2 (A2 with a
  // death more), A5 an empty card with the most kills.
  MatchSetup m = blankSetup();
  m.A[4].hasPlayer = false;
  m.A[4].rec = Player{};
  std::vector<match::MatchEvent> log;
  auto kill = [&](int side, int doer, int target, match::Told told) {
    match::MatchEvent ev;
    ev.kind = match::kKillAttempt;
    ev.side = side;
    ev.doer = doer;
    ev.actor = doer;
    ev.target = target;
    ev.told = told;
    log.push_back(ev);
  };
  for (int i = 0; i < 3; ++i) kill(kWe, 2, 1, match::Told::Won);  // A2 3 kills
  kill(kThey, 1, 2, match::Told::Won);                            // A2 a death
  for (int i = 0; i < 2; ++i) kill(kWe, 4, 1, match::Told::Won);  // A4 2 kills
  for (int i = 0; i < 5; ++i) kill(kWe, 5, 1, match::Told::Won);  // the empty card
  kill(kThey, 3, 1, match::Told::Won);                            // B3 a kill on A1
  {
    const match::MatchNumbers n = match::countNumbers(m, log, true);
    EXPECT_EQ(n.bestSide, 0);
    EXPECT_EQ(n.bestCard, 3) << "a tie of +2 goes to fewer deaths";
    EXPECT_EQ(n.ours[3].best, 1);
    EXPECT_EQ(n.ours[4].played, 0);
    EXPECT_EQ(n.ours[4].kills, 5) << "the empty card's line still counts in the match";
  }
  {
    const match::MatchNumbers n = match::countNumbers(m, log, false);
    EXPECT_EQ(n.bestSide, 1);
    EXPECT_EQ(n.bestCard, 2) << "B3 leads the side that won";
    for (const auto& p : n.ours) EXPECT_EQ(p.best, 0);
  }
  {
    // Nobody did anything: the first card of the winners.
    const match::MatchNumbers n = match::countNumbers(m, {}, true);
    EXPECT_EQ(n.bestCard, 0);
  }
}

TEST(MatchNumbers, TheSeasonAddsByPlayerAndKeepsTheOnesWhoLeft) {
  std::vector<PlayerNumbers> season = {
      {"Sold", 9, 4, 3, 2, 1, 1},
      {"Rook", 12, 3, 5, 1, 0, 0},
      {"Rook", 40, 1, 1, 1, 1, 0},  // another player of the same handle
      {"Max", 7, 1, INT32_MAX, 0, 0, 0},
  };
  std::array<PlayerNumbers, 5> match{};
  match[0] = {"Rook", 12, 1, 2, 1, 3, 1};
  match[1] = {"Max", 7, 1, 1, 0, 0, 0};
  match[2] = {"New", 3, 1, 0, 0, 0, 0};
  match[3] = {"", 0, 0, 9, 9, 9, 0};  // an empty card
  match[4] = {"Other", 8, 1, 0, 1, 0, 0};
  match::addToSeason(season, match);
  ASSERT_EQ(season.size(), 6u);
  EXPECT_EQ(season[0], (PlayerNumbers{"Sold", 9, 4, 3, 2, 1, 1}));
  EXPECT_EQ(season[1], (PlayerNumbers{"Rook", 12, 4, 7, 2, 3, 1}));
  EXPECT_EQ(season[2], (PlayerNumbers{"Rook", 40, 1, 1, 1, 1, 0}));
  EXPECT_EQ(season[3].kills, INT32_MAX) << "held at the most the store keeps";
  EXPECT_EQ(season[4], match[2]);
  EXPECT_EQ(season[5], match[4]);
}

// --- The report -------------------------------------------------------------------------

// A whole match by scripted draws: a kill by A1, an initiation by A2 on B4,
// B5's attempt on A1 turned, then our wards until the length of 45 ends it.
struct ScriptedMatch {
  MatchSetup setup;
  std::unique_ptr<MatchEngine> engine;
  std::vector<std::string> lines;  // the lines it must tell, in order
};

// The match with its draws queued on `rng`.
ScriptedMatch scripted(Random& rng) {
  ScriptedMatch s;
  s.setup = blankSetup();
  s.setup.A[0].rec.js = 100;
  s.setup.A[0].rec.yp = 100;
  s.setup.A[0].rec.IDa = 31;
  s.setup.A[1].grzs = match::kFirstActor;
  s.setup.A[1].rec.js = 100;
  s.setup.B[3].grzs = match::kCover;
  s.engine = std::make_unique<MatchEngine>(s.setup);
  // minute 2: kill attempt A1 on B2 in the top lane; no rescue, B4's cover drawn 2.
  script(rng, {{1, 2}, {5, 5}, {1, 3}, {2, 4}, {1, 5}, {2, 5}, {1, 5}, {1, 99}, {2, 2}, {2, 2}});
  s.lines.push_back(
      "2clock,在top laneWeA1`sHA1 Trying to kill OpponentB2`sHB2 And success will be its kill.");
  // minute 3: initiation, drawn actor A5, the holder A2 goes for B3 in the middle lane.
  script(rng, {{1, 2}, {5, 5}, {3, 3}, {2, 4}, {5, 5}, {3, 5}, {2, 5}, {1, 99}});
  s.lines.push_back(
      "3clock,在middle laneWeA2`sHA2 Trying to contain the OpponentB3`sHB3 And success will be "
      "its kill");
  // minute 4: B5 on A1 in the bottom lane: turned.
  script(rng, {{1, 2}, {5, 5}, {1, 3}, {1, 4}, {5, 5}, {1, 5}, {3, 5}, {1, 99}, {2, 2}});
  s.lines.push_back(
      "4clock,在bottom laneOpponentB5`sHB5 Trying to kill WeA1`sHA1But the level of no, was "
      "killed by the enemy.");
  // Wards of A3 every two minutes to minute 44, then the end at 45.
  for (int minute = 6; minute <= 44; minute += 2) {
    const Draw kind = minute <= 10 ? Draw{2, 3} : minute <= 20 ? Draw{2, 7} : Draw{2, 9};
    script(rng, {{2, 2}, {5, 5}, kind, {2, 4}, {3, 5}, {1, 5}, {1, 5}, {1, 99}});
    s.lines.push_back(std::to_string(minute) +
                      "clock,WeA3`sHA3 in top lane Placed to Observer Ward，Get a better view.");
  }
  script(rng, {{1, 2}, {1, 5}});
  return s;
}

TEST(MatchReport, ScriptedMatchLineByLine) {
  Random rng;
  const ScriptedMatch s = scripted(rng);
  const auto& engine = s.engine;
  engine->finish(rng);
  ASSERT_TRUE(engine->ended());
  EXPECT_EQ(rng.queued(), 0u);

  MemoryStore store;
  Career c(store);
  c.season = 3;
  c.dqz = 22;
  const match::MatchReport r = match::makeReport(c, *engine);
  EXPECT_EQ(r.season, 3);
  EXPECT_EQ(r.week, 22);
  EXPECT_EQ(r.stage, match::Stage::Group);
  EXPECT_EQ(r.round, 0);
  EXPECT_EQ(r.opponent, c.lsJBb[14]) << "week 22 pairs us with entry 14";
  // B4's cover costs us (1500, 800) and 20 morale even drawn 2; then three
  // kills of ours and twenty wards: row 3 (E at least 0, G above 4000), a win.
  EXPECT_TRUE(r.won);
  EXPECT_EQ(r.row, 3);
  EXPECT_EQ(r.Zjyc, -1499 + 3 * 1001);
  EXPECT_EQ(r.Zjjc, -799 + 3 * 801 + 20 * 500);
  EXPECT_EQ(r.sqwf, -20 + 3 * 20);
  EXPECT_EQ(r.sqdf, 20 - 3 * 20);

  std::vector<std::string> want = s.lines;
  want.emplace_back(engine->outcome().closing());
  ASSERT_EQ(r.lines.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(r.lines[i], want[i]) << "line " << i;

  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(r.ours[k].numbers.name, "A" + std::to_string(k + 1));
    EXPECT_EQ(r.ours[k].hero, "HA" + std::to_string(k + 1));
    EXPECT_EQ(r.theirs[k].hero, "HB" + std::to_string(k + 1));
    EXPECT_EQ(r.ours[k].numbers.played, 1);
  }
  EXPECT_EQ(r.ours[0].numbers.id, 31);
  EXPECT_EQ(r.ours[1].tactic, match::kFirstActor);
  EXPECT_EQ(r.theirs[3].tactic, match::kCover);
  EXPECT_EQ(kda(r.ours[0].numbers), (KDA{2, 0, 0}));
  EXPECT_EQ(kda(r.ours[1].numbers), (KDA{1, 0, 0}));
  EXPECT_EQ(kda(r.theirs[1].numbers), (KDA{0, 1, 0}));
  EXPECT_EQ(kda(r.theirs[2].numbers), (KDA{0, 1, 0}));
  EXPECT_EQ(kda(r.theirs[4].numbers), (KDA{0, 1, 0}));
  EXPECT_EQ(r.bestSide(), 0);
  EXPECT_EQ(r.bestCard(), 0);

  // Stored and read back whole.
  EXPECT_EQ(match::reportFromJson(match::toJson(r)), r);
}

TEST(MatchReport, ARecordOfAnotherShapeIsAbsent) {
  Random rng;
  const ScriptedMatch s = scripted(rng);
  const auto& engine = s.engine;
  engine->finish(rng);
  MemoryStore store;
  Career c(store);
  c.dqz = 2;
  const json good = match::toJson(match::makeReport(c, *engine));
  ASSERT_TRUE(match::reportFromJson(good));

  struct Case {
    const char* what;
    void (*spoil)(json&);
  };
  const Case cases[] = {
      {"not an object", [](json& j) { j = json::array(); }},
      {"no season", [](json& j) { j.erase("season"); }},
      {"week as a text", [](json& j) { j["week"] = "22"; }},
      {"week as a fraction", [](json& j) { j["week"] = 2.5; }},
      {"an unknown competition", [](json& j) { j["competition"] = "cup"; }},
      {"won as a number", [](json& j) { j["won"] = 1; }},
      {"four of ours", [](json& j) { j["ours"].erase(0); }},
      {"six of theirs", [](json& j) { j["theirs"].push_back(j["theirs"][0]); }},
      {"a player without a name", [](json& j) { j["ours"][2].erase("name"); }},
      {"a hero as a number", [](json& j) { j["theirs"][1]["hero"] = 5; }},
      {"lines as a text", [](json& j) { j["lines"] = "x"; }},
      {"a line as a number", [](json& j) { j["lines"][3] = 3; }},
  };
  for (const Case& k : cases) {
    json bad = good;
    k.spoil(bad);
    EXPECT_FALSE(match::reportFromJson(bad)) << k.what;
  }
  // A count out of range reads as 0, as the season's numbers do.
  json odd = good;
  odd["ours"][0]["kills"] = -4;
  const auto r = match::reportFromJson(odd);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ours[0].numbers.kills, 0);

  // Among the kept records only the readable ones count, and a week's report
  // is found past the broken ones.
  c.matchReports = {json(7), good, json::object(), odd};
  EXPECT_EQ(match::keptReports(c).size(), 2u);
  c.matchReports = {good, json{{"season", 1}, {"week", 2}}};
  EXPECT_TRUE(match::reportOf(c, 1, 2));
  EXPECT_FALSE(match::reportOf(c, 1, 4));
}

// --- Kept with the match's end ------------------------------------------------------------

// An ended match of this setup with this seed.
std::unique_ptr<MatchEngine> endedMatch(std::uint64_t seed) {
  auto engine = std::make_unique<MatchEngine>(
      test::databaseSetup(1, {match::kAsTheCarry, match::kFirstActor, match::kTeamBattles,
                              match::kCover, match::kProtectTheCarry}));
  Random rng(seed);
  engine->finish(rng);
  return engine;
}

TEST(MatchMemory, TheEndsFlushHoldsTheReportAndTheSeasonsNumbers) {
  MemoryStore store;
  Career c(store);
  c.dqz = 4;
  c.season = 5;
  // A report of each of seasons 3, 4 and 5 before; season 3's goes.
  const json old = match::toJson(match::makeReport(c, *endedMatch(1)));
  for (int season : {3, 4, 5}) {
    json r = old;
    r["season"] = season;
    c.matchReports.push_back(r);
  }
  c.matchReports.push_back(json("not a report"));
  c.seasonStats = {match::toJson(PlayerNumbers{"Gone", 77, 2, 1, 1, 1, 0})};
  const int before = store.flushes;

  const auto engine = endedMatch(2);
  Random rng(3);
  match::finishMatch(c, rng, *engine);
  EXPECT_EQ(store.flushes, before + 1) << "one flush for the whole end";
  EXPECT_EQ(c.dqz, 5);

  Career back(store);
  kaishi(back);
  const auto reports = match::keptReports(back);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(back.matchReports.size(), 3u) << "the older season and the broken record went";
  EXPECT_EQ(reports[0].season, 4);
  EXPECT_EQ(reports[2].season, 5);
  EXPECT_EQ(reports[2].week, 4);
  Career at(store);
  at.dqz = 4;
  at.season = 5;
  EXPECT_EQ(reports[2], match::makeReport(at, *engine));
  const auto season = match::seasonNumbers(back);
  ASSERT_EQ(season.size(), 6u);
  EXPECT_EQ(season[0].name, "Gone") << "a player who left keeps his numbers";
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(season[k + 1], reports[2].ours[k].numbers);
    EXPECT_EQ(season[k + 1].played, 1);
  }
}

TEST(MatchMemory, ACareerWithoutMemoryWritesNoneOfItsKeysAndPlaysTheSame) {
  // The same match's end on a career that keeps memory and on one that does not.
  auto play = [](bool memory, MemoryStore& store) {
    Career c(store);
    c.dqz = 2;
    c.keepsMemory = memory;
    const auto engine = endedMatch(4);
    Random rng(5);
    match::finishMatch(c, rng, *engine);
    return rng.state();
  };
  MemoryStore with, without;
  EXPECT_EQ(play(true, with), play(false, without)) << "the same draws";
  const std::vector<std::string> memory{"matchreports", "seasonstats", "leaguerecord",
                                        "seasonrecord"};
  for (const std::string& key : memory) {
    EXPECT_TRUE(with.readJson(key)) << key;
    EXPECT_FALSE(without.readJson(key)) << key;
  }
  std::vector<std::string> keys = with.keys();
  std::erase_if(keys, [&](const std::string& k) { return std::ranges::count(memory, k) > 0; });
  EXPECT_EQ(keys, without.keys());
  for (const std::string& k : keys) EXPECT_EQ(with.readJson(k), without.readJson(k)) << k;
}

}  // namespace
}  // namespace fs
