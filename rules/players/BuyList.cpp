/*
 * Decides which database players can be bought and works out how far the user's money falls short
 * of one. The list is not stored: ids() asks onList() about each id in turn, so both follow the
 * same limits.
 */
#include "rules/players/BuyList.h"

#include "content/Texts.h"
#include "rules/career/Money.h"
#include "rules/career/Numbers.h"
#include "rules/players/PlayerDatabase.h"

namespace fs::buylist {

std::vector<std::int32_t> ids() {
  std::vector<std::int32_t> out;
  for (std::int32_t id = kFirstId; id <= kLastId; ++id) {
    if (onList(id)) out.push_back(id);
  }
  return out;
}

bool onList(std::int32_t id) {
  if (id < kFirstId || id > kLastId || !rowSetsId(id)) return false;
  const Player* row = databaseRow(id);
  // Both limits are inclusive: a fee of exactly 10000 with a wage of 5000 is still on the list.
  return row != nullptr && row->zhf <= kFeeLimit && row->yux <= kWageLimit;
}

Shortfall shortfall(double funds, double wages, const Player& p) {
  Shortfall out;
  // Subtracting whole tenths avoids floating-point remainders. A fee of 120.5 against funds of
  // 100.2 is 1205 - 1002 = 203 tenths, a lack of 20.3; a zero or negative difference leaves the
  // field at 0.
  const std::int64_t fundsLack = money::tenths(p.zhf) - money::tenths(funds);
  const std::int64_t wagesLack = money::tenths(p.yux) - money::tenths(wages);
  if (fundsLack > 0) out.funds = money::fromTenths(fundsLack);
  if (wagesLack > 0) out.wages = money::fromTenths(wagesLack);
  return out;
}

std::string shortfallText(const Shortfall& lack) {
  // In the original edition; the screens show it in the player's.
  if (lack.funds > 0 && lack.wages > 0)
    return text::original("short.both", {{"funds", num(lack.funds)}, {"wages", num(lack.wages)}});
  if (lack.funds > 0) return text::original("short.funds", {{"funds", num(lack.funds)}});
  if (lack.wages > 0) return text::original("short.wages", {{"wages", num(lack.wages)}});
  return {};
}

}  // namespace fs::buylist
