// The rules of the manager's memory of a season: the league's played, won and
// lost counted from each week's results, the team's record of the season,
// the season's leaders and the review made at the turnover.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "rules/career/Random.h"
#include "rules/match/MatchResult.h"
#include "rules/match/PlayerStats.h"
#include "rules/season/Competition.h"
#include "rules/season/LeagueRecord.h"
#include "rules/season/SeasonReview.h"
#include "rules/season/Turnover.h"

namespace fs {
namespace {

using league::Competition;
using league::TeamRecord;
using nlohmann::json;

// The played week's results as the league's table tells them, counted by hand
// from the pairs: for each team row, one match and a win or a loss.
void countByHand(const Career& c, int week, const std::array<std::int32_t, 8>& results,
                 std::vector<TeamRecord>& out) {
  // Only the first pairs.size() results are read. A qualifier week pairs ten teams into five
  // matches, so the last three of the eight numbers are padding.
  const auto pairs = competition::pairs(c, week);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const bool left = results[k] == 1;
    auto& l = out[static_cast<std::size_t>(pairs[k].leftRow)];
    auto& r = out[static_cast<std::size_t>(pairs[k].rightRow)];
    ++l.played;
    ++r.played;
    // The conditional picks the counter itself, so the increment lands in the record. A result of
    // 0 adds to the left team's lost and, on the next line, to the right team's won.
    ++(left ? l.won : l.lost);
    ++(left ? r.lost : r.won);
  }
}

// The end of a week's match as the match leaves it: the week moved on, then
// the week's consequences in one flush.
void playWeek(Career& c, Random& rng, int week, const std::array<std::int32_t, 8>& results) {
  c.dqz = week + 1;
  match::settleAndKeep(c, rng, week, 1, results);
}

// Two counts run side by side over three weeks: the one the career keeps and the one countByHand
// builds from the same results. They are compared after each week, so a wrong week is named at
// once.
TEST(LeagueRecord, LeagueWeeksCountEveryPairInTheFlushOfThePoints) {
  MemoryStore store;
  Career c{store};
  Random rng(3);
  std::vector<TeamRecord> expected(10);
  const std::array<std::array<std::int32_t, 8>, 3> weeks{{
      {1, 0, 1, 1, 0, 0, 0, 0},
      {0, 1, 1, 0, 0, 0, 0, 0},
      {1, 1, 0, 1, 1, 0, 0, 0},
  }};
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    // The qualifier is played in the even weeks, so i = 0, 1, 2 gives weeks 2, 4 and 6.
    const int week = 2 + 2 * static_cast<int>(i);
    const int flushes = store.flushes;
    playWeek(c, rng, week, weeks[i]);
    countByHand(c, week, weeks[i], expected);
    EXPECT_EQ(store.flushes, flushes + 1) << "one flush for the week";
    EXPECT_EQ(league::keptRecord(c, Competition::Qualifier), expected) << "week " << week;
    // The career and the store must agree after the flush, or a reload would show another table
    // than the running game.
    EXPECT_EQ(store.readRecords("leaguerecord"), c.leagueRecord);
  }
  // Every team has played the three weeks, and its wins are its points.
  for (std::size_t row = 0; row < 10; ++row) {
    EXPECT_EQ(expected[row].played, 3);
    EXPECT_EQ(expected[row].won, c.zdjf[row]) << "row " << row;
  }
}

TEST(LeagueRecord, TheQualifierCloseStartsTheGroupAndTheTurnoverTheQualifier) {
  MemoryStore store;
  Career c{store};
  Random rng(5);
  // Eight matches each is the state after weeks 2 to 16, which makes week 18 the ninth and last of
  // the qualifier.
  c.leagueRecord = league::toRecords(std::vector<TeamRecord>(10, TeamRecord{8, 4, 4}));
  playWeek(c, rng, 18, {1, 1, 1, 1, 1, 0, 0, 0});
  // The number of rows tells the two competitions apart: ten for the qualifier, sixteen for the
  // group. The close replaces the ten counted rows with sixteen zeros.
  EXPECT_EQ(league::keptRecord(c, Competition::Group), std::vector<TeamRecord>(16));
  EXPECT_EQ(store.readRecords("leaguerecord")->size(), 16u);
  // The week-18 standings the hub still shows read their record from the points.
  const auto a = match::pendingAftermath(c);
  ASSERT_TRUE(a);
  const auto held =
      league::recordOf(c, Competition::Qualifier, std::span<const double>(a->points.data(), 10));
  // The kept count is the group's by now, so the nine matches cannot come from it. They follow
  // from the weeks played, and the wins from the points.
  EXPECT_EQ(held[9].played, 9);
  EXPECT_EQ(held[9].won, static_cast<int>(a->points[9]));

  // The group counts on from zero.
  playWeek(c, rng, 22, {1, 0, 0, 0, 0, 0, 0, 0});
  const auto group = league::keptRecord(c, Competition::Group);
  ASSERT_EQ(group.size(), 16u);
  // One match and one win: nothing of the eight matches set at the start has leaked into the
  // group.
  EXPECT_EQ(group[15], (TeamRecord{1, 1, 0}));

  c.dqz = 52;
  Changes changed;
  seasonTurnover(c, changed);
  EXPECT_EQ(league::keptRecord(c, Competition::Qualifier), std::vector<TeamRecord>(10));
}

TEST(LeagueRecord, AStoreWithoutACountShowsTheRecordOfThePointsAndCountsOn) {
  MemoryStore store;
  Career c{store};
  Random rng(9);
  // Five qualifier weeks played (2 to 10) before the count was kept.
  c.dqz = 11;
  // Five weeks of five matches give out 25 points, and these ten numbers add up to 25, so they are
  // a table that could really have been played.
  const std::array<double, 10> points{5, 4, 3, 3, 2, 2, 2, 1, 1, 2};
  std::copy(points.begin(), points.end(), c.zdjf.begin());
  const auto shown =
      league::recordOf(c, Competition::Qualifier, std::span<const double>(c.zdjf.data(), 10));
  for (std::size_t row = 0; row < 10; ++row) {
    EXPECT_EQ(shown[row].played, 5);
    EXPECT_EQ(shown[row].won, points[row]);
    EXPECT_EQ(shown[row].lost, 5 - points[row]);
  }
  playWeek(c, rng, 12, {1, 0, 1, 0, 1, 0, 0, 0});
  const auto kept = league::keptRecord(c, Competition::Qualifier);
  ASSERT_EQ(kept.size(), 10u);
  for (std::size_t row = 0; row < 10; ++row) {
    // Six and not one: the first count that is kept starts from the record of the points, five
    // matches here, and adds week 12 to it.
    EXPECT_EQ(kept[row].played, 6);
    EXPECT_EQ(kept[row].won, c.zdjf[row]);
  }
}

TEST(LeagueRecord, ACountOfAnotherShapeIsNoCount) {
  // Each case spoils a list of this record. Its one win and one loss differ from what the points
  // give below, so a list accepted by mistake would show.
  const json good{{"played", 2}, {"won", 1}, {"lost", 1}};
  const std::vector<std::pair<const char*, Records>> cases{
      {"too few", Records(9, good)},
      {"the group's", Records(16, good)},
      {"a text",
       [&] {
         // The lambda is called on the spot, which lets a case copy the good list and change a
         // single field within the initializer.
         Records r(10, good);
         r[3] = "three";
         return r;
       }()},
      {"a count below zero",
       [&] {
         Records r(10, good);
         r[0]["lost"] = -1;
         return r;
       }()},
      {"a real",
       [&] {
         Records r(10, good);
         r[9]["won"] = 1.5;
         return r;
       }()},
      {"a count missing",
       [&] {
         Records r(10, good);
         r[2].erase("played");
         return r;
       }()},
  };
  for (const auto& [what, records] : cases) {
    SCOPED_TRACE(what);
    MemoryStore store;
    Career c{store};
    c.dqz = 5;
    c.zdjf[0] = 2;
    c.leagueRecord = records;
    // One unreadable row makes the whole count void; the other nine good rows are not used either.
    EXPECT_TRUE(league::keptRecord(c, Competition::Qualifier).empty());
    const auto shown =
        league::recordOf(c, Competition::Qualifier, std::span<const double>(c.zdjf.data(), 10));
    // Week 5 has weeks 2 and 4 behind it, so two matches are played. Two points make {2, 2, 0},
    // and no points make {2, 0, 2}.
    EXPECT_EQ(shown[0], (TeamRecord{2, 2, 0}));
    EXPECT_EQ(shown[1], (TeamRecord{2, 0, 2}));
  }
}

TEST(SeasonTally, CountsWinsLossesAndTheBestRun) {
  MemoryStore store;
  Career c{store};
  c.seasonRecord = {json{{"won", 0}, {"lost", 0}, {"run", 0}, {"best", 0}, {"from", 1}}};
  int week = 2;
  // The run goes 1, 2, 0, 1, 2, 3, 0, 1 over weeks 2 to 9. That leaves six wins, two losses, a
  // present run of 1 and a best run of 3.
  for (bool won : {true, true, false, true, true, true, false, true}) {
    Changes changed;
    review::noteMatch(c, week++, won, changed);
  }
  EXPECT_EQ(review::keptTally(c), (review::SeasonTally{6, 2, 1, 3, 1}));

  // A store from before the count counts from its first match, and says so.
  MemoryStore old;
  Career o{old};
  Changes changed;
  review::noteMatch(o, 24, false, changed);
  const auto t = review::keptTally(o);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->from, 24);
  // A tally begun in week 24 has missed matches. One begun in week 2 has not, since the season's
  // first match falls there.
  EXPECT_FALSE(review::wholeSeason(t->from));
  EXPECT_TRUE(review::wholeSeason(2));
}

TEST(SeasonLeaders, TheMostLeadsAndATieGoesToFewerMatchesThenTheFirst) {
  using match::PlayerNumbers;
  // After the name and id come the matches and the kills; the last two numbers are the assists and
  // the count behind the best lead. Ash stands before Bo with equal kills, so taking the first of
  // equals would give the wrong leader.
  const std::vector<PlayerNumbers> numbers{
      {"Ash", 1, 10, 20, 5, 9, 2},
      {"Bo", 2, 8, 20, 6, 12, 2},
      {"Cy", 3, 10, 18, 4, 12, 0},
      {"Di", 4, 10, 0, 1, 0, 3},
  };
  const review::Leaders l = review::leadersOf(numbers);
  ASSERT_TRUE(l.kills && l.assists && l.best);
  EXPECT_EQ(l.kills->name, "Bo");    // 20 kills in 8 matches beats 20 in 10
  EXPECT_EQ(l.assists->name, "Bo");  // 12 assists in 8 beats 12 in 10
  EXPECT_EQ(l.best->name, "Di");
  const review::Leaders none = review::leadersOf({{"Ed", 5, 3, 0, 2, 0, 0}});
  EXPECT_FALSE(none.kills || none.assists || none.best) << "nobody leads with 0";
  // A legend (id 0) is found by his handle, anyone else by his id.
  std::vector<PlayerNumbers> withLegend = numbers;
  withLegend.push_back({"Old Hand", 0, 1, 1, 0, 0, 0});
  // The id decides when it is not 0, so a player whose name has changed is still found.
  EXPECT_EQ(review::numbersOf(withLegend, 3, "renamed")->name, "Cy");
  EXPECT_EQ(review::numbersOf(withLegend, 0, "Old Hand")->kills, 1);
  // Ash is in the list, but under id 1; a search with id 0 matches a handle only among the
  // legends.
  EXPECT_EQ(review::numbersOf(withLegend, 0, "Ash"), nullptr);
}

TEST(SeasonReview, TheTurnoverKeepsTheSeasonAndStartsTheNextFromZero) {
  MemoryStore store;
  Career c{store};
  c.season = 4;
  c.dqz = 52;
  // Season 3 has other values in every place that is checked, so a review made from the wrong
  // entry would fail below.
  c.seasonHistory = {{3, 52, 2, 5, 46, 0, 60}, {4, 50, 1, 2, 50, 1, 790}};
  c.seasonRecord = {json{{"won", 30}, {"lost", 4}, {"run", 2}, {"best", 11}, {"from", 1}}};
  const std::vector<match::PlayerNumbers> numbers{{"Ash", 7, 30, 90, 20, 40, 9},
                                                  {"Bo", 8, 30, 60, 25, 80, 12}};
  c.seasonStats = match::toRecords(numbers);
  // The numbers are put in the store first, so that their absence after the turnover proves they
  // were removed and not merely never written.
  store.write("seasonstats", c.seasonStats);
  store.flush(0);

  Changes changed;
  seasonTurnover(c, changed);
  // The turnover changes the career and notes what it touched in changed; the store checks below
  // hold only after this save.
  save(c, changed);

  ASSERT_EQ(c.seasonReviews.size(), 1u);
  const auto r = review::reviewAt(c, 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->season, 4);
  EXPECT_EQ(r->qualifier, 1);
  EXPECT_EQ(r->group, 2);
  EXPECT_EQ(r->round, 50);
  EXPECT_EQ(r->roundWon, 1);
  EXPECT_EQ(r->prize, 790);
  EXPECT_EQ(r->won, 30);
  EXPECT_EQ(r->lost, 4);
  EXPECT_EQ(r->bestRun, 11);
  EXPECT_EQ(r->countedFrom, 1);
  EXPECT_EQ(r->players, numbers);
  EXPECT_FALSE(r->seen);
  EXPECT_EQ(review::firstUnseen(c), 0u);
  EXPECT_EQ(review::reviewOfSeason(c, 4), 0u);
  // Season 3 stands in the history but never had a review made, and the history alone does not
  // count as one.
  EXPECT_FALSE(review::reviewOfSeason(c, 3));
  // The new season counts from zero, and the store holds it so.
  EXPECT_FALSE(store.readRecords("seasonstats"));
  EXPECT_TRUE(match::seasonNumbers(c).empty());
  EXPECT_EQ(review::keptTally(c), review::SeasonTally{});
  EXPECT_EQ(store.readRecords("seasonreviews"), c.seasonReviews);

  Changes seen;
  review::markSeen(c, 0, seen);
  save(c, seen);
  EXPECT_FALSE(review::firstUnseen(c));
  EXPECT_EQ(store.readRecords("seasonreviews"), c.seasonReviews);
}

TEST(SeasonReview, AStoredReviewOfAnotherShapeNeverBreaksTheGame) {
  EXPECT_FALSE(review::reviewFromJson(json::array()));
  EXPECT_FALSE(review::reviewFromJson("review"));
  const json odd{{"season", "two"},
                 {"won", -3},
                 {"prize", "lots"},
                 {"players", json{{{"name", "Ash"}, {"kills", 4}}, 7, {{"kills", 2}}}},
                 {"seen", 0}};
  // An object is read field by field: what cannot be used, such as a text for a number or a count
  // below zero, becomes 0, and the rest is kept.
  const auto r = review::reviewFromJson(odd);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->season, 0);
  EXPECT_EQ(r->won, 0);
  EXPECT_EQ(r->prize, 0);
  ASSERT_EQ(r->players.size(), 1u) << "the numbers without a name are left out";
  EXPECT_EQ(r->players[0].kills, 4);
  EXPECT_TRUE(r->seen) << "a review whose flag cannot be read is not shown by itself";

  MemoryStore store;
  Career c{store};
  c.seasonReviews = {json(5), odd, json{{"season", 2}, {"seen", false}}};
  // Entry 0 is no review and entry 1 counts as seen because its flag is a number, so the first
  // unseen one is entry 2.
  EXPECT_EQ(review::firstUnseen(c), 2u);
  // Entry 0 exists but cannot be read, and entry 9 lies past the end; both give no review.
  EXPECT_FALSE(review::reviewAt(c, 0));
  EXPECT_FALSE(review::reviewAt(c, 9));
  Changes changed;
  review::markSeen(c, 0, changed);
  review::markSeen(c, 9, changed);
  // Nothing noted as changed means a following save has nothing to write, so the damaged entry
  // stays as it was.
  EXPECT_TRUE(changed.empty());
}

TEST(SeasonMemory, ACareerThatKeepsNoMemoryWritesNoneOfItsKeys) {
  MemoryStore store;
  Career c{store};
  c.keepsMemory = false;
  Random rng(2);
  playWeek(c, rng, 2, {1, 1, 1, 1, 1, 0, 0, 0});
  const auto keys = store.keys();
  const std::set<std::string> stored(keys.begin(), keys.end());
  for (const char* key : {"leaguerecord", "seasonrecord", "seasonreviews", "seasonstats"}) {
    EXPECT_EQ(stored.count(key), 0u) << key;
  }
  // The point in row 9 shows that the week was settled, so the missing keys are not the result of
  // a week that never ran.
  EXPECT_EQ(c.zdjf[9], 1) << "the week itself is played as always";
}

}  // namespace
}  // namespace fs
