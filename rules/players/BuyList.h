#pragma once
// The players on sale, in the founding draft and in the transfer market alike:
// the database ids 1 to 120 whose transfer fee and wage are within the list's
// limits (the legends' rows are never on sale). And what the money lacks to
// buy one of them, as both lists show it on his card.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/players/Player.h"

namespace fs::buylist {

inline constexpr std::int32_t kFirstId = 1, kLastId = 120;
// A player is on the list only with a fee and a wage up to these.
inline constexpr double kFeeLimit = 10000, kWageLimit = 5000;

// The ids on the list, in order.
std::vector<std::int32_t> ids();
// Whether an id is on the list.
bool onList(std::int32_t id);

// What the transfer funds and the wage budget lack to buy a player; both 0
// when he can be afforded. Counted in whole tenths.
struct Shortfall {
  double funds = 0;
  double wages = 0;
  bool any() const { return funds > 0 || wages > 0; }
};
Shortfall shortfall(double funds, double wages, const Player& p);
// What a card says of a player out of reach: "Transfer short", "Wage short"
// and the amounts, one below the other; empty when he can be afforded.
std::string shortfallText(const Shortfall& lack);

}  // namespace fs::buylist
