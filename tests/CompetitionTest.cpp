// The rules of the competitions on a career and a store in memory, without
// any screen: the pairing tables, the week's pairs and points, the fans, the
// qualifier and group closes with the seeding, the playoff results and the
// season history, with stored values out of their range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/CompetitionTexts.h"
#include "content/Pairings.h"
#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "rules/career/Random.h"
#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"
#include "rules/season/League.h"
#include "rules/season/Turnover.h"

namespace fs {
namespace {

using competition::League;

// The rules note what they change; these save it in one flush, as the end of
// a match saves the whole of its change, so the tests can read the store.
namespace saved {
void flush(Career& c, const Changes& ch) {
  if (!ch.written.empty() || !ch.removed.empty()) save(c, ch);
}
bool award(Career& c, std::int64_t week, const std::array<std::int32_t, 8>& results) {
  Changes ch;
  const bool out = competition::award(c, week, results, ch);
  flush(c, ch);
  return out;
}
competition::Fans fansAfter(Career& c, Random& rng, bool won) {
  Changes ch;
  auto out = competition::fansAfter(c, rng, won, ch);
  flush(c, ch);
  return out;
}
competition::QualifierClose scjs(Career& c) {
  Changes ch;
  auto out = competition::scjs(c, ch);
  flush(c, ch);
  return out;
}
competition::GroupClose scjs2(Career& c) {
  Changes ch;
  auto out = competition::scjs2(c, ch);
  flush(c, ch);
  return out;
}
competition::PlayoffResult playoffResult(Career& c, std::int64_t week, bool won) {
  Changes ch;
  auto out = competition::playoffResult(c, week, won, ch);
  flush(c, ch);
  return out;
}
void tijsFun(Career& c) {
  Changes ch;
  competition::tijsFun(c, ch);
  flush(c, ch);
}
void seasonTurnover(Career& c) {
  Changes ch;
  fs::seasonTurnover(c, ch);
  flush(c, ch);
}
}  // namespace saved

// A pair of teams without its order, to count meetings.
std::pair<int, int> meeting(const content::Pairing& p) {
  return std::minmax(static_cast<int>(p.left), static_cast<int>(p.right));
}

template <class Rounds>
void expectEveryTeamOnceAWeek(const Rounds& rounds, int teams) {
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    std::set<int> seen;
    for (const content::Pairing& p : rounds[r]) {
      seen.insert(p.left);
      seen.insert(p.right);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(teams)) << "round " << r;
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), teams - 1);
  }
}

TEST(PairingTables, QualifierIsASingleRoundRobinWithTheUserLeftInSlotOne) {
  const auto& rounds = content::qualifierPairings();
  expectEveryTeamOnceAWeek(rounds, 10);
  std::map<std::pair<int, int>, int> met;
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    const int week = 2 * static_cast<int>(r) + 2;
    EXPECT_EQ(rounds[r][0].left, 9);
    EXPECT_EQ(rounds[r][0].right, week / 2 - 1) << "week " << week;
    for (const auto& p : rounds[r]) ++met[meeting(p)];
  }
  EXPECT_EQ(met.size(), 45u);  // all ten choose two
  for (const auto& [teams, times] : met) EXPECT_EQ(times, 1);
}

TEST(PairingTables, GroupMeetsEveryPairOnceButTwoTwiceAndTwoNever) {
  const auto& rounds = content::groupPairings();
  expectEveryTeamOnceAWeek(rounds, 16);
  std::map<std::pair<int, int>, std::vector<int>> met;  // the weeks of each meeting
  std::vector<int> ours;
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    const int week = static_cast<int>(r) + 22;
    EXPECT_EQ(rounds[r][0].left, 15);
    ours.push_back(rounds[r][0].right);
    for (const auto& p : rounds[r]) met[meeting(p)].push_back(week);
  }
  EXPECT_EQ(ours, (std::vector<int>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 1, 0, 3, 2}));
  const std::set<std::pair<int, int>> twice{{1, 12}, {0, 13}}, never{{0, 12}, {1, 13}};
  for (int a = 0; a < 16; ++a) {
    for (int b = a + 1; b < 16; ++b) {
      const std::pair<int, int> key{a, b};
      const std::size_t times = met.count(key) != 0 ? met[key].size() : 0;
      if (twice.count(key) != 0) {
        EXPECT_EQ(met[key], (std::vector<int>{35, 36})) << a << "-" << b;
      } else {
        EXPECT_EQ(times, never.count(key) != 0 ? 0u : 1u) << a << "-" << b;
      }
    }
  }
  // Slots as the table prints them, left and right in order.
  const struct {
    int week, slot, left, right;
  } spots[] = {{26, 6, 13, 8},  {27, 6, 14, 8}, {31, 7, 12, 6},
               {27, 8, 11, 13}, {33, 2, 14, 0}, {34, 5, 11, 4}};
  for (const auto& s : spots) {
    const auto& p =
        rounds[static_cast<std::size_t>(s.week - 22)][static_cast<std::size_t>(s.slot - 1)];
    EXPECT_EQ(p.left, s.left) << "week " << s.week << " slot " << s.slot;
    EXPECT_EQ(p.right, s.right) << "week " << s.week << " slot " << s.slot;
  }
}

class Competition : public ::testing::Test {
 protected:
  Competition() { c.ZDMC = "Nightfall"; }
  // The points of the given table rows, the others at 0.
  void points(std::initializer_list<std::pair<int, double>> rows) {
    c.zdjf.fill(0);
    for (auto [row, p] : rows) c.zdjf[static_cast<std::size_t>(row)] = p;
  }
  // Group points that put the user in place P: entry e has 15 - e points and
  // the user ties with the entry in place P, winning the tie.
  void groupPlace(int place) {
    for (int e = 0; e < 15; ++e) c.zdjf[static_cast<std::size_t>(e)] = 15 - e;
    c.zdjf[15] = 16 - place;
  }
  int flushesOf(const std::function<void()>& fn) {
    const int before = store.flushes;
    fn();
    return store.flushes - before;
  }

  MemoryStore store;
  Career c{store};
  Random rng{3};
};

TEST_F(Competition, TheLeagueAndThePairsOfEveryWeek) {
  struct Case {
    std::int64_t week;
    League league;
    int pairs;
    int opponentRow;  // the right team of slot 1; -1 for a week without pairs
  };
  const Case cases[] = {
      {1, League::None, 0, -1},      {2, League::Qualifier, 5, 0},  {3, League::None, 0, -1},
      {10, League::Qualifier, 5, 4}, {18, League::Qualifier, 5, 8}, {19, League::None, 0, -1},
      {20, League::None, 0, -1},     {22, League::Group, 8, 14},    {29, League::Group, 8, 7},
      {33, League::Group, 8, 1},     {36, League::Group, 8, 2},     {37, League::None, 0, -1},
      {44, League::None, 0, -1},     {0, League::None, 0, -1},      {-4, League::None, 0, -1},
      {52, League::None, 0, -1},     {1000, League::None, 0, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(cat("week ", static_cast<int>(k.week)));
    EXPECT_EQ(competition::leagueOf(k.week), k.league);
    EXPECT_EQ(competition::pairsOf(k.week), k.pairs);
    const std::vector<competition::Pair> week = competition::pairs(c, k.week);
    ASSERT_EQ(week.size(), static_cast<std::size_t>(k.pairs));
    if (week.empty()) continue;
    // Slot 1: the team's own name on the left, on the user's row of the table.
    EXPECT_EQ(week[0].left, "Nightfall");
    EXPECT_EQ(week[0].leftRow, k.league == League::Qualifier ? 9 : 15);
    EXPECT_EQ(week[0].rightRow, k.opponentRow);
    // Every other slot shows the tags of its rows.
    const auto& table = k.league == League::Qualifier ? std::span<const std::string>(c.lsJBa)
                                                      : std::span<const std::string>(c.lsJBb);
    for (std::size_t slot = 1; slot < week.size(); ++slot) {
      EXPECT_EQ(week[slot].left, table[static_cast<std::size_t>(week[slot].leftRow)]);
      EXPECT_EQ(week[slot].right, table[static_cast<std::size_t>(week[slot].rightRow)]);
    }
  }
}

TEST_F(Competition, WeekFoursBoardAndTheWeeksWithoutOne) {
  c.dqz = 4;
  const auto week = competition::openWeek(c);
  const std::vector<std::pair<std::string, std::string>> want{{"Nightfall", c.lsJBa[1]},
                                                              {c.lsJBa[0], c.lsJBa[3]},
                                                              {c.lsJBa[2], c.lsJBa[6]},
                                                              {c.lsJBa[4], c.lsJBa[7]},
                                                              {c.lsJBa[8], c.lsJBa[5]}};
  ASSERT_EQ(week.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(week[k].left, want[k].first) << "slot " << k + 1;
    EXPECT_EQ(week[k].right, want[k].second) << "slot " << k + 1;
  }
  EXPECT_EQ(c.dsmc, c.lsJBa[1]);

  // A group week: eight pairs, slot 1 against the table's opponent.
  c.dqz = 35;
  const auto group = competition::openWeek(c);
  ASSERT_EQ(group.size(), 8u);
  EXPECT_EQ(group[0].left, "Nightfall");
  EXPECT_EQ(group[0].right, c.lsJBb[3]);
  EXPECT_EQ(group[7].left, c.lsJBb[11]);
  EXPECT_EQ(c.dsmc, c.lsJBb[3]);

  // No board outside the league weeks; the opponent's tag stays.
  for (std::int32_t w :
       {1, 3, 19, 20, 21, 37, 44, 0, -6, 53, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()}) {
    c.dqz = w;
    EXPECT_TRUE(competition::openWeek(c).empty()) << w;
    EXPECT_EQ(c.dsmc, c.lsJBb[3]) << w;
  }
}

TEST_F(Competition, AwardGivesEachSlotsPointToItsWinnerInOneFlush) {
  struct Case {
    int week;
    std::array<std::int32_t, 8> results;
    std::vector<int> credited;  // rows that gain a point, in any order
  };
  const Case cases[] = {
      // Week 4: U - 1, 0 - 3, 2 - 6, 4 - 7, 8 - 5; slots 6 to 8 are not read.
      {4, {1, 1, 1, 1, 1, 0, 0, 0}, {9, 0, 2, 4, 8}},
      {4, {0, 0, 0, 0, 0, 1, 1, 1}, {1, 3, 6, 7, 5}},
      // Week 33, slot 2 pairs 14 and 0; week 34, slot 5 pairs 11 and 4.
      {33, {1, 1, 0, 0, 0, 0, 0, 0}, {15, 14, 2, 3, 4, 5, 6, 7}},
      {33, {0, 0, 1, 1, 1, 1, 1, 1}, {1, 0, 12, 13, 10, 11, 8, 9}},
      {34, {1, 0, 0, 0, 1, 0, 0, 0}, {15, 1, 2, 3, 11, 5, 6, 7}},
      {34, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7}},
      // A slot result other than 1 counts for the right team.
      {2, {7, -1, 2, 1, 1, 1, 1, 1}, {0, 8, 7, 3, 4}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(cat("week ", k.week));
    c.zdjf.fill(0);
    c.zdjf[12] = 2.5;
    std::array<double, 16> want{};
    want[12] = 2.5;
    for (int row : k.credited) want[static_cast<std::size_t>(row)] += 1;
    EXPECT_EQ(flushesOf([&] { EXPECT_TRUE(saved::award(c, k.week, k.results)); }), 1);
    EXPECT_EQ(c.zdjf, want);
    for (int i = 1; i <= 16; ++i) {
      EXPECT_EQ(store.readReal(cat("zdjf", i)), want[static_cast<std::size_t>(i - 1)]) << i;
    }
  }
  // A week with no league match awards nothing and writes nothing.
  for (int w : {0, 1, 3, 19, 21, 37, 44, 99}) {
    const auto before = c.zdjf;
    EXPECT_EQ(flushesOf([&] { EXPECT_FALSE(saved::award(c, w, {1, 1, 1, 1, 1, 1, 1, 1})); }), 0);
    EXPECT_EQ(c.zdjf, before) << w;
  }
}

TEST_F(Competition, PlayedWeekIsTheWeekBeforeTheCounter) {
  const std::pair<std::int32_t, int> cases[] = {{5, 4},
                                                {19, 18},
                                                {37, 36},
                                                {45, 44},
                                                {51, 50},
                                                {1, 0},
                                                {0, 0},
                                                {-3, 0},
                                                {54, 0},
                                                {std::numeric_limits<std::int32_t>::min(), 0},
                                                {std::numeric_limits<std::int32_t>::max(), 0}};
  for (auto [counter, week] : cases) {
    c.dqz = counter;
    EXPECT_EQ(competition::playedWeek(c), week) << counter;
  }
}

// The hub's "The next match:" by week: the qualifier team of this week or, in
// an odd week, of the next; the first group team before the group; the group
// team of the week; after the group the next playoff opponent while the run
// goes on; nobody when no match is left this season.
TEST_F(Competition, TheNextOpponentByWeek) {
  const auto& qualifier = c.lsJBa;
  const auto& group = c.lsJBb;
  struct Case {
    std::int32_t week;
    std::vector<std::string> playoffList;
    std::int32_t runEnded;
    std::optional<std::string> named;
  };
  const std::vector<std::string> list{"KZ", "Lumora"};
  const Case cases[] = {
      {1, {}, 0, qualifier[0]},    {2, {}, 0, qualifier[0]},
      {3, {}, 0, qualifier[1]},    {10, {}, 0, qualifier[4]},
      {17, {}, 0, qualifier[8]},   {18, {}, 0, qualifier[8]},
      {19, list, 0, group[0]},     {21, {}, 0, group[0]},
      {22, {}, 0, group[0]},       {29, {}, 0, group[7]},
      {36, list, 0, group[14]},    {37, list, 0, "KZ"},
      {44, list, 0, "KZ"},         {50, {"Lumora"}, 0, "Lumora"},
      {45, list, 1, std::nullopt},  // the run has ended
      {40, {}, 0, std::nullopt},    // no playoff place
      {52, {}, 0, std::nullopt},   {0, list, 0, std::nullopt},
      {-4, list, 0, std::nullopt}, {std::numeric_limits<std::int32_t>::min(), {}, 0, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.week);
    c.dqz = k.week;
    c.tidsArr = k.playoffList;
    c.tijs = k.runEnded;
    EXPECT_EQ(competition::nextOpponent(c), k.named);
  }
}

TEST_F(Competition, FansRiseOrFallByTheDrawAndStayInRange) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t fans;
    bool won;
    double u;  // the draw: N is the least whole number not below 500u
    int n;
    std::int32_t after;
  };
  const Case cases[] = {
      {100, false, 0.599, 300, 0},  // 100 fans minus 300 leave none
      {100, true, 0.599, 300, 400},
      {1000, false, 0.0, 1, 999},  // a draw of 0 still moves one fan
      {1000, true, 0.9999, 500, 1500},
      {kMax - 10, true, 0.5, 250, kMax},
      {std::numeric_limits<std::int32_t>::min(), false, 0.5, 250, 0},
      {-50, true, 0.02, 10, 0},  // a stored count below zero comes back to zero
  };
  c.lxcc = 3;
  c.lxbc = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(cat(k.fans, k.won ? " won" : " lost"));
    c.fssl = k.fans;
    rng.queue(k.u);
    const competition::Fans got = saved::fansAfter(c, rng, k.won);
    EXPECT_EQ(got.change, k.n);
    EXPECT_EQ(c.fssl, k.after);
    EXPECT_EQ(store.readInt("fssl"), k.after);
    EXPECT_EQ(got.text, k.won ? cat("You've won 3games in a row, that's great, have", k.n,
                                    "people decided to be your fans")
                              : cat("You have lost2games in a row, have", k.n,
                                    "people not pay attention to your team."));
  }
}

TEST_F(Competition, QualifierCloseByPlaceOneWithTheTieToTheUser) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> rows;
    bool won;
    int place;
  };
  const Case cases[] = {
      {"nine wins", {{9, 9}, {0, 8}, {4, 6}}, true, 1},
      {"a tie at the top", {{9, 5}, {0, 5}, {8, 5}}, true, 1},
      {"second", {{9, 7}, {3, 8}}, false, 2},
      {"no win at all",
       {{0, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}},
       false,
       10},
  };
  double group = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.zdjf.fill(0);
    for (auto [row, p] : k.rows) c.zdjf[static_cast<std::size_t>(row)] = p;
    c.zdjf[12] = ++group;  // a group counter stays as it is
    c.sj = 0;
    c.zhiji = 25.3;
    c.gongzi = 0.1;
    c.dqz = 19;
    c.seasonHistory.clear();
    competition::QualifierClose got;
    EXPECT_EQ(flushesOf([&] { got = saved::scjs(c); }), 1);
    EXPECT_EQ(got.won, k.won);
    EXPECT_EQ(got.place, k.place);
    EXPECT_EQ(got.notice.ok, "Ok");
    if (k.won) {
      EXPECT_EQ(got.notice.text,
                "Congratulations in Morvane cup title, won the first prize, 100000, increase in "
                "wages 20000.");
      EXPECT_EQ(c.sj, 1);
      EXPECT_DOUBLE_EQ(c.zhiji, 35.3);
      EXPECT_DOUBLE_EQ(c.gongzi, 2.1);
    } else {
      EXPECT_EQ(got.notice.text, "Morvane cup results.");
      EXPECT_EQ(c.sj, 0);
      EXPECT_DOUBLE_EQ(c.zhiji, 25.3);
    }
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(store.readReal(cat("zdjf", i)), 0.0) << i;
    EXPECT_EQ(c.zdjf[12], group);
    EXPECT_EQ(store.readInt("sj"), c.sj);
    EXPECT_EQ(store.readReal("zhiji"), c.zhiji);
    ASSERT_EQ(c.seasonHistory.size(), 1u);
    EXPECT_EQ(c.seasonHistory[0].qualifier, k.place);
    EXPECT_EQ(c.seasonHistory[0].prize, k.won ? 10 : 0);
  }
}

TEST_F(Competition, GroupCloseByPlaceWithPrizeRankingNamesAndSeeding) {
  const auto& b = c.lsJBb;
  // With groupPlace(P) the entries stand in table order around the user.
  auto tagInPlace = [&](int user, int p) -> std::string {
    if (p == user) return "My team";
    return b[static_cast<std::size_t>(p < user ? p - 1 : p - 2)];
  };
  struct Case {
    int place;
    double funds, wage;
    int stage, firstWeek;
    std::vector<int> opponents;  // places met in order
  };
  const Case cases[] = {
      {1, 30, 10, 2, 47, {5, 4, 3, 2}},          {2, 30, 10, 2, 47, {5, 4, 3, 1}},
      {3, 10, 5, 3, 46, {6, 5, 4, 2, 1}},        {7, 10, 5, 3, 44, {10, 6, 5, 4, 3, 2, 1}},
      {10, 10, 5, 3, 44, {7, 6, 5, 4, 3, 2, 1}},
  };
  for (const Case& k : cases) {
    for (std::int32_t stage : {0, 1}) {  // the group is read the same after either qualifier
      SCOPED_TRACE(cat("place ", k.place, " from stage ", stage));
      groupPlace(k.place);
      c.sj = stage;
      c.zhiji = 10;
      c.gongzi = 1;
      c.dqz = 37;
      c.tidsArr = {"stale"};
      competition::GroupClose got;
      EXPECT_EQ(flushesOf([&] { got = saved::scjs2(c); }), 1);
      EXPECT_EQ(got.place, k.place);
      EXPECT_EQ(got.notice.text,
                cat("Congratulations you won", k.place, content::groupClosePhrase(k.place)));
      EXPECT_EQ(got.notice.ok, "确定");
      const char* ending = k.place == 1 ? "st" : k.place == 2 ? "nd" : k.place == 3 ? "rd" : "th";
      EXPECT_EQ(got.notice.text.rfind(cat("Congratulations you won", k.place, ending,
                                          " place in the Skyforge小组循环赛."),
                                      0),
                0u)
          << got.notice.text;
      EXPECT_EQ(c.sj, k.stage);
      EXPECT_DOUBLE_EQ(c.zhiji, 10 + k.funds);
      EXPECT_DOUBLE_EQ(c.gongzi, 1 + k.wage);
      for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(c.pm[static_cast<std::size_t>(p - 1)], tagInPlace(k.place, p)) << p;
        EXPECT_EQ(store.readText(cat("pm", p)), tagInPlace(k.place, p)) << p;
      }
      std::vector<std::string> want;
      for (int p : k.opponents) want.push_back(tagInPlace(k.place, p));
      EXPECT_EQ(c.tidsArr, want);
      EXPECT_EQ(store.readTexts("tidsarr"), want);
      EXPECT_EQ(c.jhspm, k.place);
      EXPECT_EQ(store.readInt("jhspm"), k.place);
      // As many opponents as playoff weeks, and never the user's own place.
      EXPECT_EQ(firstPlayoffWeek(c.jhspm), k.firstWeek);
      EXPECT_EQ(static_cast<int>(c.tidsArr.size()), 51 - k.firstWeek);
      for (const auto& tag : c.tidsArr) EXPECT_NE(tag, "My team");
    }
  }
}

TEST_F(Competition, GroupPlacesElevenToSixteenGiveNothing) {
  for (int place : {11, 12, 16}) {
    SCOPED_TRACE(cat("place ", place));
    groupPlace(place);
    c.sj = 0;
    c.jhspm = 0;
    c.zhiji = 10;
    c.dqz = 37;
    c.tidsArr.clear();
    c.pm.fill("");
    const competition::GroupClose got = saved::scjs2(c);
    EXPECT_EQ(got.place, place);
    EXPECT_EQ(got.notice.text, "Morvane cup results.");
    EXPECT_EQ(got.notice.ok, "Ok");
    EXPECT_EQ(c.sj, 0);
    EXPECT_EQ(c.jhspm, 0);
    EXPECT_DOUBLE_EQ(c.zhiji, 10);
    EXPECT_TRUE(c.tidsArr.empty());
    EXPECT_EQ(c.pm[0], "");
    EXPECT_EQ(firstPlayoffWeek(c.jhspm), 0);
  }
}

TEST_F(Competition, SeedingTableAndPlacesWithoutPlayoffs) {
  for (int p = 1; p <= 10; ++p) {
    const std::vector<int>& list = competition::seedingOf(p);
    EXPECT_EQ(static_cast<int>(list.size()), 51 - firstPlayoffWeek(p)) << p;
    for (int q : list) {
      EXPECT_NE(q, p);
      EXPECT_GE(q, 1);
      EXPECT_LE(q, 10);
    }
  }
  c.pm = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  EXPECT_TRUE(competition::tidsFun(c, 3));
  EXPECT_EQ(c.tidsArr, (std::vector<std::string>{"F", "E", "D", "B", "A"}));
  EXPECT_EQ(c.jhspm, 3);
  for (int p : {0, 11, -1, 99}) {
    EXPECT_TRUE(competition::seedingOf(p).empty());
    EXPECT_FALSE(competition::tidsFun(c, p));
    EXPECT_EQ(c.jhspm, 3);
    EXPECT_EQ(c.tidsArr.size(), 5u);
  }
}

TEST_F(Competition, PlayoffResultByWeekAndResult) {
  struct Case {
    int week;
    bool won;
    std::string text;
    double funds, wage;
    bool ended;
  };
  const Case cases[] = {
      {44, false,
       "The first round was eliminated, won the prize of 300000, increase in wages 100000.", 30, 10,
       true},
      {45, false,
       "The second round was eliminated, won the prize of 400000, increase in wages 150000.", 40,
       15, true},
      {46, false,
       "The third round was eliminated, won the prize of 500000,increase in wages 200000.", 50, 20,
       true},
      {47, false,
       "The fourth round was eliminated, won the prize of 1000000,increase in wages 250000.", 100,
       25, true},
      {48, false,
       "The fifth round was eliminated, won the prize of 1500000, increase in wages 300000.", 150,
       30, true},
      {49, false, "The semi-final lost,won the prize of 2000000, increase in wages 350000.", 200,
       35, true},
      {50, false, "Lost the final,won the prize of 2500000, increase in wages 400000.", 250, 40,
       true},
      {44, true, "You win in the first round, the next opponent:Next", 0, 0, false},
      {45, true, "You win in the second round, the next opponent:Next", 0, 0, false},
      {46, true, "You win in the third round, next opponent:Next", 0, 0, false},
      {47, true, "You win in the four round, next opponent:Next", 0, 0, false},
      {48, true, "You win in the five round, next opponent:Next", 0, 0, false},
      {49, true, "The semi-final win，finals opponent:Next", 0, 0, false},
      {50, true, content::kChampionNotice, 500, 50, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(cat("week ", k.week, k.won ? " won" : " lost"));
    c.zhiji = 1.5;
    c.gongzi = 2;
    c.tijs = 0;
    c.dqz = k.week + 1;
    c.tidsArr = {"Next", "Later"};
    competition::PlayoffResult got;
    EXPECT_EQ(flushesOf([&] { got = saved::playoffResult(c, k.week, k.won); }), 1);
    EXPECT_TRUE(got.shown);
    EXPECT_EQ(got.text, k.text);
    EXPECT_DOUBLE_EQ(c.zhiji, 1.5 + k.funds);
    EXPECT_DOUBLE_EQ(c.gongzi, 2 + k.wage);
    EXPECT_EQ(got.runEnded, k.ended);
    EXPECT_EQ(c.tijs, k.ended ? 1 : 0);
    EXPECT_EQ(store.readInt("tijs"), c.tijs);
    EXPECT_EQ(store.readReal("zhiji"), c.zhiji);
    EXPECT_EQ(c.tidsArr.size(), 2u);  // the list is cleared by the notice's OK
    // With the run ended every week after it trains.
    for (int w = k.week + 1; w <= 50; ++w) EXPECT_EQ(isMatchWeek(w, 7, c.tijs), !k.ended) << w;
  }
  const std::string champion = content::kChampionNotice;
  EXPECT_NE(champion.find("5000000"), std::string::npos);
  EXPECT_NE(champion.find("500000"), std::string::npos);
}

TEST_F(Competition, PlayoffWithoutARoundOrWithoutAnOpponentLeft) {
  // A week with no playoff round changes nothing.
  for (std::int64_t w : {std::int64_t{0}, std::int64_t{37}, std::int64_t{43}, std::int64_t{51},
                         std::int64_t{-44}, std::numeric_limits<std::int64_t>::max()}) {
    c.zhiji = 5;
    c.tijs = 0;
    EXPECT_EQ(flushesOf([&] { EXPECT_FALSE(saved::playoffResult(c, w, true).shown); }), 0);
    EXPECT_EQ(c.zhiji, 5);
    EXPECT_EQ(c.tijs, 0);
  }
  // A win before the final with nobody left in the list names nobody and ends the run.
  c.tidsArr.clear();
  c.dqz = 46;
  const competition::PlayoffResult got = saved::playoffResult(c, 45, true);
  EXPECT_TRUE(got.shown);
  EXPECT_TRUE(got.runEnded);
  EXPECT_EQ(got.text, cat("You win in the second round.", content::kNobodyLeft));
  EXPECT_EQ(c.tijs, 1);
  // A list longer than the rounds left: the final still ends the run.
  c.tijs = 0;
  c.tidsArr = {"A", "B", "C"};
  EXPECT_TRUE(saved::playoffResult(c, 50, true).runEnded);
}

TEST_F(Competition, EndOfTheRunClearsTheListAndTheOpponentIndexOnce) {
  c.tidsArr = {"A", "B"};
  c.dsint = 60;
  save(c, {Field::tidsArr, Field::dsint});
  c.tijs = 0;
  EXPECT_EQ(flushesOf([&] { saved::tijsFun(c); }), 0);  // the run goes on
  EXPECT_EQ(c.tidsArr.size(), 2u);
  c.tijs = 1;
  EXPECT_EQ(flushesOf([&] { saved::tijsFun(c); }), 1);
  EXPECT_TRUE(c.tidsArr.empty());
  EXPECT_EQ(c.dsint, 0);
  EXPECT_FALSE(store.has("tidsarr"));
  EXPECT_EQ(store.readInt("dsint"), 0);
}

TEST_F(Competition, PlaceOneRunsFromWeek47AgainstPlacesFiveToTwo) {
  groupPlace(1);
  c.dqz = 37;
  saved::scjs2(c);
  const std::vector<std::string> list = c.tidsArr;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], c.pm[4]);
  for (int w = 44; w <= 46; ++w) EXPECT_FALSE(isMatchWeek(w, c.jhspm, c.tijs)) << w;
  EXPECT_TRUE(isMatchWeek(47, c.jhspm, c.tijs));
  // The match of week 47 took the first opponent off the list.
  c.tidsArr.erase(c.tidsArr.begin());
  c.dqz = 48;
  EXPECT_EQ(saved::playoffResult(c, 47, true).text,
            "You win in the four round, next opponent:" + c.pm[3]);
}

TEST_F(Competition, AWholeSeasonsStoryAndTheNextOne) {
  // Season 1: second in the qualifier, fourth in the group, out in week 48.
  c.dqz = 19;
  points({{9, 7}, {3, 8}});
  saved::scjs(c);
  c.dqz = 37;
  groupPlace(4);
  saved::scjs2(c);
  c.dqz = 47;
  saved::playoffResult(c, 46, true);
  c.dqz = 48;
  saved::playoffResult(c, 47, true);
  c.dqz = 49;
  saved::playoffResult(c, 48, false);
  ASSERT_EQ(c.seasonHistory.size(), 1u);
  SeasonStory s = c.seasonHistory[0];
  EXPECT_EQ(s.season, 1);
  EXPECT_EQ(s.qualifier, 2);
  EXPECT_EQ(s.group, 4);
  EXPECT_EQ(s.round, 48);
  EXPECT_EQ(s.roundWon, 0);
  EXPECT_DOUBLE_EQ(s.prize, 10 + 150);
  EXPECT_EQ(competition::seasonNumber(c), 1);

  // After the turnover the next season has no entry until its qualifier close.
  saved::seasonTurnover(c);
  EXPECT_EQ(competition::currentStory(c), nullptr);
  EXPECT_EQ(competition::seasonNumber(c), 2);
  c.dqz = 19;
  points({{9, 9}});
  saved::scjs(c);
  ASSERT_EQ(c.seasonHistory.size(), 2u);
  EXPECT_EQ(c.seasonHistory[1].season, 2);
  EXPECT_EQ(c.seasonHistory[1].qualifier, 1);
  EXPECT_DOUBLE_EQ(c.seasonHistory[1].prize, 10);
  EXPECT_EQ(competition::currentStory(c), &c.seasonHistory[1]);

  // The history survives a relaunch.
  Career again(store);
  kaishi(again);
  ASSERT_EQ(again.seasonHistory.size(), 2u);
  EXPECT_EQ(again.seasonHistory[0].group, 4);
  EXPECT_EQ(again.seasonHistory[0].round, 48);
  EXPECT_DOUBLE_EQ(again.seasonHistory[0].prize, 160);
  EXPECT_EQ(again.seasonHistory[1].qualifier, 1);
  // A new game starts a new history.
  clear(again);
  EXPECT_TRUE(again.seasonHistory.empty());
  EXPECT_FALSE(store.has("seasonhistory"));
}

TEST_F(Competition, AnEntryBelongsToItsSeasonWhateverItsWeek) {
  // The last season's entry was last updated in week 19 (its group close
  // never came); this season's qualifier close comes in week 20. By the weeks
  // alone it would read as last season's entry.
  c.seasonHistory = {SeasonStory{1, 19, 4, 0, 0, 0, 0}};
  c.season = 1;
  saved::seasonTurnover(c);
  c.dqz = 20;
  points({{9, 9}});
  saved::scjs(c);
  ASSERT_EQ(c.seasonHistory.size(), 2u);
  EXPECT_EQ(c.seasonHistory[0].qualifier, 4);
  EXPECT_EQ(c.seasonHistory[1].season, 2);
  EXPECT_EQ(c.seasonHistory[1].qualifier, 1);

  // A store from before the season was kept: the season follows from the
  // last entry and the week, at or below the week counter being this season's.
  struct Case {
    std::int32_t entryWeek, dqz, season;
  };
  for (const Case& k : {Case{19, 19, 3}, Case{19, 30, 3}, Case{37, 19, 4}, Case{50, 1, 4}}) {
    SCOPED_TRACE(cat("entry week ", k.entryWeek, ", week ", k.dqz));
    MemoryStore old;
    old.write("seasonhistory", Records{{{"season", 3}, {"week", k.entryWeek}}});
    old.write("dqz", k.dqz);
    old.flush(kMinRoom);
    Career loaded(old);
    kaishi(loaded);
    EXPECT_EQ(loaded.season, k.season);
  }
}

TEST_F(Competition, StoredHistoryOfTheWrongShapeReadsWhatItCan) {
  nlohmann::json good{{"season", 4}, {"week", 49}, {"qualifier", 3}, {"group", 9},
                      {"round", 44}, {"won", 0},   {"prize", 40}};
  nlohmann::json odd{{"season", "four"}, {"week", 1.5}, {"group", 1e12}, {"prize", "lots"}};
  // A list with something that is no entry is no history at all.
  store.write("seasonhistory", Records{good, nlohmann::json::array()});
  store.flush(kMinRoom);
  kaishi(c);
  EXPECT_TRUE(c.seasonHistory.empty());
  // Fields of the wrong type read as 0.
  store.write("seasonhistory", Records{good, odd});
  store.flush(kMinRoom);
  kaishi(c);
  ASSERT_EQ(c.seasonHistory.size(), 2u);
  EXPECT_EQ(c.seasonHistory[0].season, 4);
  EXPECT_EQ(c.seasonHistory[0].group, 9);
  EXPECT_DOUBLE_EQ(c.seasonHistory[0].prize, 40);
  EXPECT_EQ(c.seasonHistory[1].season, 0);
  EXPECT_EQ(c.seasonHistory[1].week, 0);
  EXPECT_EQ(c.seasonHistory[1].group, 0);
  EXPECT_EQ(c.seasonHistory[1].prize, 0);
  // A season count at the top of its range is not pushed past it.
  c.season = std::numeric_limits<std::int32_t>::max();
  saved::seasonTurnover(c);
  EXPECT_EQ(c.season, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(competition::thisSeason(c).season, std::numeric_limits<std::int32_t>::max());
}

TEST_F(Competition, CountersOfEveryKindNeverUpsetThePlaces) {
  // A counter that is not a number sorts lowest; infinities sort as numbers.
  points({{0, std::nan("")}, {1, INFINITY}, {9, -INFINITY}, {2, 3}});
  const std::vector<int> q = competition::places(c, League::Qualifier);
  ASSERT_EQ(q.size(), 10u);
  EXPECT_EQ(q[0], 1);
  EXPECT_EQ(q[1], 2);
  EXPECT_EQ(q[9], 0);
  EXPECT_EQ(competition::ourPlace(c, League::Qualifier), 9);
  EXPECT_TRUE(competition::places(c, League::None).empty());
  EXPECT_EQ(competition::ourPlace(c, League::None), 0);
  EXPECT_EQ(competition::places(c, League::Group).size(), 16u);
}

}  // namespace
}  // namespace fs
