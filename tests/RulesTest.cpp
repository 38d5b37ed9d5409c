// The rules of the draft, a training week and the season's competitions,
// tested on a career and a store in memory, without any screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "rules/career/Draft.h"
#include "rules/career/Random.h"
#include "rules/players/BuyList.h"
#include "rules/players/PlayerDatabase.h"
#include "rules/season/League.h"
#include "rules/season/Turnover.h"
#include "rules/squad/Market.h"
#include "rules/squad/Training.h"

namespace fs {
namespace {

Player priced(std::int32_t id, double fee, double wage) {
  Player p;
  p.IDa = id;
  p.namea = "Quill" + std::to_string(id);
  p.zhf = fee;
  p.yux = wage;
  p.fssl = 100 * id;
  return p;
}

// The rules note what they change; these save it in one flush, as the draft
// and training screens do, so the tests can read the store.
namespace saved {
draft::Purchase buy(Career& c, const Player& record) {
  Changes changed;
  const draft::Purchase out = draft::buy(c, record, changed);
  save(c, changed);
  return out;
}
void reset(Career& c) {
  Changes changed;
  draft::reset(c, changed);
  save(c, changed);
}
training::Attempt attempt(Career& c, Random& rng, std::int32_t& rises) {
  Changes changed;
  const training::Attempt out = training::attempt(c, rng, rises, changed);
  save(c, changed);
  return out;
}
}  // namespace saved

class Rules : public ::testing::Test {
 protected:
  MemoryStore store;
  Career c{store};
};

TEST_F(Rules, DraftPurchaseRefusesOrPaysInTenths) {
  struct Case {
    double funds, wages, fee, wage;
    draft::Outcome outcome;
    double fundsAfter, wagesAfter;
  };
  using O = draft::Outcome;
  const Case cases[] = {
      {25, 5, 24, 4.9, O::Bought, 1, 0.1},       // the most the draft can pay for one player
      {25, 5, 2.3, 0.3, O::Bought, 22.7, 4.7},   // a decimal a hair below itself in binary
      {25, 5, 25, 1, O::FeeTooHigh, 25, 5},      // 25 is never affordable
      {25, 5, 3, 5, O::WageTooHigh, 25, 5},      // nor a wage of 5
      {25, 5, 30, 6, O::BothTooHigh, 25, 5},     //
      {3.5, 1, 3.6, 0.5, O::NoBalance, 3.5, 1},  // three and a half left
      {3.5, 1, 3.5, 1, O::Bought, 0, 0},         // exactly what is left
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.fee) + " / " + std::to_string(k.wage));
    c.heroArr.clear();
    c.zhiji = k.funds;
    c.gongzi = k.wages;
    const draft::Purchase got = saved::buy(c, priced(7, k.fee, k.wage));
    EXPECT_EQ(got.outcome, k.outcome);
    EXPECT_DOUBLE_EQ(c.zhiji, k.fundsAfter);
    EXPECT_DOUBLE_EQ(c.gongzi, k.wagesAfter);
    EXPECT_EQ(c.heroArr.size(), k.outcome == O::Bought ? 1u : 0u);
    EXPECT_EQ(store.flushes, 0) << "nothing of the squad is stored before the completion";
  }
}

TEST_F(Rules, DraftTakesNoSixthPlayerAndResetRemovesTheStoredSquad) {
  for (int id = 1; id <= 5; ++id) saved::buy(c, priced(id, 1, 0.5));
  ASSERT_EQ(c.heroArr.size(), 5u);
  EXPECT_EQ(saved::buy(c, priced(6, 1, 0.5)).outcome, draft::Outcome::SquadFull);
  EXPECT_EQ(c.heroArr.size(), 5u);
  EXPECT_TRUE(draft::inSquad(c, 3));
  EXPECT_FALSE(draft::inSquad(c, 6));

  store.write("heroarr", toJson(c.heroArr));
  store.flush(kMinRoom);
  saved::reset(c);
  EXPECT_TRUE(c.heroArr.empty());
  EXPECT_EQ(c.zhiji, 25);
  EXPECT_EQ(c.gongzi, 5);
  EXPECT_FALSE(store.has("heroarr"));
}

// The completed draft lands in the store in one flush: a kill can leave the
// career before it or the whole new career, never a part of it.
TEST_F(Rules, DraftCompletionWritesTheWholeCareerInOneFlush) {
  c.ZDMC = "Ember Owls";
  c.zdArr.resize(kPoolSize);
  for (int s = 0; s < kPoolSize; ++s) c.zdArr[static_cast<std::size_t>(s)] = s + 1;
  for (int id : {4, 9, 17, 30, 248}) saved::buy(c, priced(id, 1, 0.5));
  store.flush(kMinRoom);
  const int before = store.flushes;

  Changes changed;
  draft::complete(c, changed);
  EXPECT_EQ(store.flushes, before) << "the rule only notes the new career";
  EXPECT_TRUE(changed.removed.empty());
  save(c, changed);

  EXPECT_EQ(store.flushes, before + 1);
  EXPECT_EQ(store.writesCommitted, 7) << "squad, funds, wages, fans, messages, pool and name";
  EXPECT_EQ(store.readText("zdmc"), "Ember Owls");
  EXPECT_EQ(store.readReal("zhiji"), 20.0);
  EXPECT_EQ(store.readReal("gongzi"), 2.5);
  EXPECT_EQ(store.readInt("fssl"), 100 * (4 + 9 + 17 + 30 + 248));
  ASSERT_TRUE(store.readRecords("heroarr"));
  EXPECT_EQ(playersFromJson(*store.readRecords("heroarr")), c.heroArr);
  const auto pool = store.readInts("zdArr");
  ASSERT_TRUE(pool);
  // The legends 151 to 155 take the bought players' places, in purchase order.
  EXPECT_EQ((*pool)[3], 151);
  EXPECT_EQ((*pool)[8], 152);
  EXPECT_EQ((*pool)[247], 155);
  EXPECT_EQ((*pool)[0], 1);
  ASSERT_EQ(store.readTexts("xxArr")->size(), 5u);
  EXPECT_EQ(store.readTexts("xxArr")->front(), draft::joinMessage(c, c.heroArr[0]));
}

TEST(BuyList, TheDraftAndTheMarketSellThePlayersWithinTheLimits) {
  const auto ids = buylist::ids();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(draft::candidates(), ids);
  EXPECT_EQ(market::buyList(), ids);
  for (auto id : ids) {
    EXPECT_GE(id, 1);
    EXPECT_LE(id, 120);
    Player p;
    FUZHI(p, id);
    EXPECT_LE(p.zhf, 10000);
    EXPECT_LE(p.yux, 5000);
    EXPECT_TRUE(market::onBuyList(id));
  }
  for (std::int32_t id : {0, -1, 121, 151, 155, 156, 1000}) {
    EXPECT_FALSE(buylist::onList(id)) << "not a player on sale: " << id;
  }
}

// What a card says of a player out of reach, in the draft and in the market.
TEST(BuyList, ShortfallInTenthsAndItsText) {
  struct Case {
    double funds, wages, fee, wage;
    std::string text;
  };
  const Case cases[] = {
      {25, 5, 3, 0.5, ""},
      {2.5, 5, 3, 0.5, "Transfer short\n0.5  K"},
      {25, 0.3, 3, 0.5, "Wage short\n0.2  K"},
      {1, 0.3, 3.8, 0.8, "Transfer short\n2.8  K\nWage short\n0.5  K"},
      {3, 0.5, 3, 0.5, ""},  // exactly what is left
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    const buylist::Shortfall lack = buylist::shortfall(k.funds, k.wages, priced(7, k.fee, k.wage));
    EXPECT_EQ(lack.any(), !k.text.empty());
    EXPECT_EQ(buylist::shortfallText(lack), k.text);
  }
}

TEST_F(Rules, TrainingAttemptsFollowTheLevelsChances) {
  c.heroArr.assign(5, Player{});
  for (auto& p : c.heroArr) p.xltl = 300;  // a training total of 1500
  Random rng;
  struct Case {
    std::int32_t level;
    double draw;  // the queued uniform draw, when the level draws
    training::Result result;
    std::int32_t levelAfter;
  };
  using R = training::Result;
  // A success needs the whole number drawn from 1 to the level's divisor to
  // be below the squad's training total of 1500.
  const Case cases[] = {
      {1, -1, R::Success, 2},      // level one always succeeds and draws nothing
      {2, 0.5, R::Success, 3},     // 750 of 1500
      {2, 0.9999, R::Failure, 2},  // 1500 is not below 1500
      {3, 0.7495, R::Success, 4},  // 1499 of 2000
      {3, 0.75, R::Failure, 3},    // 1500 of 2000
      {9, 0.074, R::Success, 10},  // 1480 of 20000
      {9, 0.076, R::Failure, 9},   // 1520 of 20000
      {10, -1, R::NoDraw, 10},     // a full card only plays its clips
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    if (k.draw >= 0) rng.queue(k.draw);
    std::int32_t level = k.level;
    const auto got = saved::attempt(c, rng, level);
    EXPECT_EQ(got.result, k.result);
    EXPECT_EQ(level, k.levelAfter);
    EXPECT_EQ(rng.queued(), 0u) << "a draw was left unused";
  }
}

TEST_F(Rules, FirstTrainingSuccessOfTheCareerRemindsOnceAndIsStored) {
  Random rng;
  std::int32_t level = 1;
  Changes changed;
  EXPECT_TRUE(training::attempt(c, rng, level, changed).remind);
  EXPECT_EQ(changed.written, std::vector<Field>{Field::xlcs});
  save(c, changed);
  EXPECT_EQ(store.readInt("xlcs"), 1);
  Changes again;
  EXPECT_FALSE(training::attempt(c, rng, level = 1, again).remind);
  EXPECT_TRUE(again.empty());
}

TEST_F(Rules, AppliedCardRaisesTheFirstRisesAndDropsTheNext) {
  training::Order order{};
  for (int k = 0; k < kAttributeCount; ++k) order[static_cast<std::size_t>(k)] = 30 - k;
  Player p;
  p.namea = "Rook";
  for (int k = 1; k <= kAttributeCount; ++k) *p.attr(k) = 50;
  *p.attr(27) = INT32_MIN;  // the drop stops at the type's limit
  const Player up = training::applied(p, order, 3);
  EXPECT_EQ(up.yex, 51);         // 30
  EXPECT_EQ(up.ldl, 51);         // 29
  EXPECT_EQ(up.xxl, 51);         // 28
  EXPECT_EQ(up.yzl, INT32_MIN);  // 27 drops, but no lower than its type allows
  EXPECT_EQ(up.gank, 50);
  const std::string text = training::summary(p, order, 3);
  EXPECT_EQ(text.rfind("Rook的", 0), 0u);
  EXPECT_NE(text.find("Attributes are reduced."), std::string::npos);

  c.heroArr.assign(2, p);
  Changes changed;
  EXPECT_FALSE(training::apply(c, 3, up, changed)) << "a slot outside the squad";
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(training::apply(c, 2, up, changed));
  EXPECT_EQ(c.heroArr[1], up);
  EXPECT_EQ(changed.written, std::vector<Field>{Field::heroArr});
  save(c, changed);
  EXPECT_EQ(playersFromJson(*store.readRecords("heroarr")), c.heroArr);
}

// The card applied and the week ended are one change: one flush holds the
// trained squad and the next week, or after week 52 the next season.
TEST_F(Rules, AppliedCardAndTheEndOfTheWeekLandInOneFlush) {
  struct Case {
    std::int32_t week, weekAfter, seasonAfter, stageAfter;
  };
  for (const Case k : {Case{1, 2, 1, 3}, Case{51, 52, 1, 3}, Case{52, 1, 2, 0}}) {
    SCOPED_TRACE(k.week);
    MemoryStore disk;
    Career career{disk};
    career.heroArr.assign(5, Player{});
    career.dqz = k.week;
    career.sj = 3;
    Player trained;
    trained.namea = "Rook";
    trained.gank = 51;
    save(career, {Field::heroArr, Field::dqz, Field::sj});
    const int before = disk.flushes;

    Changes changed;
    ASSERT_TRUE(training::apply(career, 4, trained, changed));
    endTrainingWeek(career, changed);
    EXPECT_EQ(disk.flushes, before) << "the rules only note";
    save(career, changed);

    EXPECT_EQ(disk.flushes, before + 1);
    EXPECT_EQ(career.dqz, k.weekAfter);
    EXPECT_EQ(career.season, k.seasonAfter);
    EXPECT_EQ(career.sj, k.stageAfter);
    Career back{disk};
    kaishi(back);
    EXPECT_EQ(back.dqz, k.weekAfter);
    EXPECT_EQ(back.season, k.seasonAfter);
    EXPECT_EQ(back.sj, k.stageAfter);
    ASSERT_EQ(back.heroArr.size(), 5u);
    EXPECT_EQ(back.heroArr[3], trained);
  }
}

// From week 38 the point counters stay at zero: counters that hold points (or
// no number) are cleared and stored with the group rank in one flush; zero
// counters, and every week up to 37, change and store nothing.
TEST_F(Rules, CountersAfterTheGroupStayAtZero) {
  struct Case {
    std::int32_t week;
    double points;  // of counter 7, the others at 0
    bool cleared;
  };
  const Case cases[] = {
      {38, 3, true},  {52, 0.5, true}, {45, -2, true}, {40, NAN, true}, {38, 0, false},
      {37, 3, false}, {36, 3, false},  {1, 3, false},  {-5, 3, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.week) + " with " + std::to_string(k.points));
    MemoryStore disk;
    Career career{disk};
    career.dqz = k.week;
    career.jhspm = 4;
    career.zdjf[6] = k.points;
    Changes changed;
    EXPECT_EQ(league::clearCountersAfterTheGroup(career, changed), k.cleared);
    save(career, changed);
    EXPECT_EQ(disk.flushes, k.cleared ? 1 : 0);
    if (k.cleared) {
      for (double p : career.zdjf) EXPECT_EQ(p, 0);
      EXPECT_EQ(disk.readReal("zdjf7"), 0.0);
      EXPECT_EQ(disk.readInt("jhspm"), 4);
    } else {
      EXPECT_TRUE(changed.empty());
      EXPECT_EQ(career.zdjf[6], k.points);
    }
  }
}

TEST_F(Rules, CompetitionByStageAndWeek) {
  using league::Competition;
  struct Case {
    std::int32_t week, stage;
    Competition playing, counted;
  };
  const Case cases[] = {
      {1, 0, Competition::Qualifier, Competition::Qualifier},
      {18, 0, Competition::Qualifier, Competition::Qualifier},
      // Every career plays the group, whether it won the qualifier or not.
      {19, 0, Competition::Group, Competition::Group},
      {24, 0, Competition::Group, Competition::Group},
      {37, 0, Competition::Group, Competition::Group},
      {38, 0, Competition::None, Competition::Group},
      {24, 1, Competition::Group, Competition::Group},
      {37, 1, Competition::Group, Competition::Group},
      {37, 2, Competition::None, Competition::Group},  // the group has ended: its points stay
      {37, 3, Competition::None, Competition::Group},
      {38, 1, Competition::None, Competition::Group},
      {10, 7, Competition::None, Competition::None},  // a stage the game does not know
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.week) + " stage " + std::to_string(k.stage));
    c.dqz = k.week;
    c.sj = k.stage;
    EXPECT_EQ(league::playing(c), k.playing);
    EXPECT_EQ(league::counted(c), k.counted);
  }
  EXPECT_EQ(league::standings(c, Competition::Qualifier).tags.size(), 10u);
  EXPECT_EQ(league::standings(c, Competition::Group).points.size(), 16u);
  EXPECT_TRUE(league::standings(c, Competition::None).tags.empty());
}

}  // namespace
}  // namespace fs
