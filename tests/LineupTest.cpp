// The best lineup the tactical layout offers: the best of the 120 ways to put
// the squad's five players on the five positions, by their skill on each
// position, with the fixed order that settles equal totals.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/match/Lineup.h"
#include "tests/SamplePlayers.h"

namespace fs {
namespace {

using Skills = std::array<std::array<std::int32_t, 5>, 5>;  // [player][position-1]

// Overwrites the position skills of a sample squad and leaves its other fields alone. Position p
// is attribute 5 + p, so positions 1 to 5 fill attributes 6 to 10, while the skill table counts
// from 0.
std::vector<Player> squadOf(const Skills& skills) {
  std::vector<Player> squad = testing::sampleSquad();
  for (std::size_t i = 0; i < 5; ++i) {
    for (int p = 1; p <= 5; ++p) *squad[i].attr(5 + p) = skills[i][static_cast<std::size_t>(p - 1)];
  }
  return squad;
}

TEST(BestLineup, TakesTheHighestTotalAndSettlesEqualTotalsByTheEarlierSlot) {
  struct Case {
    const char* what;
    Skills skills;
    // Among equal totals the expected lineup has the lowest slot on position 1, then on position
    // 2, and so on.
    std::array<int, 5> slots;  // the squad slot on positions 1 to 5
    // Held in 64 bits because the last case sums to 10000000000, while each single skill still
    // fits in 32 bits.
    std::int64_t total;
  };
  // Two totals traced: in the third case 88 + 89 + 3 * 50 = 327 beats 90 + 10 + 150 = 250. In the
  // case below zero, any player on his own position costs 5, so 0 needs everyone moved, and 2, 1,
  // 4, 5, 3 is the first such order.
  const std::vector<Case> cases = {
      {"each player best where his slot does not say",
       {{{0, 0, 0, 0, 90}, {0, 0, 0, 80, 0}, {0, 0, 70, 0, 0}, {0, 60, 0, 0, 0}, {50, 0, 0, 0, 0}}},
       {5, 4, 3, 2, 1},
       350},
      {"all equal: the slots in order",
       {{{70, 70, 70, 70, 70},
         {70, 70, 70, 70, 70},
         {70, 70, 70, 70, 70},
         {70, 70, 70, 70, 70},
         {70, 70, 70, 70, 70}}},
       {1, 2, 3, 4, 5},
       350},
      // Taking the best on position 1 first would give 90 + 10; the best
      // total leaves position 1 to the second best there.
      {"not the best player on each position in turn",
       {{{90, 89, 0, 0, 0},
         {88, 10, 0, 0, 0},
         {0, 0, 50, 50, 50},
         {0, 0, 50, 50, 50},
         {0, 0, 50, 50, 50}}},
       {2, 1, 3, 4, 5},
       327},
      {"equal totals: the earlier slot on the earlier position",
       {{{10, 20, 0, 0, 0}, {20, 30, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
       {1, 2, 3, 4, 5},
       40},
      {"one player placed, the others equal behind him",
       {{{0, 0, 0, 0, 99}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
       {2, 3, 4, 5, 1},
       99},
      {"values below zero (a damaged store): nobody on his own",
       {{{-5, 0, 0, 0, 0}, {0, -5, 0, 0, 0}, {0, 0, -5, 0, 0}, {0, 0, 0, -5, 0}, {0, 0, 0, 0, -5}}},
       {2, 1, 4, 5, 3},
       0},
      {"values too large to add up in 32 bits",
       {{{2000000000, 0, 0, 0, 0},
         {0, 2000000000, 0, 0, 0},
         {0, 0, 2000000000, 0, 0},
         {0, 0, 0, 2000000000, 0},
         {0, 0, 0, 0, 2000000000}}},
       {1, 2, 3, 4, 5},
       10000000000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::vector<Player> squad = squadOf(k.skills);
    const auto best = match::bestLineup(squad);
    // Stops the test here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->slot, k.slots);
    EXPECT_EQ(best->total, k.total);
    std::vector<std::string> names;
    for (int p = 1; p <= 5; ++p) {
      // Slots count from 1, so the squad index is one less. The expected names are therefore
      // gathered in position order, not squad order.
      const Player& on = squad[static_cast<std::size_t>(k.slots[p - 1] - 1)];
      EXPECT_EQ(best->value[static_cast<std::size_t>(p - 1)], match::positionValue(on, p));
      names.push_back(on.namea);
    }
    EXPECT_EQ(best->names(squad), names);
  }
}

// An empty squad, one player short and one too many must each give an empty optional, not a
// partial lineup.
TEST(BestLineup, ASquadThatIsNotFivePlayersHasNone) {
  for (int n : {0, 4, 6}) {
    std::vector<Player> squad;
    for (int i = 1; i <= n; ++i) squad.push_back(testing::samplePlayer(i));
    EXPECT_FALSE(match::bestLineup(squad).has_value()) << n;
  }
}

// 0 and 6 are the nearest values outside the range. The last check, inside it, shows that the
// zeros do not come from the player, whose skill there is 70.
TEST(BestLineup, APositionOutsideOneToFiveIsWorthNothing) {
  const Player p = testing::samplePlayer(1, 70);
  EXPECT_EQ(match::positionValue(p, 0), 0);
  EXPECT_EQ(match::positionValue(p, 6), 0);
  EXPECT_EQ(match::positionValue(p, 3), 70);
}

}  // namespace
}  // namespace fs
