#include "rules/players/BuyList.h"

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
  return row != nullptr && row->zhf <= kFeeLimit && row->yux <= kWageLimit;
}

Shortfall shortfall(double funds, double wages, const Player& p) {
  Shortfall out;
  const std::int64_t fundsLack = money::tenths(p.zhf) - money::tenths(funds);
  const std::int64_t wagesLack = money::tenths(p.yux) - money::tenths(wages);
  if (fundsLack > 0) out.funds = money::fromTenths(fundsLack);
  if (wagesLack > 0) out.wages = money::fromTenths(wagesLack);
  return out;
}

std::string shortfallText(const Shortfall& lack) {
  std::string text;
  if (lack.funds > 0) text = "Transfer short\n" + num(lack.funds) + "  K";
  if (lack.wages > 0) {
    if (!text.empty()) text += "\n";
    text += "Wage short\n" + num(lack.wages) + "  K";
  }
  return text;
}

}  // namespace fs::buylist
