// The season's competitions played on the hub through the driver: the
// pairings board of a match week, the results board with its points and
// fans, the qualifier and group closes 1 s after the last week's results,
// the playoff notices with their prizes, the Ranking List's seasons, and
// stored values out of their range. The end of a match is raised as the
// match screen raises it: the signal and the slot results of GAME.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/CompetitionTexts.h"
#include "content/TeamTables.h"
#include "platform/Cat.h"
#include "rules/match/MatchResult.h"
#include "rules/season/Competition.h"

namespace fs {
namespace {

using nlohmann::json;

const char* const kHub = "index/GAME";

class Season : public testing::GameTest {
 protected:
  std::string text(const std::string& path) { return node(path)["text"].get<std::string>(); }
  bool shown(const std::string& path) { return node(path)["visible"].get<bool>(); }
  std::string hub(const std::string& rest) { return std::string(kHub) + "/" + rest; }
  Career& live() { return drive->game().app.career; }
  // The end of a match as the match screen leaves it, seen on the next tick.
  void matchEnds(std::int32_t signal, std::array<std::int32_t, 8> results) {
    // Everything the week changes is stored with the match's end, as the
    // match screen stores it; then the signal goes up.
    App& app = drive->game().app;
    match::settleAndKeep(app.career, app.rng, competition::playedWeek(app.career), signal, results);
    app.cls.bsjs = signal;
    app.cls.bsjg = results;
    run("tick");
  }
  // What the match does to the career before the signal: the week moves on
  // and, in the playoffs, the beaten or winning opponent leaves the list.
  void playoffMatch(bool won) {
    Career& c = live();
    if (!c.tidsArr.empty()) c.tidsArr.erase(c.tidsArr.begin());
    ++c.dqz;
    matchEnds(2, {won ? 1 : 0, 0, 0, 0, 0, 0, 0, 0});
  }
  json layout() { return json{"Player1", "Player2", "Player3", "Player4", "Player5"}; }
  // Group points that leave the user in place P after any award of week 36:
  // entry e has 100 - 5e, the user two more than the entry in place P.
  json groupKeys(int place, int stage) {
    json keys{{"dqz", 37}, {"sj", stage}, {"zhiji", 20}, {"gongzi", 3}};
    for (int e = 0; e < 15; ++e) keys[cat("zdjf", e + 1)] = 100 - 5 * e;
    keys["zdjf16"] = 100 - 5 * (place - 1) + 2;
    return keys;
  }
  // The tag in place P of the group board built by groupKeys(user).
  std::string tagInPlace(int user, int p) {
    if (p == user) return "My team";
    return live().lsJBb[static_cast<std::size_t>(p < user ? p - 1 : p - 2)];
  }
};

// A whole season from a new career, by taps: the draft, the layout, every
// training week (a card lost at its second attempt), every match week with
// "Result now", the boards and notices that follow, to the turnover.
class WholeSeason : public Season {
 protected:
  bool shownNow(const std::string& path) { return exists(path) && shown(path); }
  void trainWeek() {
    training().loseCard();
    ASSERT_FALSE(exists(hub("XLZR")));
  }
  void matchWeek() {
    run("press Match");
    ASSERT_TRUE(exists(hub("BISHAI")));
    const bool league = exists(hub("nsc"));
    results.push_back(playMatchToTheEnd());
    run("wait 2000");
    run("press Continue");
    run("tick");
    ASSERT_FALSE(exists(hub("BISHAI")));
    if (drive->game().ads.interstitialShown()) run("tap ads/interstitial/close");
    run("tick");
    // The results board in a league week, and the close 1 s after week 18 or 36.
    EXPECT_EQ(exists(hub("BLDZA")), league);
    run("wait 1100");
    if (exists(hub("BLDZA"))) run("tap " + hub("BLDZA"));
    while (shownNow(hub("ggb"))) {
      notices.push_back(text(hub("ggb/box/wz")));
      run("tap " + hub("ggb/box/a2"));
    }
  }
  // Every week of the season by taps, the invariants checked between two
  // weeks, up to the turnover after week 52.
  void playSeason(int fromWeek = 1) {
    for (int played = fromWeek - 1; played < 52; ++played) {
      const int week = career()["dqz"];
      const bool match = node(hub("xlan"))["label"] == "Match";
      if (match) matchWeeks.push_back(week);
      if (match) {
        matchWeek();
      } else {
        trainWeek();
      }
      if (::testing::Test::HasFatalFailure()) return;
      if (week == 52) break;
      EXPECT_EQ(career()["dqz"], week + 1);
      expectInvariants();
    }
  }
  // After the turnover: week 1 of season 2, the story of season 1 kept, its
  // match weeks those of the qualifier, the group and the run, and every
  // prize landed once.
  void expectSeasonTold(double fundsAtStart) {
    const json c = career();
    EXPECT_EQ(c["dqz"], 1);
    EXPECT_EQ(c["sj"], 0);
    EXPECT_EQ(c["jhspm"], 0);
    ASSERT_EQ(c["seasonHistory"].size(), 1u);
    const json story = c["seasonHistory"][0];
    EXPECT_EQ(story["season"], 1);
    EXPECT_GE(story["qualifier"].get<int>(), 1);
    EXPECT_GE(story["group"].get<int>(), 1);
    std::vector<int> want;
    for (int w = 2; w <= 18; w += 2) want.push_back(w);
    for (int w = 22; w <= 36; ++w) want.push_back(w);
    const int group = story["group"];
    if (group >= 1 && group <= 10) {
      const int first = group <= 2 ? 47 : group <= 4 ? 46 : group <= 6 ? 45 : 44;
      const int last = story["round"];
      EXPECT_GE(last, first);
      for (int w = first; w <= last; ++w) want.push_back(w);
    }
    EXPECT_EQ(matchWeeks, want);
    // The funds: what the season began with, one unit a win, and the prizes.
    EXPECT_NEAR(c["zhiji"].get<double>(),
                fundsAtStart + c["scshu"].get<int>() + story["prize"].get<double>(), 1e-9);
    EXPECT_EQ(store()["seasonhistory"], c["seasonHistory"]);
  }
  std::vector<int> matchWeeks;       // the weeks played as matches, in order
  std::vector<bool> results;         // whether each was won
  std::vector<std::string> notices;  // the hub's notices after them, in order

  // The season's invariants, on the hub between two weeks.
  void expectInvariants() {
    const json c = career();
    const int week = c["dqz"];
    SCOPED_TRACE(cat("week ", week));
    EXPECT_EQ(c["heroArr"].size(), 5u);
    EXPECT_EQ(c["herodjArr"].size(), 5u);
    for (const char* money : {"zhiji", "gongzi"}) {
      const double tenths = c[money].get<double>() * 10;
      EXPECT_NEAR(tenths, std::round(tenths), 1e-6) << money;
    }
    EXPECT_GE(c["fssl"].get<int>(), 0);
    EXPECT_GE(week, 1);
    EXPECT_LE(week, 52);
    // The counters hold one point a match of the competition being played.
    double points = 0;
    for (int k = 1; k <= 16; ++k) points += c[cat("zdjf", k)].get<double>();
    int matches = 0;
    if (week <= 19) {
      for (int w = 2; w < std::min(week, 19); w += 2) matches += 5;
      if (week == 19) matches = 0;  // the qualifier close has cleared them
    } else if (week <= 37) {
      matches = 8 * std::max(0, std::min(week, 37) - 22);
    }
    EXPECT_EQ(points, matches);
  }
};

TEST_F(WholeSeason, ANewCareerPlaysItsFirstSeasonToTheTurnover) {
  // The strongest five the draft's budget buys.
  foundCareer("Nightfall", {51, 64, 96, 107, 108});
  ASSERT_TRUE(exists(kHub));
  run("tick");
  run("press Ok");  // the welcome notice
  run("wait 600");
  const double fundsAfterDraft = career()["zhiji"];
  // The layout, as a user sets it before the first match.
  run("press Tactical layout");
  run("press Ok");
  for (int position = 1; position <= 5; ++position) {
    std::string card;
    for (int k = 1; k <= 5 && card.empty(); ++k) {
      const std::string path = cat(hub("BZMV/A"), k);
      if (shown(path)) card = path;
    }
    ASSERT_FALSE(card.empty());
    run("tick 31");
    run("tap " + card);
    run("press Ok");
  }
  run("press Close");
  playSeason();
  expectSeasonTold(fundsAfterDraft);
}

// A playoff run by taps, the real matches deciding it: from week 43 with
// group place 7 through every playoff week the run lasts, each notice by its
// round and result, the remaining weeks trained, to the turnover.
TEST_F(WholeSeason, APlayoffRunByTapsToTheTurnover) {
  put("heroarr", testing::evenSquadJson(99));
  const auto& b = content::lsJBb();
  json keys{{"zrArr", layout()}, {"zdmc", "Nightfall"}, {"dqz", 43},    {"sj", 3},
            {"jhspm", 7},        {"dsint", 200},        {"zhiji", 12.5}};
  for (int p = 1; p <= 10; ++p) keys[cat("pm", p)] = p == 7 ? "My team" : b[p];
  keys["tidsarr"] = json{b[10], b[6], b[5], b[4], b[3], b[2], b[1]};
  openHub(keys);
  run("wait 600");
  playSeason(43);
  const json c = career();
  EXPECT_EQ(c["dqz"], 1);
  ASSERT_FALSE(matchWeeks.empty());
  // One match a week from week 44 until the first loss or the final.
  const int last = matchWeeks.back();
  for (std::size_t i = 0; i < matchWeeks.size(); ++i) {
    EXPECT_EQ(matchWeeks[i], 44 + static_cast<int>(i));
    EXPECT_EQ(results[i], matchWeeks[i] != last || (last == 50 && results[i])) << matchWeeks[i];
  }
  ASSERT_EQ(notices.size(), matchWeeks.size());
  double prize = 0;
  for (std::size_t i = 0; i < matchWeeks.size(); ++i) {
    const competition::Round* round = competition::roundOf(matchWeeks[i]);
    ASSERT_NE(round, nullptr);
    if (!results[i]) {
      EXPECT_EQ(notices[i], round->lost);
      prize += round->funds;
    } else if (matchWeeks[i] == 50) {
      EXPECT_EQ(notices[i], content::kChampionNotice);
      prize += 500;
    } else {
      EXPECT_EQ(notices[i], round->wonHead + keys["tidsarr"][i + 1].get<std::string>());
    }
  }
  EXPECT_NEAR(c["zhiji"].get<double>(), 12.5 + c["scshu"].get<int>() + prize, 1e-9);
  const json story = c["seasonHistory"].back();
  EXPECT_EQ(story["round"], last);
  EXPECT_DOUBLE_EQ(story["prize"].get<double>(), prize);
  EXPECT_TRUE(c["tidsArr"].empty());
}

// A stop while the result box of week 18 is up: everything the match changed
// is already stored, the qualifier close included; the next start shows the
// result box again, then the results board and the close's notice, and
// applies nothing twice.
TEST_F(WholeSeason, AStopDuringTheWeek18ResultBoxAppliesTheWeekOnce) {
  json keys{{"dqz", 18}, {"zrArr", layout()}, {"zhiji", 30}};
  for (int k = 1; k <= 10; ++k) keys[cat("zdjf", k)] = k == 10 ? 8 : 4;  // 44 points so far
  openHub(keys);
  run("wait 600");
  run("press Match");
  ASSERT_TRUE(exists(hub("nsc")));
  const bool won = playMatchToTheEnd();
  run("wait 2000");
  run("restart");  // the game stops with the result box up
  json s = store();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s[cat("zdjf", k)], 0) << k;
  EXPECT_EQ(s["sj"], 1);
  run("tap index/dq");
  run("wait 200");
  ASSERT_TRUE(shown(hub("ggb")));
  EXPECT_EQ(node(hub("ggb/box/a2"))["label"], "Continue");
  run("press Continue");
  run("tick");
  ASSERT_TRUE(exists(hub("BLDZA")));
  // The qualifier board shows the week's final points until the close.
  double points = 0;
  for (int p = 1; p <= 10; ++p) points += std::stod(text(hub(cat("jfb1/jifen", p))));
  EXPECT_EQ(points, 49);  // the five points of week 18, once
  EXPECT_EQ(text(hub("jfb1/paim1")), "My team");
  EXPECT_EQ(text(hub("jfb1/jifen1")), won ? "9" : "8");
  run("wait 1000");
  EXPECT_TRUE(shown(hub("ggb")));
  s = store();
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s[cat("zdjf", k)], 0) << k;
  // With 8 points and every other team on at most 5 the user wins the cup either way.
  EXPECT_EQ(s["sj"], 1);
  EXPECT_DOUBLE_EQ(s["zhiji"].get<double>(), 30 + (won ? 1 : 0) + 10);
  // A second start applies nothing more.
  run("restart");
  run("tap index/dq");
  run("wait 1200");
  EXPECT_FALSE(exists(hub("BLDZA")));
  EXPECT_FALSE(shown(hub("ggb")));
  EXPECT_EQ(store(), s);
}

TEST_F(Season, PairingsBoardOfWeekFourAndOfAGroupWeekOverTheMatch) {
  openHub({{"dqz", 4}, {"zrArr", layout()}, {"zdmc", "Nightfall"}});
  const auto& a = live().lsJBa;
  run("tick");
  run("press Match");
  ASSERT_TRUE(exists(hub("nsc")));
  EXPECT_EQ(node(hub("nsc"))["kind"], "BLDZ");
  // On top of the match screen, which is already built behind it.
  const auto& kids = drive->game().rt.root().find(kHub)->children();
  EXPECT_EQ(kids.back()->name, "nsc");
  EXPECT_TRUE(exists(hub("BISHAI")));
  const std::vector<std::pair<std::string, std::string>> rows{
      {"Nightfall", a[1]}, {a[0], a[3]}, {a[2], a[6]}, {a[4], a[7]}, {a[8], a[5]}};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_EQ(text(hub(cat("nsc/a", k + 1))), rows[k].first) << k + 1;
    EXPECT_EQ(text(hub(cat("nsc/b", k + 1))), rows[k].second) << k + 1;
  }
  for (int k = 6; k <= 8; ++k) {
    EXPECT_FALSE(shown(hub(cat("nsc/a", k)))) << k;
    EXPECT_EQ(text(hub(cat("nsc/b", k))), "") << k;
  }
  EXPECT_EQ(career()["dsmc"], a[1]);
  // A tap anywhere takes the board away and leaves the match.
  EXPECT_EQ(run("tap " + hub("nsc/a3"))["target"], hub("nsc"));
  EXPECT_FALSE(exists(hub("nsc")));
  EXPECT_TRUE(exists(hub("BISHAI")));

  // Week 35: eight pairs, with the second meetings of 12 - 1 and 13 - 0.
  openHub({{"dqz", 35}, {"zrArr", layout()}, {"zdmc", "Nightfall"}});
  const auto& b = live().lsJBb;
  run("tick");
  run("press Match");
  EXPECT_EQ(text(hub("nsc/b1")), b[3]);
  EXPECT_EQ(text(hub("nsc/a2")), b[12]);
  EXPECT_EQ(text(hub("nsc/b2")), b[1]);
  EXPECT_EQ(text(hub("nsc/a3")), b[13]);
  EXPECT_EQ(text(hub("nsc/b3")), b[0]);
  EXPECT_EQ(text(hub("nsc/a8")), b[11]);
  EXPECT_EQ(text(hub("nsc/b8")), b[7]);
  EXPECT_EQ(career()["dsmc"], b[3]);

  // A playoff week shows no board and keeps the last opponent's tag.
  openHub({{"dqz", 47}, {"zrArr", layout()}, {"jhspm", 1}, {"tidsarr", json{"X", "Y"}}});
  live().dsmc = "Last";
  run("tick");
  run("press Match");
  EXPECT_TRUE(exists(hub("BISHAI")));
  EXPECT_FALSE(exists(hub("nsc")));
  EXPECT_EQ(career()["dsmc"], "Last");
}

TEST_F(Season, ResultsBoardAwardsTheWeekAndMovesTheFansOnce) {
  openHub({{"dqz", 5}, {"fssl", 100}, {"lxbc", 1}, {"zdmc", "Nightfall"}});
  run("tick");
  run("rng 0.599");  // N = 300
  matchEnds(1, {0, 1, 1, 1, 1, 0, 0, 0});
  ASSERT_TRUE(exists(hub("BLDZA")));
  EXPECT_EQ(career()["GAME.bsjs"], 0);
  // The fans moved with the week's result; the board tells it.
  run("tick");
  EXPECT_EQ(text(hub("BLDZA/a1")), "Nightfall");
  EXPECT_EQ(text(hub("BLDZA/b5")), live().lsJBa[5]);
  EXPECT_EQ(text(hub("BLDZA/fszj")),
            "You have lost1games in a row, have300people not pay attention to your team.");
  // 100 fans minus 300 leave none.
  EXPECT_EQ(career()["fssl"], 0);
  EXPECT_EQ(store()["fssl"], 0);
  // Five markers in a qualifier week, each beside its row's winner.
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(shown(hub(cat("BLDZA/who", k)))) << k;
  EXPECT_FALSE(exists(hub("BLDZA/who6")));
  const double middle = 480;
  EXPECT_GT(node(hub("BLDZA/who1"))["bounds"][0].get<double>(), middle);  // the opponent won
  for (int k = 2; k <= 5; ++k) {
    EXPECT_LT(node(hub(cat("BLDZA/who", k)))["bounds"][0].get<double>(), middle) << k;
  }
  // Week 4: U - 1, 0 - 3, 2 - 6, 4 - 7, 8 - 5.
  const json s = store();
  for (int k : {2, 1, 3, 5, 9}) EXPECT_EQ(s[cat("zdjf", k)], 1) << k;
  for (int k : {10, 4, 7, 8, 6}) EXPECT_EQ(s[cat("zdjf", k)], 0) << k;

  // Nothing more happens on later ticks: the fans moved once, the points once.
  run("tick 30");
  EXPECT_EQ(career()["fssl"], 0);
  EXPECT_EQ(store()["zdjf2"], 1);
  run("tap " + hub("BLDZA"));
  EXPECT_FALSE(exists(hub("BLDZA")));
  run("tick");
  EXPECT_FALSE(exists(hub("BLDZA")));

  // A win: the fans rise and the text tells the winning run.
  live().lxcc = 4;
  run("rng 0.0");  // N = 1
  matchEnds(1, {1, 0, 0, 0, 0, 0, 0, 0});
  run("tick");
  EXPECT_EQ(text(hub("BLDZA/fszj")),
            "You've won 4games in a row, that's great, have1people decided to be your fans");
  EXPECT_EQ(store()["fssl"], 1);
  EXPECT_LT(node(hub("BLDZA/who1"))["bounds"][0].get<double>(), middle);
}

TEST_F(Season, WeekThirtyThreeAndThirtyFourAwards) {
  const struct {
    int week;
    std::array<std::int32_t, 8> results;
    int gains, stays;  // a counter that gains the slot's point and one that does not
  } cases[] = {{33, {0, 1, 0, 0, 0, 0, 0, 0}, 15, 1},
               {33, {0, 0, 0, 0, 0, 0, 0, 0}, 1, 15},
               {34, {0, 0, 0, 0, 1, 0, 0, 0}, 12, 5},
               {34, {0, 0, 0, 0, 0, 0, 0, 0}, 5, 12}};
  for (const auto& k : cases) {
    SCOPED_TRACE(cat("week ", k.week, " counter ", k.gains));
    json keys{{"dqz", k.week + 1}, {"sj", 1}};
    for (int i = 1; i <= 16; ++i) keys[cat("zdjf", i)] = 0;
    openHub(keys);
    run("tick");
    matchEnds(1, k.results);
    // Eight markers in a group week.
    EXPECT_TRUE(exists(hub("BLDZA/who8")));
    EXPECT_EQ(store()[cat("zdjf", k.gains)], 1);
    EXPECT_EQ(store()[cat("zdjf", k.stays)], 0);
  }
}

TEST_F(Season, NineWinsWinTheQualifierOneSecondAfterTheWeek18Board) {
  // Eight wins so far, and the ninth in week 18.
  openHub({{"dqz", 19}, {"zdjf10", 8}, {"zdjf1", 7}, {"zdjf5", 6}, {"zhiji", 25}, {"gongzi", 5}});
  run("tick");
  matchEnds(1, {1, 1, 1, 1, 1, 0, 0, 0});
  EXPECT_TRUE(exists(hub("BLDZA")));
  EXPECT_FALSE(shown(hub("ggb")));
  // Until the close the hub keeps showing the qualifier board, now at 9 points.
  run("tick");
  EXPECT_TRUE(shown(hub("jfb1")));
  EXPECT_EQ(text(hub("jfb1/paim1")), "My team");
  EXPECT_EQ(text(hub("jfb1/jifen1")), "9");
  run("wait 900");
  EXPECT_FALSE(shown(hub("ggb")));
  EXPECT_EQ(text(hub("jfb1/jifen1")), "9");
  run("wait 150");
  EXPECT_TRUE(shown(hub("ggb")));
  EXPECT_EQ(text(hub("ggb/box/wz")),
            "Congratulations in Morvane cup title, won the first prize, 100000, increase in wages "
            "20000.");
  EXPECT_FALSE(shown(hub("ggb/box/a1")));
  EXPECT_EQ(node(hub("ggb/box/a2"))["label"], "Ok");
  // Stored with the week's result, before the notice and its OK.
  json s = store();
  EXPECT_EQ(s["sj"], 1);
  EXPECT_EQ(s["zhiji"], 35);
  EXPECT_EQ(s["gongzi"], 7);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(s[cat("zdjf", k)], 0) << k;
  // The notice waits behind the results board until that is tapped away.
  EXPECT_EQ(run("press Ok")["target"], hub("BLDZA"));
  run("press Ok");
  EXPECT_FALSE(shown(hub("ggb")));
  run("tick");
  EXPECT_FALSE(shown(hub("jfb1")));
  EXPECT_TRUE(shown(hub("jfb2")));
  EXPECT_EQ(career()["seasonHistory"][0]["qualifier"], 1);
}

TEST_F(Season, AQualifierLostStillLeadsIntoTheGroup) {
  openHub({{"dqz", 19}, {"zdjf10", 5}, {"zdjf1", 7}, {"zhiji", 25}});
  run("tick");
  matchEnds(1, {1, 1, 1, 1, 1, 0, 0, 0});
  run("wait 1000");
  EXPECT_EQ(text(hub("ggb/box/wz")), "Morvane cup results.");
  EXPECT_EQ(store()["sj"], 0);
  EXPECT_EQ(store()["zhiji"], 25);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(store()[cat("zdjf", k)], 0) << k;
  run("tap " + hub("BLDZA"));
  run("press Ok");
  // The group follows whatever the qualifier gave: the championship board
  // with its sixteen rows, and a week-22 result credits the group counters.
  live().dqz = 23;
  run("tick");
  EXPECT_FALSE(shown(hub("jfb1")));
  EXPECT_TRUE(shown(hub("jfb2")));
  matchEnds(1, {1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_TRUE(exists(hub("BLDZA/who8")));
  run("tick");
  EXPECT_EQ(text(hub("jfb2/paim1")), "My team");
  EXPECT_EQ(text(hub("jfb2/jifen1")), "1");
  // Among the teams still on 0 the first of the table is last.
  EXPECT_EQ(text(hub("jfb2/paim16")), live().lsJBb[1]);
}

TEST_F(Season, GroupCloseByPlaceWithPrizeSeedingAndPlayoffWeeks) {
  const struct {
    int place, stage;
    double funds, wage;
    int stageAfter, firstWeek;
    std::vector<int> opponents;
  } cases[] = {
      {1, 1, 50, 13, 2, 47, {5, 4, 3, 2}},
      {7, 0, 30, 8, 3, 44, {10, 6, 5, 4, 3, 2, 1}},  // a user who lost the qualifier
      {10, 1, 30, 8, 3, 44, {7, 6, 5, 4, 3, 2, 1}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(cat("place ", k.place));
    openHub(groupKeys(k.place, k.stage));
    run("tick");
    matchEnds(1, {1, 0, 1, 0, 1, 0, 1, 0});
    run("wait 1000");
    EXPECT_EQ(text(hub("ggb/box/wz")),
              cat("Congratulations you won", k.place, content::groupClosePhrase(k.place)));
    EXPECT_EQ(node(hub("ggb/box/a2"))["label"], "确定");
    const json s = store();
    EXPECT_EQ(s["sj"], k.stageAfter);
    EXPECT_EQ(s["zhiji"], k.funds);
    EXPECT_EQ(s["gongzi"], k.wage);
    EXPECT_EQ(s["jhspm"], k.place);
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(s[cat("pm", p)], tagInPlace(k.place, p)) << p;
    std::vector<std::string> list;
    for (int p : k.opponents) list.push_back(tagInPlace(k.place, p));
    EXPECT_EQ(s["tidsarr"], list);
    run("tap " + hub("BLDZA"));
    run("press 确定");
    EXPECT_FALSE(shown(hub("ggb")));

    // From week 38 the counters read 0 and the ranking names stay; the
    // playoffs begin in the place's first playoff week.
    for (int w = 38; w <= 50; ++w) {
      live().dqz = w;
      run("tick");
      EXPECT_EQ(node(hub("xlan"))["label"], w >= k.firstWeek ? "Match" : "Training") << w;
    }
    EXPECT_EQ(store()["zdjf16"], 0);
    EXPECT_EQ(store()["pm1"], tagInPlace(k.place, 1));
    EXPECT_EQ(node(hub("xldz"))["text"], "The next match:" + list[0]);
  }

  // Place 12: no prize and no playoffs; the list and the rank stay as they were.
  run("del tidsarr");
  run("del jhspm");
  openHub(groupKeys(12, 1));
  run("tick");
  matchEnds(1, {0, 0, 0, 0, 0, 0, 0, 0});
  run("wait 1000");
  EXPECT_EQ(text(hub("ggb/box/wz")), "Morvane cup results.");
  EXPECT_EQ(node(hub("ggb/box/a2"))["label"], "Ok");
  const json s = store();
  EXPECT_EQ(s["sj"], 1);
  EXPECT_EQ(s["zhiji"], 20);
  EXPECT_FALSE(s.contains("tidsarr"));
  EXPECT_FALSE(s.contains("jhspm"));
  for (int w = 44; w <= 50; ++w) {
    live().dqz = w;
    run("tick");
    EXPECT_EQ(node(hub("xlan"))["label"], "Training") << w;
  }
}

TEST_F(Season, PlaceSevenWinsEveryRoundToTheTitle) {
  json keys{{"dqz", 44}, {"sj", 3}, {"jhspm", 7}, {"zhiji", 10}, {"gongzi", 2}};
  const std::vector<std::string> list{"P10", "P6", "P5", "P4", "P3", "P2", "P1"};
  keys["tidsarr"] = list;
  openHub(keys);
  run("tick");
  const std::vector<std::string> heads{"You win in the first round, the next opponent:",
                                       "You win in the second round, the next opponent:",
                                       "You win in the third round, next opponent:",
                                       "You win in the four round, next opponent:",
                                       "You win in the five round, next opponent:",
                                       "The semi-final win，finals opponent:"};
  for (std::size_t r = 0; r < heads.size(); ++r) {
    SCOPED_TRACE(cat("week ", 44 + r));
    EXPECT_EQ(node(hub("xlan"))["label"], "Match");
    playoffMatch(true);
    EXPECT_EQ(text(hub("ggb/box/wz")), heads[r] + list[r + 1]);
    EXPECT_FALSE(shown(hub("ggb/box/a1")));
    EXPECT_EQ(store()["zhiji"], 10);  // a win before the final pays nothing
    EXPECT_EQ(store()["tijs"], 0);
    run("press Ok");  // a hub that has shown no notice labels it Ok
    EXPECT_EQ(career()["tidsArr"].size(), list.size() - r - 1);
  }
  playoffMatch(true);
  EXPECT_EQ(text(hub("ggb/box/wz")), content::kChampionNotice);
  json s = store();
  EXPECT_EQ(s["zhiji"], 510);
  EXPECT_EQ(s["gongzi"], 52);
  EXPECT_EQ(s["tijs"], 1);
  run("press Ok");
  s = store();
  EXPECT_FALSE(s.contains("tidsarr"));
  EXPECT_EQ(s["dsint"], 0);
  EXPECT_TRUE(career()["tidsArr"].empty());
  for (int w : {51, 52}) {
    live().dqz = w;
    run("tick");
    EXPECT_EQ(node(hub("xlan"))["label"], "Training") << w;
  }
  const json story = career()["seasonHistory"].back();
  EXPECT_EQ(story["round"], 50);
  EXPECT_EQ(story["won"], 1);
  EXPECT_EQ(story["prize"], 500);
}

TEST_F(Season, ALossInWeek44EndsTheRunWithItsPrize) {
  openHub({{"dqz", 44},
           {"sj", 3},
           {"jhspm", 8},
           {"zhiji", 10},
           {"gongzi", 2},
           {"dsint", 55},
           {"tidsarr", json{"A", "B", "C", "D", "E", "F", "G"}}});
  run("tick");
  playoffMatch(false);
  EXPECT_EQ(text(hub("ggb/box/wz")),
            "The first round was eliminated, won the prize of 300000, increase in wages 100000.");
  EXPECT_EQ(store()["zhiji"], 40);
  EXPECT_EQ(store()["gongzi"], 12);
  EXPECT_EQ(store()["tijs"], 1);
  run("press Ok");
  EXPECT_FALSE(store().contains("tidsarr"));
  EXPECT_EQ(store()["dsint"], 0);
  for (int w = 45; w <= 50; ++w) {
    live().dqz = w;
    run("tick");
    EXPECT_EQ(node(hub("xlan"))["label"], "Training") << w;
  }
}

TEST_F(Season, PlaceOnesFirstMatchIsTheFourthRound) {
  openHub({{"dqz", 47},
           {"sj", 2},
           {"jhspm", 1},
           {"tidsarr", json{"Fifth", "Fourth", "Third", "Second"}}});
  run("tick");
  playoffMatch(true);
  EXPECT_EQ(text(hub("ggb/box/wz")), "You win in the four round, next opponent:Fourth");
}

TEST_F(Season, AClosingLeftPendingByAnOlderVersionIsAppliedOnce) {
  // An older version stored the end of a match and left its closing pending
  // ({week 6, won}) while the result box was up. The next start applies the
  // closing and the week's results once, in one flush.
  put("heroarr", testing::sampleSquadJson());
  put("gamedyc", 1);
  put("dqz", 7);
  put("lxcc", 2);
  put("matchclose", json{6, 1});
  run("restart");
  run("tap index/dq");
  run("wait 200");
  run("tick");
  ASSERT_TRUE(exists(hub("BLDZA")));
  json s = store();
  EXPECT_EQ(s["zdjf10"], 1);
  EXPECT_EQ(s["lxcc"], 3);
  EXPECT_FALSE(s.contains("matchclose"));
  EXPECT_FALSE(s.contains("aftermatch"));
  run("tap " + hub("BLDZA"));
  run("restart");
  run("tap index/dq");
  run("wait 1200");
  EXPECT_FALSE(exists(hub("BLDZA")));
  EXPECT_EQ(store()["zdjf10"], 1);
  EXPECT_EQ(store()["lxcc"], 3);
}

TEST_F(Season, StoredValuesOutOfRangeNeverBreakTheSeason) {
  // A playoff list shorter than the seeding: a win names nobody and ends the run.
  openHub({{"dqz", 45}, {"jhspm", 7}, {"sj", 3}, {"tidsarr", json::array()}});
  run("tick");
  playoffMatch(true);
  EXPECT_EQ(text(hub("ggb/box/wz")), cat("You win in the second round.", content::kNobodyLeft));
  EXPECT_EQ(store()["tijs"], 1);
  run("press Ok");

  // A stage the game does not know: the week's results are shown and counted.
  openHub({{"dqz", 25}, {"sj", 9}, {"jhspm", 44}});
  run("tick");
  matchEnds(1, {1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_TRUE(exists(hub("BLDZA/who8")));
  EXPECT_EQ(store()["zdjf16"], 1);

  // Week counters and signals that name no league week or playoff round: the
  // signal goes down and nothing else happens.
  const struct {
    std::int32_t week, signal;
  } cases[] = {{std::numeric_limits<std::int32_t>::min(), 1},
               {std::numeric_limits<std::int32_t>::max(), 2},
               {20, 1},
               {38, 1},
               {40, 2},
               {10, 7},
               {0, -1}};
  for (const auto& k : cases) {
    SCOPED_TRACE(cat("week ", k.week, " signal ", k.signal));
    openHub({{"dqz", k.week}, {"sj", 1}});
    run("tick");
    matchEnds(k.signal, {1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(career()["GAME.bsjs"], 0);
    EXPECT_FALSE(exists(hub("BLDZA")));
    EXPECT_FALSE(shown(hub("ggb")));
    run("wait 1100");
    EXPECT_TRUE(exists(kHub));
  }
}

TEST_F(Season, RankingListTellsTheSeasonsAndHowTiesGo) {
  json earlier = json::array();
  earlier.push_back({{"season", 1},
                     {"week", 51},
                     {"qualifier", 3},
                     {"group", 9},
                     {"round", 44},
                     {"won", 0},
                     {"prize", 40}});
  earlier.push_back({{"season", 2},
                     {"week", 51},
                     {"qualifier", 1},
                     {"group", 1},
                     {"round", 50},
                     {"won", 1},
                     {"prize", 540}});
  earlier.push_back({{"season", 3},
                     {"week", 19},
                     {"qualifier", 2},
                     {"group", 0},
                     {"round", 0},
                     {"won", 0},
                     {"prize", 0}});
  json keys{{"dqz", 30}, {"seasonhistory", earlier}};
  for (int k = 1; k <= 16; ++k) keys[cat("zdjf", k)] = 3;
  keys["zdjf16"] = 2;
  keys["zdjf4"] = 9;
  openHub(keys);
  run("tick");
  run("tap " + hub("phb"));
  EXPECT_EQ(text(hub("DUC/box/standings/ties")),
            "On equal points your team is placed ahead of the others.");
  // A user who lost the qualifier sees the championship group in week 30.
  EXPECT_EQ(text(hub("DUC/box/standings/team1")), live().lsJBb[3]);
  EXPECT_TRUE(shown(hub("DUC/box/standings/team16")));
  run("tap " + hub("DUC/box/seasons"));
  EXPECT_TRUE(shown(hub("DUC/box/history")));
  EXPECT_FALSE(shown(hub("DUC/box/standings")));
  const std::string page = hub("DUC/box/history/");
  const struct {
    int row;
    std::vector<std::string> cells;
  } rows[] = {{1, {"Season 3", "2nd", "16th so far", "-", "0"}},
              {2, {"Season 2", "1st", "1st", "Champions", "5400000"}},
              {3, {"Season 1", "3rd", "9th", "out in the first round", "400000"}}};
  const char* names[] = {"season", "cup", "group", "playoffs", "prize"};
  for (const auto& r : rows) {
    for (std::size_t k = 0; k < 5; ++k) {
      EXPECT_EQ(text(page + cat(names[k], r.row)), r.cells[k]) << r.row << " " << names[k];
    }
  }
  EXPECT_FALSE(shown(page + "season4"));

  // After the group close the row takes the final place and the playoffs.
  run("tap " + hub("DUC/box/clo"));
  live().dqz = 37;
  matchEnds(1, {1, 1, 1, 1, 1, 1, 1, 1});
  run("wait 1000");
  run("tap " + hub("BLDZA"));
  run("press 确定");
  run("tap " + hub("phb"));
  run("tap " + hub("DUC/box/seasons"));
  const int place = career()["jhspm"];
  EXPECT_EQ(text(page + "group1"), cat(place, place == 1   ? "st"
                                              : place == 2 ? "nd"
                                              : place == 3 ? "rd"
                                                           : "th"));
  EXPECT_EQ(text(page + "playoffs1"), cat("from week ", place <= 2   ? 47
                                                        : place <= 4 ? 46
                                                        : place <= 6 ? 45
                                                                     : 44));
}

}  // namespace
}  // namespace fs
