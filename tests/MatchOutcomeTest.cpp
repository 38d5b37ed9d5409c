// The end of a match: the result rows at their borders, the win bonus in whole tenths, and what the
// end and the closing of the result box change in the career.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "rules/match/MatchOutcome.h"
#include "tests/MatchFixture.h"

namespace fs {
namespace {

using Keys = std::vector<Field>;

// The cases sit on or one past a threshold, so a comparison changed from above to at least, or the
// reverse, picks another row and fails here.
TEST(MatchResultRule, RowsAtTheirBorders) {
  struct Case {
    // E is the experience gap and G the economic gap, both counted from our side.
    int E, G;
    int ours, theirs;
    int row;
  };
  // Where a gap row should decide, the abilities point the other way, so a missed row shows up as
  // the opposite result. With 4001 and 0 at abilities 0 and 1, row 2 wins; with G at -1 no gap row
  // fits and the weaker team falls through to row 8, a loss.
  const Case cases[] = {
      {2001, 2001, 0, 1, 1},   {2000, 5000, 0, 1, 3},  // row 1 needs E above 2000
      {2000, 2001, 0, 1, 8},   {4001, 0, 0, 1, 2},        {4000, 0, 0, 1, 8},
      {4001, -1, 0, 1, 8},     {0, 4001, 0, 1, 3},        {-1, 4001, 0, 1, 8},
      {-2001, -2000, 1, 0, 4}, {-2000, -5000, 1, 0, 5},  // row 4 needs E below -2000
      {-2000, -2000, 1, 0, 7}, {0, -4001, 1, 0, 5},       {1, -4001, 1, 0, 7},
      {-4001, 0, 1, 0, 6},     {-4000, 0, 1, 0, 7},       {-4001, 1, 1, 0, 7},
      {0, 0, 300, 300, 7},  // equal ability wins
      {0, 0, 299, 300, 8},     {3000, -100, 300, 301, 8}, {-5000, 100, 301, 300, 7},
  };
  for (const auto& k : cases) {
    const auto o = match::resultRule(k.E, k.G, k.ours, k.theirs);
    EXPECT_EQ(o.row, k.row) << k.E << ", " << k.G;
    // Rows 1 to 3 win by the gaps and row 7 by ability; the other rows are losses.
    EXPECT_EQ(o.won, k.row <= 3 || k.row == 7) << k.E << ", " << k.G;
    EXPECT_TRUE(o.closing().starts_with(" ")) << o.row;
    EXPECT_FALSE(o.text().empty());
  }
  EXPECT_EQ(match::resultRule(2001, 2001, 0, 0).closing(),
            " The last wave group, level of equipment and crush their opponents, we won easily.");
  EXPECT_EQ(match::resultRule(0, 0, 1, 2).text(),
            "The game we are all doing very well, but in the end because the team strength of the "
            "gap, we lost the game.");
}

TEST(MatchWinBonus, FundsCutToOneDecimalThenOneUnitMore) {
  struct Case {
    double before, after;
  };
  // 25.37 is cut to 25.3 and becomes 26.3, while 0.05 loses its only digit and becomes 1. The
  // doubles for 2.3 and 0.3 lie slightly below those decimals, so a plain cut of the exact value
  // would lose a tenth. At 1e300 adding 1 no longer changes the double.
  const Case cases[] = {{25, 26},     {25.37, 26.3}, {2.3, 3.3},  {0.3, 1.3},        {0, 1},
                        {21.5, 22.5}, {0.05, 1},     {-0.5, 0.5}, {1e300, 1e300 + 1}};
  for (const auto& k : cases) EXPECT_DOUBLE_EQ(match::winBonus(k.before), k.after) << k.before;
}

Career careerAt(int week) {
  Career c = test::freshCareer();
  c.dqz = week;
  c.dsint = 40;
  c.zhiji = 25.37;
  return c;
}

TEST(MatchEnd, WinPaysTheBonusAndMovesWeekAndPointer) {
  Career c = careerAt(10);
  c.tidsArr = {"KZ"};
  Changes changed;
  match::applyMatchEnd(c, true, changed);
  // The comparison covers order as well as content, and tidsArr is reported even though its value
  // stays the same here.
  EXPECT_EQ(changed.written, (Keys{Field::zhiji, Field::tidsArr, Field::dqz, Field::dsint}));
  EXPECT_DOUBLE_EQ(c.zhiji, 26.3);
  EXPECT_EQ(c.dqz, 11);
  EXPECT_EQ(c.dsint, 45);
  EXPECT_EQ(c.tidsArr, (std::vector<std::string>{"KZ"}));  // not a playoff week
}

TEST(MatchEnd, PlayoffOpponentLeavesWhateverTheResult) {
  struct Case {
    int week;
    bool won;
    std::vector<std::string> before, after;
  };
  // The week is the one before the advance. From 39 on the front entry goes, win or lose, and an
  // empty list stays empty.
  const Case cases[] = {
      {38, false, {"KZ", "VXN"}, {"KZ", "VXN"}},
      {39, false, {"KZ", "VXN"}, {"VXN"}},
      {44, true, {"KZ", "VXN"}, {"VXN"}},
      {50, false, {"KZ"}, {}},
      {46, false, {}, {}},  // nothing left to remove
  };
  for (const auto& k : cases) {
    Career c = careerAt(k.week);
    c.tidsArr = k.before;
    Changes changed;
    match::applyMatchEnd(c, k.won, changed);
    EXPECT_EQ(c.tidsArr, k.after) << k.week;
    // A loss pays no bonus, so zhiji is not written and tidsArr comes first.
    EXPECT_EQ(changed.written.front(), k.won ? Field::zhiji : Field::tidsArr);
    EXPECT_DOUBLE_EQ(c.zhiji, k.won ? 26.3 : 25.37);
  }
}

TEST(MatchEnd, CountersAtTheirEndStayThere) {
  Career c = test::freshCareer();
  c.dqz = std::numeric_limits<std::int32_t>::max();
  // Adding the usual 5 would overflow from here; the counter keeps its value instead of rising to
  // the maximum.
  c.dsint = std::numeric_limits<std::int32_t>::max() - 2;
  Changes changed;
  match::applyMatchEnd(c, false, changed);
  EXPECT_EQ(c.dqz, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(c.dsint, std::numeric_limits<std::int32_t>::max() - 2);
}

TEST(MatchClose, StreaksSignalAndTheWeeksOtherPairings) {
  Career c = test::freshCareer();
  c.dqz = 12;  // already advanced
  Random rng;
  // Three wins, then a loss.
  for (int i = 0; i < 3; ++i) {
    // A fresh list for each win, because the written keys are compared as a whole.
    Changes changed;
    EXPECT_EQ(match::applyMatchClose(c, true, rng, changed).results[0], 1);
    EXPECT_EQ(changed.written,
              (Keys{Field::scshu, Field::lxbc, Field::lxcc, Field::lxbczg, Field::lxcczg}));
  }
  EXPECT_EQ(c.lxcc, 3);
  EXPECT_EQ(c.scshu, 3);
  EXPECT_EQ(c.lxcczg, 3);
  // Each draw from 1 to 2 gives a result one lower, so 1, 2, 2, 1, 1, 2, 1 fill results 1 to 7 as
  // 0, 1, 1, 0, 0, 1, 0. Result 0 is our own match and takes no draw.
  test::script(rng, {{1, 2}, {2, 2}, {2, 2}, {1, 2}, {1, 2}, {2, 2}, {1, 2}});
  rng.queue(0.9);
  Changes changed;
  const match::MatchClose lost = match::applyMatchClose(c, false, rng, changed);
  EXPECT_EQ(rng.queued(), 1u);  // seven draws
  EXPECT_EQ(c.lxcc, 0);
  EXPECT_EQ(c.lxbc, 1);
  // The loss resets the running streak lxcc, but the longest one stays at 3.
  EXPECT_EQ(c.lxcczg, 3);
  EXPECT_EQ(c.lxbczg, 1);
  EXPECT_EQ(c.scshu, 3);
  EXPECT_EQ(lost.signal, 1);
  EXPECT_EQ(lost.results, (std::array<std::int32_t, 8>{0, 0, 1, 1, 0, 0, 1, 0}));
  // A playoff match: the week counter above 38 once advanced.
  c.dqz = 39;
  EXPECT_EQ(match::applyMatchClose(c, false, rng, changed).signal, 2);
  EXPECT_EQ(c.lxbc, 2);
  EXPECT_EQ(c.lxbczg, 2);
}

}  // namespace
}  // namespace fs
