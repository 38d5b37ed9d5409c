// The rules of the transfer market and of the card grade upgrade, on a
// career and a store in memory, without any screen: the upgrade payment, the
// grade table, the sale, the buy list, the purchase and the league pool.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "rules/career/Money.h"
#include "rules/career/Random.h"
#include "rules/players/PlayerDatabase.h"
#include "rules/squad/GradeUpgrade.h"
#include "rules/squad/Market.h"

namespace fs {
namespace {

// A database player as a fresh widget loads him.
Player fromDatabase(std::int32_t id) {
  Player p;
  FUZHI(p, id);
  return p;
}

// A squad player: the database record with the user's team, or any values.
Player squadPlayer(std::int32_t id, double fee, double wage, std::int32_t attribute = 70) {
  Player p;
  p.IDa = id;
  p.namea = "Quill" + std::to_string(id);
  p.zd = "Ember Owls";
  for (int k = 1; k <= kAttributeCount; ++k) *p.attr(k) = attribute;
  p.pzz = attribute;
  p.zhf = fee;
  p.yux = wage;
  return p;
}

// The rules note what they change; these save it in one flush, as the market
// and upgrade screens do, so the tests can read the store.
namespace saved {
grade::Result attempt(Career& c, Random& rng, int index, const std::string& grade) {
  Changes changed;
  const grade::Result out = grade::attempt(c, rng, index, grade, changed);
  save(c, changed);
  return out;
}
market::Purchase buy(Career& c, const market::Sale& sale, const Player& record) {
  Changes changed;
  const market::Purchase out = market::buy(c, sale, record, changed);
  save(c, changed);
  return out;
}
}  // namespace saved

class Market : public ::testing::Test {
 protected:
  // A career as the draft leaves it: five database players, five "Copper",
  // the legends in their places of the pool, all of it stored.
  void SetUp() override {
    c.ZDMC = "Ember Owls";
    c.zdArr.resize(kPoolSize);
    for (int s = 0; s < kPoolSize; ++s) c.zdArr[static_cast<std::size_t>(s)] = s + 1;
    const std::int32_t ids[] = {3, 8, 13, 18, 23};
    for (int k = 0; k < 5; ++k) {
      Player p = fromDatabase(ids[k]);
      p.zd = c.ZDMC;
      c.heroArr.push_back(p);
      c.zdArr[static_cast<std::size_t>(ids[k] - 1)] = 151 + k;
    }
    c.herodjArr.assign(5, kCopper);
    c.dyzt = {"m1", "m2", "m3", "m4", "m5"};
    save(c, {Field::heroArr, Field::herodjArr, Field::zhiji, Field::gongzi, Field::zdArr});
  }

  std::vector<std::int32_t> squadIds() const {
    std::vector<std::int32_t> ids;
    for (const Player& p : c.heroArr) ids.push_back(p.IDa);
    return ids;
  }

  // The stored career, loaded into a career of its own.
  Career reloaded() {
    Career back(store);
    kaishi(back);
    return back;
  }

  MemoryStore store;
  Career c{store};
};

TEST_F(Market, AnAttemptPaysTheTransferValueInTheFlushOfItsOutcomeOrRefuses) {
  Random rng;
  struct Case {
    double funds, value;
    const char* grade;
    double draw;  // queued when the attempt draws
    market::Pay outcome;
    double fundsAfter;
    bool stepped;
  };
  using P = market::Pay;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {25, 3, "Copper", 0.9, P::CanPay, 22, true},
      {3, 3, "Copper", 0.9, P::CanPay, 0, true},         // exactly what is left
      {0.5, 0.3, "Silver", 0.9, P::CanPay, 0.2, false},  // paid, and the draw failed
      {2.9, 3, "Copper", -1, P::NotEnough, 2.9, false},
      {5, nan, "Copper", -1, P::NotEnough, 5, false},  // no number: no price
      {5, 1e300, "Copper", -1, P::NotEnough, 5, false},
      {25, 3, "Diamonds", -1, P::TopGrade, 25, false},  // it could never succeed
      {25, 3, "Bronze", -1, P::TopGrade, 25, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.funds) + " for " + std::to_string(k.value) + " " + k.grade);
    c.zhiji = k.funds;
    c.herodjArr[1] = k.grade;
    c.heroArr[1].zhf = k.value;
    save(c, {Field::zhiji, Field::herodjArr, Field::heroArr});
    const market::Payment quote = market::upgradePrice(c, 1);
    EXPECT_EQ(quote.outcome, k.outcome);
    EXPECT_EQ(quote.grade, k.grade);
    EXPECT_EQ(c.zhiji, k.funds) << "a price is only told";

    const int flushes = store.flushes;
    if (k.draw >= 0) rng.queue(k.draw);
    const grade::Result got = saved::attempt(c, rng, 1, k.grade);
    EXPECT_EQ(rng.queued(), 0u) << "a draw was left unused";
    EXPECT_EQ(got.payment, k.outcome);
    EXPECT_EQ(got.success, k.stepped);
    EXPECT_DOUBLE_EQ(c.zhiji, k.fundsAfter);
    EXPECT_EQ(store.readReal("zhiji"), k.fundsAfter);
    EXPECT_EQ(store.flushes, flushes + (got.paid() ? 1 : 0)) << "payment and outcome together";
    const Career back = reloaded();
    EXPECT_EQ(back.herodjArr[1], k.stepped ? grade::next(k.grade) : k.grade);
    EXPECT_EQ(back.heroArr[1].gank, c.heroArr[1].gank);
    EXPECT_EQ(money::tenths(back.heroArr[1].zhf), money::tenths(c.heroArr[1].zhf));
  }
  // No player at the index: nothing charged, nothing drawn.
  c.zhiji = 15;
  for (int index : {-1, 5, 99}) {
    EXPECT_EQ(market::upgradePrice(c, index).outcome, P::NoPlayer) << index;
    EXPECT_EQ(saved::attempt(c, rng, index, "Copper").payment, P::NoPlayer) << index;
  }
  EXPECT_EQ(c.zhiji, 15);
}

TEST(GradeTable, EveryGradeHasItsRungOddsStepAndBonus) {
  struct Case {
    const char* grade;
    int rung;
    int odds;
    const char* next;
    int bonus;
  };
  const Case cases[] = {
      {"Copper", 1, 1, "Silver", 1},
      {"Silver", 2, 2, "Gold", 2},
      {"Gold", 3, 4, "Titanium", 4},
      {"Titanium", 4, 10, "Diamonds", 8},
      {"Diamonds", 5, 0, "", 0},
      {"copper", 0, 0, "", 0},
      {"", 0, 0, "", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.grade);
    EXPECT_EQ(gradeRung(k.grade), k.rung);
    EXPECT_EQ(gradeAbove(k.grade), k.next);
    EXPECT_EQ(grade::odds(k.grade), k.odds);
    EXPECT_EQ(grade::next(k.grade), k.next);
    EXPECT_EQ(grade::bonus(k.grade), k.bonus);
  }
}

TEST_F(Market, GradeAttemptSucceedsWhenTheDrawIsOne) {
  Random rng;
  struct Case {
    const char* grade;
    double draw;  // the queued draw; below 0 when the grade draws nothing
    bool success;
  };
  const Case cases[] = {
      // Copper always steps up; the others while ceil(u x n) is 1, that is u up to 1/n.
      {"Copper", 0.0, true},   {"Copper", 0.9999, true},     //
      {"Silver", 0.5, true},   {"Silver", 0.5001, false},    //
      {"Gold", 0.25, true},    {"Gold", 0.2501, false},      //
      {"Titanium", 0.1, true}, {"Titanium", 0.1001, false},  //
      {"Diamonds", -1, false}, {"Bronze", -1, false},        // no step and no draw
  };
  c.zhiji = 1000;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.grade) + " " + std::to_string(k.draw));
    c.herodjArr[2] = k.grade;
    const Player before = c.heroArr[2];
    const int flushes = store.flushes;
    if (k.draw >= 0) rng.queue(k.draw);
    const grade::Result got = saved::attempt(c, rng, 2, k.grade);
    EXPECT_EQ(rng.queued(), 0u) << "a draw was left unused";
    EXPECT_EQ(got.success, k.success);
    if (k.success) {
      EXPECT_EQ(got.after, grade::next(k.grade));
      EXPECT_EQ(c.herodjArr[2], got.after);
      EXPECT_EQ(c.heroArr[2].gank, before.gank + grade::bonus(k.grade));
      EXPECT_EQ(store.flushes, flushes + 1) << "payment, squad and grades in one flush";
    } else {
      EXPECT_EQ(got.after, k.grade);
      EXPECT_EQ(c.heroArr[2], before);
      EXPECT_EQ(c.herodjArr[2], k.grade);
      EXPECT_EQ(store.flushes, flushes + (k.draw >= 0 ? 1 : 0)) << "only the payment of a draw";
    }
  }
}

TEST_F(Market, FourStepsFromCopperAddFifteenAndEight) {
  Random rng;
  c.zhiji = 1000;
  c.heroArr[0].yex = 2147483640;  // no bound but the number type's
  const Player start = c.heroArr[0];
  for (const char* expected : {"Silver", "Gold", "Titanium", "Diamonds"}) {
    rng.queue(0);
    const std::string before = c.herodjArr[0];
    ASSERT_TRUE(saved::attempt(c, rng, 0, before).success) << before;
    EXPECT_EQ(c.herodjArr[0], expected);
  }
  const Player& now = c.heroArr[0];
  for (int k = 1; k <= 29; ++k) EXPECT_EQ(*now.attr(k), *start.attr(k) + 15) << "attribute " << k;
  EXPECT_EQ(now.yex, 2147483647);
  EXPECT_DOUBLE_EQ(now.zhf, start.zhf + 8);
  EXPECT_EQ(now.pzz, start.pzz) << "the ability is not recomputed";
  EXPECT_EQ(now.namea, start.namea);
  EXPECT_FALSE(saved::attempt(c, rng, 0, "Diamonds").success);

  const Career back = reloaded();
  EXPECT_EQ(back.heroArr[0], now);
  EXPECT_EQ(back.herodjArr[0], "Diamonds");
}

TEST_F(Market, GradeAttemptOutsideTheSquadOrItsGradesDoesNoHarm) {
  Random rng;
  for (int index : {-1, 5, 40}) {
    EXPECT_FALSE(saved::attempt(c, rng, index, "Copper").success) << index;
  }
  // Grades stored for fewer slots than the squad: the missing ones are Copper.
  c.herodjArr.resize(2);
  EXPECT_EQ(market::gradeOf(c, 3), "Copper");
  ASSERT_TRUE(saved::attempt(c, rng, 3, market::gradeOf(c, 3)).success);
  EXPECT_EQ(c.herodjArr, (std::vector<std::string>{"Copper", "Copper", "Copper", "Silver"}));
  // A squad shorter than five.
  c.heroArr.resize(2);
  EXPECT_FALSE(saved::attempt(c, rng, 3, "Copper").success);
  EXPECT_EQ(rng.queued(), 0u);
}

TEST_F(Market, SaleShiftsTheSlotsAndRefundsInMemoryOnly) {
  c.herodjArr = {"Copper", "Gold", "Silver", "Titanium", "Copper"};
  c.heroArr[1].zhf = 2.3;
  c.heroArr[1].yux = 0.8;
  c.zhiji = 1.1;
  c.gongzi = 0.4;
  const auto ids = squadIds();
  const int flushes = store.flushes;

  const auto sale = market::sell(c, 1);

  ASSERT_TRUE(sale);
  EXPECT_EQ(sale->index, 1);
  EXPECT_EQ(sale->sold.IDa, ids[1]);
  EXPECT_EQ(sale->grade, "Gold");
  EXPECT_EQ(squadIds(), (std::vector<std::int32_t>{ids[0], ids[2], ids[3], ids[4]}));
  EXPECT_EQ(c.herodjArr, (std::vector<std::string>{"Copper", "Silver", "Titanium", "Copper"}));
  EXPECT_EQ(c.dyzt[1], "m2") << "the mood texts stay with their indexes";
  EXPECT_DOUBLE_EQ(c.zhiji, 3.4);
  EXPECT_DOUBLE_EQ(c.gongzi, 1.2);
  // Nothing of the sale is stored: a stop now finds the career as it was.
  EXPECT_EQ(store.flushes, flushes);
  const Career back = reloaded();
  EXPECT_EQ(back.heroArr.size(), 5u);
  EXPECT_EQ(back.zhiji, 25);

  for (int index : {-1, 4, 7}) EXPECT_FALSE(market::sell(c, index)) << index;
}

TEST_F(Market, PurchaseAfterASaleStoresTheWholeExchangeInOneFlush) {
  // Slot 1 holds a player worth nothing, so the funds stay 25 and 5.
  c.heroArr[0] = squadPlayer(3, 0, 0);
  const auto sale = market::sell(c, 0);
  ASSERT_TRUE(sale);
  ASSERT_EQ(c.zhiji, 25);
  const int flushes = store.flushes;

  const Player seven = fromDatabase(7);
  ASSERT_EQ(seven.zhf, 3);
  ASSERT_EQ(seven.yux, 0.8);
  Changes changed;
  const market::Purchase got = market::buy(c, *sale, seven, changed);
  EXPECT_EQ(store.flushes, flushes) << "the rule only notes the exchange";
  EXPECT_EQ(std::set<Field>(changed.written.begin(), changed.written.end()),
            (std::set<Field>{Field::zdArr, Field::herodjArr, Field::zhiji, Field::gongzi,
                             Field::heroArr}));
  EXPECT_TRUE(changed.removed.empty());
  save(c, changed);

  ASSERT_EQ(got.outcome, market::Buy::Bought);
  EXPECT_DOUBLE_EQ(c.zhiji, 22);
  EXPECT_DOUBLE_EQ(c.gongzi, 4.2);
  ASSERT_EQ(c.heroArr.size(), 5u);
  EXPECT_EQ(c.heroArr[4].IDa, 7);
  EXPECT_EQ(c.heroArr[4].zd, "Ember Owls");
  EXPECT_EQ(c.herodjArr[4], "Copper");
  Player expected = seven;
  expected.zd = "Ember Owls";
  EXPECT_EQ(c.heroArr[4], expected) << "his database values";
  // The sold player takes the bought player's place in the pool.
  EXPECT_EQ(c.zdArr[6], 3);
  EXPECT_EQ(c.zdArr.size(), static_cast<std::size_t>(kPoolSize));
  EXPECT_EQ(store.flushes, flushes + 1) << "pool, grades, funds, wages and squad together";
  const Career back = reloaded();
  EXPECT_EQ(back.heroArr, c.heroArr);
  EXPECT_EQ(back.herodjArr, c.herodjArr);
  EXPECT_EQ(back.zdArr, c.zdArr);
  EXPECT_EQ(back.zhiji, 22);
  EXPECT_EQ(back.gongzi, 4.2);

  // Selling him again gives the wage budget back as 5.
  const auto again = market::sell(c, 4);
  ASSERT_TRUE(again);
  EXPECT_DOUBLE_EQ(c.zhiji, 25);
  EXPECT_DOUBLE_EQ(c.gongzi, 5);
}

TEST_F(Market, PurchaseRefusalsChangeNothing) {
  const auto sale = market::sell(c, 2);
  ASSERT_TRUE(sale);
  c.zhiji = 2;
  c.gongzi = 0.5;
  const Career before = c;
  struct Case {
    std::int32_t id;
    market::Buy outcome;
  };
  using B = market::Buy;
  const Case cases[] = {
      {3, B::InSquad},      // one of the four still in the squad
      {121, B::NotOnList},  // no row
      {151, B::NotOnList},  // a legend
      {0, B::NotOnList},    //
  };
  for (const Case& k : cases) {
    EXPECT_EQ(saved::buy(c, *sale, fromDatabase(k.id)).outcome, k.outcome) << k.id;
  }
  // Too dear in fee, in wage, or in both.
  Player dear = fromDatabase(7);
  for (auto [fee, wage] : {std::pair{2.1, 0.5}, std::pair{2.0, 0.6}, std::pair{9.0, 9.0}}) {
    dear.zhf = fee;
    dear.yux = wage;
    EXPECT_TRUE(market::shortfall(c, dear).any());
    EXPECT_EQ(saved::buy(c, *sale, dear).outcome, B::NotEnough) << fee << "/" << wage;
  }
  dear.zhf = 9;
  dear.yux = 0.7;
  const market::Shortfall lack = market::shortfall(c, dear);
  EXPECT_DOUBLE_EQ(lack.funds, 7);
  EXPECT_DOUBLE_EQ(lack.wages, 0.2);
  EXPECT_EQ(c.heroArr, before.heroArr);
  EXPECT_EQ(c.herodjArr, before.herodjArr);
  EXPECT_EQ(c.zdArr, before.zdArr);
  EXPECT_EQ(c.zhiji, before.zhiji);
  EXPECT_EQ(c.gongzi, before.gongzi);

  // Exactly what is left buys him; a sixth player is never taken.
  dear.zhf = 2;
  dear.yux = 0.5;
  EXPECT_EQ(saved::buy(c, *sale, dear).outcome, B::Bought);
  EXPECT_EQ(c.zhiji, 0);
  EXPECT_EQ(c.gongzi, 0);
  EXPECT_EQ(saved::buy(c, *sale, fromDatabase(9)).outcome, B::NoSale);
  EXPECT_EQ(c.heroArr.size(), 5u);
}

TEST_F(Market, AnUpgradedPlayerSellsDearerAndComesBackAtHisDatabaseValues) {
  Random rng;
  c.zhiji = 100;
  const Player database = c.heroArr[1];
  for (int k = 0; k < 2; ++k) {
    rng.queue(0);
    ASSERT_TRUE(saved::attempt(c, rng, 1, c.herodjArr[1]).success);
  }
  ASSERT_EQ(c.herodjArr[1], "Gold");
  const double funds = c.zhiji;
  const auto sale = market::sell(c, 1);
  ASSERT_TRUE(sale);
  EXPECT_DOUBLE_EQ(c.zhiji, money::plus(funds, database.zhf + 4)) << "2 K for every step";

  const market::Purchase got = saved::buy(c, *sale, fromDatabase(database.IDa));
  ASSERT_EQ(got.outcome, market::Buy::Bought);
  EXPECT_DOUBLE_EQ(c.zhiji, money::plus(funds, 4));
  EXPECT_EQ(c.heroArr[4], database) << "his database values, not his upgraded ones";
  EXPECT_EQ(c.herodjArr[4], "Copper");
  // Bought back, he left no place in the pool to fill: the pool is as it was.
  EXPECT_EQ(c.zdArr[static_cast<std::size_t>(database.IDa - 1)], 152);
}

TEST(MarketPool, TheSoldPlayerTakesTheBoughtPlayersPlace) {
  std::vector<std::int32_t> fresh(kPoolSize);
  for (int s = 0; s < kPoolSize; ++s) fresh[static_cast<std::size_t>(s)] = s + 1;
  struct Case {
    const char* what;
    std::int32_t sold, bought;
    std::vector<std::pair<int, std::int32_t>> before;  // entries set before the transfer
    std::vector<std::pair<int, std::int32_t>> after;   // entries that differ from `before` after
  };
  const Case cases[] = {
      {"a player in his own place", 3, 40, {{2, 151}}, {{39, 3}}},
      {"a player who had moved to another team", 3, 40, {{2, 151}, {39, 152}, {59, 40}}, {{59, 3}}},
      {"the sold player bought back", 3, 3, {{2, 151}}, {}},
      {"a player who plays nowhere", 3, 40, {{2, 151}, {39, 152}}, {}},
      {"a sold record that is no player on sale", 0, 40, {}, {}},
      {"a sold legend", 151, 40, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<std::int32_t> pool = fresh;
    for (auto [entry, id] : k.before) pool[static_cast<std::size_t>(entry)] = id;
    std::vector<std::int32_t> expected = pool;
    for (auto [entry, id] : k.after) expected[static_cast<std::size_t>(entry)] = id;
    market::takePlace(pool, k.sold, k.bought);
    EXPECT_EQ(pool, expected);
  }
  // A stored pool of another length keeps it.
  std::vector<std::int32_t> shortPool{1, 2, 3};
  market::takePlace(shortPool, 2, 40);
  EXPECT_EQ(shortPool, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(Market, ExchangesKeepEveryPlayerInOnePlaceAndTheMoneyWhole) {
  // Many exchanges in a row: every database player on sale stays either in
  // the squad or in one place of the pool, and the funds plus the squad's
  // transfer values do not change.
  auto worth = [this] {
    std::int64_t t = money::tenths(c.zhiji);
    for (const Player& p : c.heroArr) t += money::tenths(p.zhf);
    return t;
  };
  const std::int64_t start = worth();
  const auto list = market::buyList();
  ASSERT_EQ(list.size(), 120u);
  for (int round = 0; round < 60; ++round) {
    const auto sale = market::sell(c, round % 5);
    ASSERT_TRUE(sale);
    // A player the funds pay for, varied by the round; the sold player
    // himself is always affordable.
    std::int32_t pick = sale->sold.IDa;
    for (std::int32_t id : list) {
      if (!market::inSquad(c, id) && (round + id) % 7 == 0 &&
          !market::shortfall(c, fromDatabase(id)).any()) {
        pick = id;
        break;
      }
    }
    ASSERT_EQ(saved::buy(c, *sale, fromDatabase(pick)).outcome, market::Buy::Bought);
    std::multiset<std::int32_t> seen(c.zdArr.begin(), c.zdArr.begin() + 120);
    for (const Player& p : c.heroArr) seen.insert(p.IDa);
    for (std::int32_t id = 1; id <= 120; ++id) ASSERT_EQ(seen.count(id), 1u) << "id " << id;
    for (std::int32_t legend = 151; legend <= 155; ++legend) ASSERT_EQ(seen.count(legend), 1u);
    ASSERT_EQ(worth(), start);
  }
}

}  // namespace
}  // namespace fs
