// Before the clock runs: the opponent slot and records, both rows of cards, the opponent's
// positions with their repair, the opponent's tactic, the hero pools' new order and the draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/HeroPools.h"
#include "content/TeamTables.h"
#include "rules/match/Lineup.h"
#include "rules/match/MatchSetup.h"
#include "rules/players/PlayerDatabase.h"
#include "tests/MatchFixture.h"

namespace fs {
namespace {

using match::Ratings;
using Dswan = std::array<int, 5>;

// Ids 1 to kPoolSize in rising order, so the entry at index s holds id s + 1. The tests below lean
// on this: an opponent pointer of 45 must bring the player with id 46 onto the first card.
std::vector<std::int32_t> freshPool() {
  std::vector<std::int32_t> pool;
  for (int id = 1; id <= kPoolSize; ++id) pool.push_back(id);
  return pool;
}

// A copy of the database row, moved to the team "Red Foxes", so it never needs to be put back. The
// row is dereferenced unchecked: pass an id that has one, not 121 for instance.
Player squadPlayer(int id) {
  Player p = *databaseRow(id);
  p.zd = "Red Foxes";
  return p;
}

// --- The lineup -----------------------------------------------------------------------------

TEST(MatchLineup, PositionsThatSeatNoPlayerOfTheSquadAreNamed) {
  using match::SeatGap;
  // The expected gap. Position and seatedAt count from 1; seatedAt is 0 unless the player sits
  // twice, and then it is the earlier position that already holds him.
  struct Gap {
    int position;
    SeatGap why;
    std::string name;
    int seatedAt;
  };
  struct Case {
    const char* what;
    std::vector<std::string> layout;
    std::vector<Gap> gaps;
  };
  // The squad: database players 1 to 5, in slot order.
  Career c = test::freshCareer();
  for (int id = 1; id <= 5; ++id) c.heroArr.push_back(squadPlayer(id));
  // Turns a slot counted from 1 into that squad member's name. It reads c.heroArr at the call, so
  // the squad must be filled before the table of cases below is built.
  const auto name = [&](int slot) { return c.heroArr[static_cast<std::size_t>(slot - 1)].namea; };
  const Case cases[] = {
      {"five of the squad, any order", {name(3), name(1), name(2), name(5), name(4)}, {}},
      {"a sold player",
       {name(1), "Nobody Here", name(3), name(4), name(5)},
       {{2, SeatGap::Left, "Nobody Here", 0}}},
      {"a layout stopped after three",
       {name(1), name(2), name(3)},
       {{4, SeatGap::Empty, "", 0}, {5, SeatGap::Empty, "", 0}}},
      {"one player twice",
       {name(1), name(2), name(1), name(4), name(5)},
       {{3, SeatGap::Twice, name(1), 1}}},
      {"no layout",
       {},
       {{1, SeatGap::Empty, "", 0},
        {2, SeatGap::Empty, "", 0},
        {3, SeatGap::Empty, "", 0},
        {4, SeatGap::Empty, "", 0},
        {5, SeatGap::Empty, "", 0}}},
  };
  // One career serves the whole table, as only the layout changes between cases. The size is
  // asserted before the loop because a shorter result would be indexed past its end.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.zrArr = k.layout;
    const auto got = match::lineupGaps(c);
    ASSERT_EQ(got.size(), k.gaps.size());
    for (std::size_t g = 0; g < got.size(); ++g) {
      EXPECT_EQ(got[g].position, k.gaps[g].position);
      EXPECT_EQ(got[g].why, k.gaps[g].why);
      EXPECT_EQ(got[g].name, k.gaps[g].name);
      EXPECT_EQ(got[g].seatedAt, k.gaps[g].seatedAt);
    }
  }
  // Entries beyond the fifth seat nobody and count for nothing.
  c.zrArr = {name(1), name(2), name(3), name(4), name(5), "Extra"};
  // Six names with the first five valid: a check that walked the whole layout would report "Extra"
  // as a gap.
  EXPECT_TRUE(match::lineupGaps(c).empty());
}

// --- Opponent slot and records ------------------------------------------------------------

TEST(MatchOpponentSlot, WeekAndPlayoffOpponentDecide) {
  // The pointer stored before the call and the slot expected after it. Where the playoff opponent
  // gives no slot, the two are equal.
  struct Case {
    int week;
    std::vector<std::string> tidsArr;
    std::int32_t dsintBefore;
    std::int32_t slot;
  };
  // The playoff teams own five pool entries apiece from 45 on, so team i starts at 45 + 5 * i:
  // b[2] gives 55, b[3] gives 60 and b[14] gives 115. With several teams left the first one
  // decides: {b[0], b[5]} gives 45, not 70.
  const auto& b = content::lsJBb();
  const Case cases[] = {
      {1, {}, 0, 0},                // the first match of a career
      {36, {b[3]}, 80, 80},         // below week 37 the reloaded pointer
      {37, {b[0], b[5]}, 130, 45},  // the first championship team
      {44, {b[14]}, 10, 115},       // the fifteenth
      {40, {b[3]}, 10, 60},
      {44, {"My team"}, 70, 70},  // not one of the fifteen opponents
      {44, {"Nobody"}, 70, 70},   // an unknown name keeps the pointer
      {44, {}, 70, 70},           // no playoff opponent left
      {37, {b[2]}, 0, 55},
  };
  for (const auto& k : cases) {
    Career c = test::freshCareer();
    c.dqz = k.week;
    c.tidsArr = k.tidsArr;
    c.dsint = k.dsintBefore;
    c.zdArr = freshPool();
    // Asked before dsjlFun, which overwrites c.dsint with the slot it finds. In the other order
    // the stored pointer of the case would be gone and opponentSlot would be tested against its
    // own answer.
    EXPECT_EQ(match::opponentSlot(c), k.slot) << "week " << k.week;
    EXPECT_EQ(match::dsjlFun(c), k.slot) << "week " << k.week;
    EXPECT_EQ(c.dsint, k.slot) << "week " << k.week;
    ASSERT_EQ(c.dsArr.size(), 5u);
    EXPECT_EQ(c.dsArr[0].IDa, k.slot + 1) << "week " << k.week;
  }
}

// Pointer 0 with the pool in id order gives database players 1 to 5. Whole records are compared,
// and their team must be the first qualifier name, which ties the order of the database to the
// order of the team table.
TEST(MatchOpponentSlot, FirstMatchMeetsTheFirstQualifierTeamInPoolOrder) {
  Career c = test::freshCareer();
  c.dsint = 0;
  c.zdArr = freshPool();
  c.dsArr.push_back(Player{});  // a list left over must not shift the cards
  match::dsjlFun(c);
  ASSERT_EQ(c.dsArr.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(c.dsArr[static_cast<std::size_t>(k)], *databaseRow(k + 1));
    EXPECT_EQ(c.dsArr[static_cast<std::size_t>(k)].zd, content::lsJBa()[0]);
  }
}

TEST(MatchOpponentRecords, TheOpponentLeavesTheCareerOnceTheResultShows) {
  Career c = test::freshCareer();
  c.zdArr = freshPool();
  c.dsint = 10;
  match::dsjlFun(c);
  ASSERT_EQ(c.dsArr.size(), 5u);
  // Taken while dsArr is still filled. Pointer 10 reads pool index 10, which is id 11, so card 0
  // must still equal that row after the career's list has been emptied.
  const match::Cards cards = match::opponentCards(c.dsArr);
  match::releaseOpponent(c);
  EXPECT_TRUE(c.dsArr.empty());
  EXPECT_EQ(c.dsint, 10) << "the opponent pointer stays";
  EXPECT_EQ(cards[0].rec, *databaseRow(11)) << "the cards keep their own copies";
}

TEST(MatchOpponentRecords, EntriesWithoutAPlayerGiveEmptyPlayers) {
  std::vector<std::int32_t> pool = freshPool();
  pool[2] = 151;  // a legend: his row leaves the id 0
  pool[3] = 121;  // no row
  pool[4] = -7;   // no row
  EXPECT_EQ(match::creatds(pool, 0), *databaseRow(1));
  EXPECT_EQ(match::creatds(pool, 2).IDa, 0);
  EXPECT_EQ(match::creatds(pool, 2).namea, databaseRow(151)->namea);
  // Indexes 3 and 4 hold ids without a row; the other three lie outside the pool. Index 2^40 cut
  // to 32 bits would become 0 and give player 1 instead of an empty player.
  for (std::int64_t s : {std::int64_t{3}, std::int64_t{4}, std::int64_t{-1},
                         std::int64_t{kPoolSize}, std::int64_t{1} << 40}) {
    const Player p = match::creatds(pool, s);
    EXPECT_EQ(p, Player{}) << "entry " << s;
    EXPECT_EQ(p.pzz, 0);
  }
  // A pointer near the pool's end reads the last entries and then empty players.
  Career c = test::freshCareer();
  c.zdArr = freshPool();
  // Two entries are left from here, so cards 0 and 1 read the pool and cards 2 to 4 fall past its
  // end.
  c.dsint = kPoolSize - 2;
  match::dsjlFun(c);
  EXPECT_EQ(c.dsArr[0].IDa, 0);  // id 248 has no row
  EXPECT_EQ(c.dsArr[4], Player{});
  // Adding a card number from 1 to 4 to this pointer overflows a signed 32-bit integer, yet five
  // records must still come back.
  c.dsint = std::numeric_limits<std::int32_t>::max();
  match::dsjlFun(c);
  EXPECT_EQ(c.dsArr.size(), 5u);
}

// --- Our cards ----------------------------------------------------------------------------

TEST(MatchOurCards, LineupNamesPickTrainedSquadRecords) {
  Career c = test::freshCareer();
  for (int id : {11, 12, 13, 14, 15}) c.heroArr.push_back(squadPlayer(id));
  // Slot 4 is id 14. The raised value exists only in the squad's record, so the check on card 1
  // fails if ourCards looks the name up in the database.
  c.heroArr[3].js += 9;  // trained after joining
  c.zrArr = {c.heroArr[4].namea, c.heroArr[3].namea, c.heroArr[0].namea, "Sold Long Ago"};
  const auto cards = match::ourCards(c);
  EXPECT_EQ(cards[0].rec, c.heroArr[4]);
  EXPECT_EQ(cards[1].rec.js, databaseRow(14)->js + 9);
  EXPECT_EQ(cards[2].rec.namea, c.heroArr[0].namea);
  for (std::size_t p : {3u, 4u}) {  // a name of nobody, and no entry at all
    EXPECT_FALSE(cards[p].hasPlayer);
    EXPECT_EQ(cards[p].rec, Player{});
  }
}

TEST(MatchOurCards, GradeBadgesFollowThePlayerNotThePosition) {
  Career c = test::freshCareer();
  for (int id : {11, 12, 13, 14, 15}) c.heroArr.push_back(squadPlayer(id));
  c.herodjArr = {"Copper", "Copper", "Copper", "Copper", "Gold"};
  c.zrArr = {c.heroArr[0].namea, c.heroArr[1].namea, c.heroArr[4].namea};
  // The name leads to the squad slot and the slot to the grade: position 3 holds slot 5, which is
  // "Gold", frame 3. Read by position, the third grade would be "Copper", frame 1.
  EXPECT_EQ(match::gradeFrame(c, c.zrArr[2]), 3);  // position 3 is squad slot 5
  EXPECT_EQ(match::gradeFrame(c, c.zrArr[0]), 1);
  c.herodjArr[0] = "Platinum";
  EXPECT_EQ(match::gradeFrame(c, c.zrArr[0]), 0);  // unknown grade: badge unchanged
  // Slot 5 now has no grade entry, so the lookup must stop at the list's end and answer 0, as for
  // an unknown grade.
  c.herodjArr.resize(2);
  EXPECT_EQ(match::gradeFrame(c, c.zrArr[2]), 0);  // a short grade list
  EXPECT_EQ(match::gradeFrame(c, "Nobody"), 0);
}

TEST(MatchOpeningNotice, NamesThisWeeksOpponent) {
  Career c = test::freshCareer();
  // This stored name counts in week 12 only. In week 44 the first playoff team replaces it, and
  // with that list empty the notice has no name at all rather than falling back to "Vorn".
  c.dsmc = "Vorn";
  c.dqz = 12;
  EXPECT_EQ(match::openingNotice(c), "此轮对阵的对手是Vorn战队！请布置你的战术。");
  c.dqz = 44;
  c.tidsArr = {"KZ", "Lumora"};
  EXPECT_EQ(match::openingNotice(c), "此轮对阵的对手是KZ战队！请布置你的战术。");
  c.tidsArr.clear();
  EXPECT_EQ(match::openingNotice(c), "此轮对阵的对手是战队！请布置你的战术。");
}

// --- Opponent positions -------------------------------------------------------------------

Ratings ratingsOf(const std::array<std::array<int, 5>, 5>& byPlayer) {
  // byPlayer[k] lists player k's ratings wz1..wz5.
  Ratings r{};
  // The tables below are written one row per player, while Ratings is indexed by position first.
  // The rating byPlayer[3][4] = 50 therefore lands in r[4][3].
  for (std::size_t k = 0; k < 5; ++k)
    for (std::size_t p = 0; p < 5; ++p) r[p][k] = byPlayer[k][p];
  return r;
}

// For each position the scan starts from player 1, placed or not, and moves on only to an unplaced
// player with a strictly higher rating. In the last case player 2 takes position 1 with 80; on
// position 2 his 80 is skipped and player 3 wins with 70; positions 3 to 5 stay with player 1.
// Results hold player indexes from 0, so that reads {1, 2, 0, 0, 0}.
TEST(MatchOpponentPositions, ScanCases) {
  struct Case {
    const char* what;
    std::array<std::array<int, 5>, 5> byPlayer;
    Dswan scan;
  };
  const Case cases[] = {
      {"each the best on his own position",
       {{{90, 1, 1, 1, 1}, {1, 90, 1, 1, 1}, {1, 1, 90, 1, 1}, {1, 1, 1, 90, 1}, {1, 1, 1, 1, 90}}},
       {0, 1, 2, 3, 4}},
      {"player 1 opens every scan, even when already placed",
       {{{90, 90, 50, 50, 90},
         {10, 10, 10, 10, 10},
         {1, 1, 60, 1, 1},
         {1, 1, 1, 60, 1},
         {1, 1, 1, 1, 1}}},
       {0, 0, 2, 3, 0}},
      {"nobody above player 1 on positions 1 to 4",
       {{{99, 99, 99, 99, 10},
         {5, 5, 5, 5, 5},
         {5, 5, 5, 5, 5},
         {5, 5, 5, 5, 50},
         {5, 5, 5, 5, 5}}},
       {0, 0, 0, 0, 3}},
      {"equal ratings above the rest: the earlier drawn",
       {{{10, 10, 10, 10, 10},
         {10, 10, 10, 10, 10},
         {70, 1, 1, 1, 1},
         {70, 1, 1, 1, 1},
         {1, 1, 1, 1, 1}}},
       {2, 0, 0, 0, 0}},
      {"a placed player is passed over",
       {{{1, 1, 1, 1, 1}, {80, 80, 1, 1, 1}, {1, 70, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}},
       {1, 2, 0, 0, 0}},
  };
  for (const auto& k : cases) EXPECT_EQ(match::dshuan(ratingsOf(k.byPlayer)), k.scan) << k.what;
}

// The repair hands the missing players, in rising order, to the repeated places from the front,
// and the last place of the repeat keeps its player. In {0, 0, 2, 3, 0} players 1 and 4 are
// missing: they take the first two places and 0 stays in the fifth, giving {1, 4, 2, 3, 0}.
TEST(MatchOpponentPositions, RepairCases) {
  struct Case {
    Dswan scan;
    Dswan repaired;
  };
  const Case cases[] = {
      {{0, 0, 2, 3, 0}, {1, 4, 2, 3, 0}}, {{0, 0, 0, 0, 3}, {1, 2, 4, 0, 3}},
      {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},  // no repeat: unchanged
      {{4, 2, 0, 1, 3}, {4, 2, 0, 1, 3}}, {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 0}},
  };
  for (const auto& k : cases) {
    Dswan d = k.scan;
    match::bcfFun(d);
    EXPECT_EQ(d, k.repaired);
  }
}

TEST(MatchOpponentPositions, AnyRatingsEndInEveryPlayerOnceOnePosition) {
  Random rng(99);
  for (int round = 0; round < 2000; ++round) {
    Ratings r{};
    // Few distinct values, so that ties and repeats are common.
    for (auto& position : r)
      for (auto& v : position) v = rng.wholeNumber(4);
    Dswan d = match::dshuan(r);
    match::bcfFun(d);
    Dswan sorted = d;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (Dswan{0, 1, 2, 3, 4})) << "round " << round;
    // positionOfCard is the inverse of d and counts from 1: with d = {1, 4, 2, 3, 0} card index 4
    // plays position 2, and d[1] is 4. This works only once the repair has left no repeats.
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(d[static_cast<std::size_t>(match::positionOfCard(d, k) - 1)], k);
  }
}

// --- Opponent tactic ----------------------------------------------------------------------

TEST(MatchOpponentTactic, OneDrawPicksARowForThePositionsPlayers) {
  for (int row = 1; row <= 4; ++row) {
    match::MatchSetup m = test::blankSetup();
    m.dswan = {3, 0, 4, 1, 2};  // card 4 plays position 1, ...
    Random rng;
    test::script(rng, {{row, 4}});
    EXPECT_EQ(match::dszs(m, rng), row);
    EXPECT_EQ(rng.queued(), 0u);
    for (std::size_t p = 0; p < 5; ++p) {
      // The tactic table goes by position, the cards by index, and dswan joins them: the row's
      // second tactic belongs to position 2, which is card index 0 here, not card index 1.
      EXPECT_EQ(m.B[static_cast<std::size_t>(m.dswan[p])].grzs,
                match::kOpponentTactics[static_cast<std::size_t>(row - 1)][p]);
    }
    EXPECT_EQ(m.B[3].grzs, match::kAsTheCarry);  // the position 1 player is always the carry
  }
}

// --- Hero pools and the draft -------------------------------------------------------------

match::HeroPools gamePools() {
  match::HeroPools pools;
  for (int k = 1; k <= 5; ++k) pools[static_cast<std::size_t>(k - 1)] = content::heroPool(k);
  return pools;
}

TEST(MatchHeroPools, ReorderKeepsEveryPoolsMembersAndDrawsOncePerPlace) {
  match::HeroPools pools = gamePools();
  const match::HeroPools before = pools;
  match::MatchSetup m = test::blankSetup();
  Random rng(5);
  std::size_t places = 0;
  // Reordering a pool of n heroes takes n - 1 draws, so twelve heroes need eleven. The extra 0.5
  // queued after these is a sentinel: exactly one value left over proves the count, neither more
  // nor fewer.
  for (const auto& pool : pools) places += pool.size() - 1;
  for (std::size_t i = 0; i < places; ++i) rng.queue(0.3);
  rng.queue(0.5);
  match::tddjFun(m, pools, rng);
  EXPECT_EQ(rng.queued(), 1u);
  for (std::size_t k = 0; k < 5; ++k) {
    auto a = before[k];
    auto b = pools[k];
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "pool " << k + 1;
    EXPECT_EQ(m.Bhe1[k], pools[k][0]);
  }
}

TEST(MatchHeroPools, EveryHeroCanComeFirst) {
  // Pool 5's twelve heroes each open the pool about one time in twelve.
  std::map<std::string, int> first;
  Random rng(2024);
  const int rounds = 12000;
  for (int i = 0; i < rounds; ++i) {
    // A fresh copy for each round, so that every shuffle starts from the same order and the rounds
    // stay independent.
    std::vector<std::string> pool = content::heroPool(5);
    match::randomizeArray(pool, rng);
    ++first[pool[0]];
  }
  // A hero that never came first has no entry in the map, so the loop below would not notice him;
  // the size has to be checked as well.
  EXPECT_EQ(first.size(), 12u);
  for (const auto& [hero, n] : first) {
    // The mean is 12000 / 12 = 1000, so the limits are 800 and 1200, more than six standard
    // deviations away. The factor is written * 8 / 10 because 8 / 10 on its own is 0 in whole
    // numbers.
    EXPECT_GT(n, rounds / 12 * 8 / 10) << hero;
    EXPECT_LT(n, rounds / 12 * 12 / 10) << hero;
  }
  std::vector<std::string> none;
  match::randomizeArray(none, rng);  // an empty pool stays empty, without a draw
  EXPECT_TRUE(none.empty());
}

TEST(MatchDraft, HeroThenTacticForEachPositionWithTheCoverInTurn) {
  match::HeroPools pools = gamePools();
  match::MatchSetup m = test::blankSetup();
  Random rng(3);
  // Must run before the draft is made: it fixes the order in which heroes are offered and stores
  // each pool's first hero in Bhe1, which the loop compares with the hero picked by button 1.
  match::tddjFun(m, pools, rng);
  match::TacticsDraft draft(m, pools);
  for (int p = 1; p <= 5; ++p) {
    const auto i = static_cast<std::size_t>(p - 1);
    ASSERT_EQ(draft.position(), p);
    EXPECT_TRUE(draft.coversTactics());
    EXPECT_FALSE(draft.grdjFun(1));  // covered
    for (int b = 1; b <= 6; ++b)
      EXPECT_EQ(draft.offer(b), pools[i][static_cast<std::size_t>(b - 1)]);
    EXPECT_EQ(draft.offer(7), "");
    ASSERT_TRUE(draft.yxselFun(1));
    EXPECT_EQ(m.Ahe1[i], m.Bhe1[i]);  // the first hero offered is the opponent card's
    EXPECT_TRUE(draft.coversHeroes());
    EXPECT_FALSE(draft.yxselFun(2));  // the hero buttons no longer react
    // Accepting a tactic moves the draft to the next position and covers the tactic buttons again,
    // which the top of the next round checks. After the fifth one the position is 6 and the phase
    // is Done.
    ASSERT_TRUE(draft.grdjFun(3));    // "Cover" for everyone is allowed
  }
  EXPECT_EQ(draft.phase(), match::TacticsDraft::Phase::Done);
  EXPECT_EQ(draft.position(), 6);
  EXPECT_FALSE(draft.yxselFun(1));
  EXPECT_EQ(draft.grzs(),
            (std::array<std::string, 5>{"Cover", "Cover", "Cover", "Cover", "Cover"}));
}

TEST(MatchDraft, ShortPoolsAndTheDoubledHero) {
  match::HeroPools pools = gamePools();
  pools[0] = {"Solo", "Duo"};
  // Pool 3's doubled hero may stand twice among the six.
  auto& three = pools[2];
  // Brings the doubled hero's two entries to the front so that they stand on buttons 1 and 2. The
  // other heroes keep their order.
  std::stable_partition(three.begin(), three.end(),
                        [](const std::string& h) { return h == "Xalvaro"; });
  match::MatchSetup m = test::blankSetup();
  // The pools are used without tddjFun, so the buttons follow the order written above: button 2 of
  // position 1 is "Duo". The refused button 3 changes nothing, and the same position can still
  // pick.
  match::TacticsDraft draft(m, pools);
  EXPECT_EQ(draft.offer(3), "");
  EXPECT_FALSE(draft.yxselFun(3));  // a button past the pool's end does not react
  EXPECT_TRUE(draft.yxselFun(2));
  EXPECT_TRUE(draft.grdjFun(6));
  EXPECT_TRUE(draft.yxselFun(6));  // pool 2 offers six
  EXPECT_TRUE(draft.grdjFun(1));
  EXPECT_EQ(draft.offer(1), "Xalvaro");
  EXPECT_EQ(draft.offer(2), "Xalvaro");
  EXPECT_EQ(m.Ahe1[0], "Duo");
  EXPECT_EQ(draft.grzs()[0], "protect the carry");
  EXPECT_EQ(draft.grzs()[1], "As the carry");
}

TEST(MatchDraft, AddgrzsPutsTacticsOnTheNamedCardsOnly) {
  Career c = test::freshCareer();
  for (int id : {11, 12, 13, 14, 15}) c.heroArr.push_back(squadPlayer(id));
  // The tactics go by position, so an empty card swallows its own: "Cover" is lost with "Gone" and
  // does not slide on to position 3, which still gets "As the carry".
  c.zrArr = {c.heroArr[2].namea, "Gone", c.heroArr[0].namea, c.heroArr[1].namea, ""};
  match::MatchSetup m;
  m.A = match::ourCards(c);
  const std::array<std::string, 5> grzs{"Push", "Cover", "As the carry", "team battles",
                                        "The first actor"};
  match::addgrzs(m, c.zrArr, grzs);
  EXPECT_EQ(m.A[0].grzs, "Push");
  EXPECT_EQ(m.A[1].grzs, "");  // an empty card gets none
  EXPECT_EQ(m.A[2].grzs, "As the carry");
  EXPECT_EQ(m.A[3].grzs, "team battles");
  EXPECT_EQ(m.A[4].grzs, "");
}

TEST(MatchPressLists, XwfunReplacesTheListsWithThisMatchsCards) {
  ClassFields cls;
  // Seven old entries make both mistakes visible: appending would leave twelve, and overwriting in
  // place would leave seven.
  cls.am1.assign(7, Player{});
  match::MatchSetup m = test::blankSetup();
  match::xwfun(cls, m);
  ASSERT_EQ(cls.am1.size(), 5u);
  ASSERT_EQ(cls.am2.size(), 5u);
  EXPECT_EQ(cls.am1[4].namea, "A5");
  EXPECT_EQ(cls.am2[0].namea, "B1");
}

TEST(MatchSetupFromCareer, BothRowsPositionsAndMoods) {
  Career c = test::freshCareer();
  for (int id : {31, 32, 33, 34, 35}) c.heroArr.push_back(squadPlayer(id));
  for (const auto& p : c.heroArr) c.zrArr.push_back(p.namea);
  c.zdArr = freshPool();
  c.dsint = 10;
  c.dyzt[2] = "愤怒";
  // Fills dsArr from pool indexes 10 to 14 and has to come before setupMatch, which takes the
  // opponent's row from it.
  match::dsjlFun(c);
  const match::MatchSetup m = match::setupMatch(c);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(m.A[k].rec, c.heroArr[k]);
    EXPECT_EQ(m.B[k].rec, c.dsArr[k]);
  }
  // Repeats the scan and the repair on the finished cards, so dswan is tested as the result of
  // these two steps rather than against fixed numbers.
  auto d = match::dshuan(match::dswz(m.B));
  match::bcfFun(d);
  EXPECT_EQ(m.dswan, d);
  EXPECT_EQ(m.dyzt[2], "愤怒");
}

}  // namespace
}  // namespace fs
