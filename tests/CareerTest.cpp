/*
 * Checks how a career moves between memory and a key-value store. Each test seeds or changes an
 * in-memory store, then runs the load (kaishi), the reset (clear) or the save of noted changes,
 * and compares the fields with the keys that remain. Keys that are absent or of the wrong type
 * leave a field at its start value, so the start values checked first are the baseline for the
 * later tests. Seeded keys are flushed before the load that reads them.
 */
#include <gtest/gtest.h>

#include "content/TeamTables.h"
#include "platform/store/Store.h"
#include "rules/career/Career.h"
#include "tests/SamplePlayers.h"

namespace fs {
namespace {

using testing::sampleSquad;

// Googletest builds a new fixture for each test, so no keys, fields or flush counts carry over
// from one test to the next.
class CareerTest : public ::testing::Test {
 protected:
  MemoryStore store;
  // Members are initialised in declaration order, so the store must stay above the career that is
  // built on it.
  Career career{store};
};

// Before a load the grades and the pool are still empty; kaishi fills them even when the store
// holds nothing.
TEST_F(CareerTest, StartValuesBeforeAnyLoad) {
  EXPECT_EQ(career.dyzt[0], "Status: General");
  EXPECT_TRUE(career.herodjArr.empty());
  EXPECT_TRUE(career.zdArr.empty());
  EXPECT_EQ(career.zhiji, 25);
  EXPECT_EQ(career.gongzi, 5);
  EXPECT_EQ(career.dqz, 1);
  EXPECT_EQ(career.dsint, 5);
  EXPECT_EQ(career.dsmc, content::kFixedTeamTag);
  EXPECT_EQ(career.lsJBa.back(), "My team");
  EXPECT_EQ(career.lsJBb.back(), "My team");
}

TEST_F(CareerTest, EmptyStoreLoadsStartValuesWithCopperGradesAndFreshPool) {
  kaishi(career);
  EXPECT_TRUE(career.heroArr.empty());
  // Five grades are expected although the squad itself is empty: their number does not follow
  // heroArr.
  EXPECT_EQ(career.herodjArr, std::vector<std::string>(5, "Copper"));
  ASSERT_EQ(career.zdArr.size(), 249u);
  EXPECT_EQ(career.zdArr.front(), 1);
  EXPECT_EQ(career.zdArr.back(), 249);
  EXPECT_EQ(career.ZDMC, "");
  EXPECT_EQ(career.dyzt[4], "Status: General");
  EXPECT_EQ(career.scshu, 0);

  // Continue loads again: still the same career, not a pool of twice the size.
  kaishi(career);
  EXPECT_EQ(career.zdArr.size(), 249u);
}

TEST_F(CareerTest, LoadTakesEveryStoredKeyAndKeepsWhatIsAbsent) {
  store.write("zdmc", std::string("龍騰"));
  store.write("heroarr", toJson(sampleSquad(5)));
  store.write("herodjArr",
              std::vector<std::string>{"Gold", "Copper", "Copper", "Silver", "Copper"});
  store.write("zhiji", 12.5);
  store.write("dqz", 7);
  // Numbered keys count from 1 while the arrays count from 0: dyzt3 lands in dyzt[2], zdjf16 in
  // zdjf[15] and pm10 in pm[9].
  store.write("dyzt3", std::string("状态：兴奋"));
  store.write("zdjf16", 9.0);
  store.write("pm10", std::string("XYZ"));
  store.write("tidsarr", std::vector<std::string>{"A", "B"});
  store.write("zdArr", std::vector<std::int32_t>{5, 4, 3});
  store.flush(kMinRoom);
  kaishi(career);
  EXPECT_EQ(career.ZDMC, "龍騰");
  EXPECT_EQ(career.heroArr, sampleSquad(5));
  EXPECT_EQ(career.herodjArr[0], "Gold");
  EXPECT_EQ(career.zhiji, 12.5);
  EXPECT_EQ(career.gongzi, 5);  // absent: keeps its start value
  EXPECT_EQ(career.dqz, 7);
  EXPECT_EQ(career.dyzt[2], "状态：兴奋");
  EXPECT_EQ(career.dyzt[0], "Status: General");
  EXPECT_EQ(career.zdjf[15], 9.0);
  EXPECT_EQ(career.pm[9], "XYZ");
  EXPECT_EQ(career.tidsArr, (std::vector<std::string>{"A", "B"}));
  // A stored pool is taken as it is, in its own order, and is not filled up to 249 again.
  EXPECT_EQ(career.zdArr, (std::vector<std::int32_t>{5, 4, 3}));

  // A second load over values that already came from the store gives the same career.
  kaishi(career);
  EXPECT_EQ(career.zdArr, (std::vector<std::int32_t>{5, 4, 3}));
  EXPECT_EQ(career.heroArr.size(), 5u);
}

TEST_F(CareerTest, KeysOfTheWrongTypeCountAsAbsent) {
  store.write("dqz", std::string("seven"));
  store.write("zhiji", std::vector<std::string>{"a"});
  store.write("zdmc", 5);
  store.write("heroarr", std::vector<std::string>{"not", "players"});
  store.flush(kMinRoom);
  kaishi(career);
  EXPECT_EQ(career.dqz, 1);
  EXPECT_EQ(career.zhiji, 25);
  EXPECT_EQ(career.ZDMC, "");
  EXPECT_TRUE(career.heroArr.empty());
  EXPECT_TRUE(store.has("heroarr"));  // unreadable, but not destroyed
}

// Five players make a squad complete. With four, the load empties the field and also deletes the
// key, unless gamedyc is stored as 1.
TEST_F(CareerTest, IncompleteSquadIsDiscardedUnlessTheHubWasReached) {
  store.write("heroarr", toJson(sampleSquad(4)));
  store.flush(kMinRoom);
  kaishi(career);
  EXPECT_TRUE(career.heroArr.empty());
  EXPECT_FALSE(store.has("heroarr"));

  Career again{store};
  // The load above removed this key, so the short squad has to be stored again for the second
  // case.
  store.write("heroarr", toJson(sampleSquad(4)));
  store.write("gamedyc", 1);
  store.flush(kMinRoom);
  kaishi(again);
  EXPECT_EQ(again.heroArr.size(), 4u);
  EXPECT_TRUE(store.has("heroarr"));
}

TEST_F(CareerTest, NewGameResetsFieldsAndRemovesKeysButKeepsSquadHubFlagAndTotalWins) {
  kaishi(career);
  store.write("heroarr", toJson(sampleSquad(5)));
  store.write("gamedyc", 1);
  store.write("scshu", 42);
  store.write("lxcczg", 6);
  store.write("zdmc", std::string("Old"));
  store.write("zdArr", std::vector<std::int32_t>{1});
  store.flush(kMinRoom);
  kaishi(career);
  // These values differ from the start values, so the checks after clear prove that it resets
  // memory and not just the store.
  career.dqz = 30;
  career.zhiji = 3;
  career.lxcczg = 6;
  career.xxArr = {"m"};
  career.gogogo = 1;

  clear(career);
  EXPECT_EQ(career.dyzt[0], "状态：一般");
  EXPECT_EQ(career.scshu, 42);
  EXPECT_EQ(career.lxcczg, 0);
  EXPECT_EQ(career.gogogo, 1);  // the hand-off flag is not touched
  EXPECT_EQ(career.dqz, 1);
  EXPECT_EQ(career.zhiji, 25);
  EXPECT_EQ(career.dsint, 5);
  EXPECT_TRUE(career.xxArr.empty());
  // The squad leaves memory here, yet its key stays in the store, which is what the later load
  // picks up.
  EXPECT_TRUE(career.heroArr.empty());
  EXPECT_EQ(career.herodjArr, std::vector<std::string>(5, "Copper"));
  ASSERT_EQ(career.zdArr.size(), 249u);
  EXPECT_EQ(career.zdArr[0], 1);
  EXPECT_EQ(career.zdArr[248], 249);

  // The comparison is exact: clear deletes the other keys instead of writing start values under
  // them, so the next load falls back to the defaults.
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"gamedyc", "heroarr", "scshu"}));

  // The program ends during the draft: Continue later finds that squad with a
  // fresh career around it.
  Career later{store};
  kaishi(later);
  EXPECT_EQ(later.heroArr.size(), 5u);
  EXPECT_EQ(later.ZDMC, "");
  EXPECT_EQ(later.zhiji, 25);
  EXPECT_EQ(later.gongzi, 5);
  EXPECT_EQ(later.dqz, 1);
  EXPECT_EQ(later.scshu, 42);
}

// The changes of one rule land in one flush; a later note on the same field
// takes back an earlier one; a change that noted nothing touches nothing.
TEST_F(CareerTest, ChangesAreSavedInOneFlushAndNothingIsNoFlush) {
  Changes changed;
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(save(career, changed));
  // An empty set of changes still reports success, but must not cost a flush.
  EXPECT_EQ(store.flushes, 0);

  career.dqz = 9;
  career.fssl = 77;
  changed.write(Field::dqz);
  changed.remove(Field::fssl);
  changed.write(Field::fssl);  // takes back its removal
  changed.remove(Field::tidsArr);
  changed.write(Field::dqz);  // noted once
  EXPECT_EQ(changed.written, (std::vector<Field>{Field::dqz, Field::fssl}));
  EXPECT_EQ(changed.removed, (std::vector<Field>{Field::tidsArr}));
  // Puts the key in the store first, so that its absence after the save shows a real removal.
  store.write("tidsarr", std::vector<std::string>{"A"});
  ASSERT_TRUE(store.flush(kMinRoom));
  EXPECT_TRUE(save(career, changed));
  // One flush is the test's own, just above; the save adds exactly one more for two writes and a
  // removal.
  EXPECT_EQ(store.flushes, 2);
  EXPECT_EQ(store.readInt("dqz"), 9);
  EXPECT_EQ(store.readInt("fssl"), 77);
  EXPECT_FALSE(store.has("tidsarr"));
}

TEST_F(CareerTest, RemovedPlayoffListLoadsAsEmpty) {
  store.write("tidsarr", std::vector<std::string>{"A"});
  store.flush(kMinRoom);
  store.remove("tidsarr");
  store.flush(kMinRoom);
  kaishi(career);
  EXPECT_TRUE(career.tidsArr.empty());
}

}  // namespace
}  // namespace fs
