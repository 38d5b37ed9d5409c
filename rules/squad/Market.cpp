#include "rules/squad/Market.h"

#include <algorithm>
#include <cmath>

#include "rules/career/Draft.h"
#include "rules/career/Money.h"
#include "rules/players/PlayerDatabase.h"
#include "rules/squad/GradeUpgrade.h"

namespace fs::market {

namespace {

bool validIndex(const Career& c, int index) {
  return index >= 0 && index < static_cast<int>(c.heroArr.size());
}

}  // namespace

std::string gradeOf(const Career& c, int index) {
  if (index >= 0 && index < static_cast<int>(c.herodjArr.size())) {
    return c.herodjArr[static_cast<std::size_t>(index)];
  }
  return kCopper;
}

Payment upgradePrice(const Career& c, int index) {
  Payment out;
  if (!validIndex(c, index)) return out;
  const Player& p = c.heroArr[static_cast<std::size_t>(index)];
  out.grade = gradeOf(c, index);
  out.price = money::cut(p.zhf);
  if (grade::odds(out.grade) == 0) {
    out.outcome = Pay::TopGrade;
  } else if (std::isnan(p.zhf) || money::tenths(p.zhf) > money::tenths(c.zhiji)) {
    // A value that is no number is no price the funds can pay.
    out.outcome = Pay::NotEnough;
  } else {
    out.outcome = Pay::CanPay;
  }
  return out;
}

std::optional<Sale> sell(Career& c, int index) {
  if (!validIndex(c, index)) return std::nullopt;
  const auto at = static_cast<std::size_t>(index);
  Sale sale;
  sale.index = index;
  sale.sold = c.heroArr[at];
  sale.grade = gradeOf(c, index);
  sale.funds = money::cut(sale.sold.zhf);
  sale.wages = money::cut(sale.sold.yux);
  c.heroArr.erase(c.heroArr.begin() + index);
  // The grades move up with their players; a grade list shorter than the
  // squad has nothing at the sold index to remove.
  if (at < c.herodjArr.size()) c.herodjArr.erase(c.herodjArr.begin() + index);
  c.zhiji = money::plus(c.zhiji, sale.sold.zhf);
  c.gongzi = money::plus(c.gongzi, sale.sold.yux);
  return sale;
}

std::vector<std::int32_t> buyList() { return buylist::ids(); }

bool onBuyList(std::int32_t id) { return buylist::onList(id); }

bool inSquad(const Career& c, std::int32_t id) { return draft::inSquad(c, id); }

Shortfall shortfall(const Career& c, const Player& p) {
  return buylist::shortfall(c.zhiji, c.gongzi, p);
}

void takePlace(std::vector<std::int32_t>& pool, std::int32_t sold, std::int32_t bought) {
  if (sold == bought || !rowSetsId(sold)) return;
  const auto place = std::find(pool.begin(), pool.end(), bought);
  if (place != pool.end()) *place = sold;
}

Purchase buy(Career& c, const Sale& sale, const Player& record, Changes& changed) {
  Purchase out;
  if (c.heroArr.size() >= static_cast<std::size_t>(kSquadSize)) return out;
  if (!onBuyList(record.IDa)) {
    out.outcome = Buy::NotOnList;
    return out;
  }
  if (inSquad(c, record.IDa)) {
    out.outcome = Buy::InSquad;
    return out;
  }
  if (shortfall(c, record).any()) {
    out.outcome = Buy::NotEnough;
    return out;
  }
  c.zhiji = money::minus(c.zhiji, record.zhf);
  c.gongzi = money::minus(c.gongzi, record.yux);
  // The new player is a record of his own with the user's team as his team.
  out.joined = record;
  out.joined.zd = c.ZDMC;
  // His grade goes beside him: a grade list shorter than the squad is first
  // filled up with "Copper", as a store without grades loads them.
  c.herodjArr.resize(c.heroArr.size(), kCopper);
  c.heroArr.push_back(out.joined);
  c.herodjArr.push_back(kCopper);
  takePlace(c.zdArr, sale.sold.IDa, record.IDa);
  // The whole exchange for one flush: the sale's refund, the payment, the new
  // squad with its grades, and the pool.
  for (Field f : {Field::zdArr, Field::herodjArr, Field::zhiji, Field::gongzi, Field::heroArr}) {
    changed.write(f);
  }
  out.outcome = Buy::Bought;
  return out;
}

}  // namespace fs::market
