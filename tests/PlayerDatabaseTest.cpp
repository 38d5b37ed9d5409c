// Loading database rows into records (FUZHI) and the ability it computes.
#include <gtest/gtest.h>

#include "rules/players/PlayerDatabase.h"

namespace fs {
namespace {

// A record that plainly belongs to nobody in the database.
Player strayRecord() {
  Player p;
  p.IDa = 42;
  p.namea = "Stray";
  p.zd = "Somewhere";
  p.gj = "Nowhere";
  for (int n = 1; n <= kAttributeCount; ++n) *p.attr(n) = 10 + n;
  p.yux = 7.5;
  p.scyx = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
  p.zhf = 9.9;
  p.pzz = 3;  // stale on purpose
  p.fssl = 77;
  p.dazhao = "nothing";
  return p;
}

TEST(PlayerDatabase, NoRowLeavesAFreshRecordEmpty) {
  for (int id : {0, 121, 135, 150, -1, -23, 157, 1000, INT32_MIN, INT32_MAX}) {
    Player p;
    FUZHI(p, id);
    EXPECT_EQ(p, Player{}) << id;  // empty name, all attributes 0, ability 0
    EXPECT_EQ(databaseRow(id), nullptr) << id;
  }
}

TEST(PlayerDatabase, NoRowKeepsAReusedRecordAndRecomputesItsAbility) {
  Player card;
  FUZHI(card, 7);
  const Player before = card;
  for (int id : {0, 121, 150, -5, 157}) {
    FUZHI(card, id);
    EXPECT_EQ(card, before) << id;
  }

  Player stray = strayRecord();
  FUZHI(stray, 121);
  Player expected = strayRecord();
  expected.pzz = expected.computeAbility();
  EXPECT_EQ(stray, expected);
}

TEST(PlayerDatabase, OnSaleRowReplacesEveryField) {
  for (int id : {1, kDefaultDh, 120}) {
    Player p = strayRecord();
    FUZHI(p, id);
    ASSERT_NE(databaseRow(id), nullptr);
    EXPECT_EQ(p, *databaseRow(id)) << id;
    EXPECT_EQ(p.IDa, id);
    EXPECT_EQ(p.pzz, p.computeAbility());
    EXPECT_LE(p.scyx.size(), 11u);  // the longer stale list is gone, not merged
  }
}

TEST(PlayerDatabase, LegendLeavesIdUntouched) {
  for (int id = 151; id <= 156; ++id) {
    Player fresh;
    FUZHI(fresh, id);
    EXPECT_EQ(fresh.IDa, 0) << id;
    EXPECT_EQ(fresh.zd, "退役");
    EXPECT_EQ(fresh, *databaseRow(id));

    Player reused = strayRecord();
    FUZHI(reused, id);
    EXPECT_EQ(reused.IDa, 42) << id;
    Player expected = *databaseRow(id);
    expected.IDa = 42;
    EXPECT_EQ(reused, expected) << id;
  }
  // A card that showed player 9 and then a legend still carries 9 as its id.
  Player card;
  FUZHI(card, 9);
  FUZHI(card, 151);
  EXPECT_EQ(card.IDa, 9);
  EXPECT_EQ(card.namea, databaseRow(151)->namea);
}

TEST(PlayerDatabase, AbilityCutsTheAverageOfAttributesOneTo29) {
  Player p;
  for (int n = 1; n <= 29; ++n) *p.attr(n) = 81;
  *p.attr(17) = 80;  // sum 2348, average 80.97
  EXPECT_EQ(p.computeAbility(), 80);

  for (int ambition : {0, 1, 75, 99, 500, -40}) {
    Player q;
    for (int n = 1; n <= 29; ++n) *q.attr(n) = 75;
    q.yex = ambition;
    EXPECT_EQ(q.computeAbility(), 75) << ambition;
  }

  // FUZHI computes it from what the record holds after the load.
  Player r;
  for (int n = 1; n <= 29; ++n) *r.attr(n) = 81;
  *r.attr(17) = 80;
  FUZHI(r, 130);
  EXPECT_EQ(r.pzz, 80);
}

TEST(PlayerDatabase, LoadedRecordsAreDeepCopies) {
  Player a;
  FUZHI(a, 12);
  const Player original = *databaseRow(12);
  a.scyx.push_back("Extra");
  a.scyx.front() = "Changed";
  a.namea = "Changed";

  Player b;
  FUZHI(b, 12);
  EXPECT_EQ(b, original);
  EXPECT_EQ(*databaseRow(12), original);

  Player copy = b;
  copy.scyx.clear();
  EXPECT_EQ(b.scyx, original.scyx);
}

}  // namespace
}  // namespace fs
