#include "rules/career/Draft.h"

#include <algorithm>

#include "content/Texts.h"
#include "rules/career/Money.h"
#include "rules/career/Numbers.h"
#include "rules/players/BuyList.h"

namespace fs::draft {

namespace {
constexpr double kFeeNever = 25, kWageNever = 5;  // never affordable from the start money
constexpr double kStartFunds = 25, kStartWages = 5;
constexpr std::int32_t kFirstLegendId = 151;  // the legends 151 to 155 fill the places left
}  // namespace

std::vector<std::int32_t> candidates() { return buylist::ids(); }

bool inSquad(const Career& c, std::int32_t id) {
  return std::any_of(c.heroArr.begin(), c.heroArr.end(),
                     [id](const Player& p) { return p.IDa == id; });
}

Purchase buy(Career& c, const Player& record, Changes& changed) {
  Purchase out;
  // The squad is whole once five are bought; a sixth record would keep the
  // name entry from ever handing over to the hub.
  if (c.heroArr.size() >= kSquadSize) return out;
  const bool feeNever = record.zhf >= kFeeNever, wageNever = record.yux >= kWageNever;
  if (feeNever || wageNever) {
    out.outcome = feeNever && wageNever ? Outcome::BothTooHigh
                  : feeNever            ? Outcome::FeeTooHigh
                                        : Outcome::WageTooHigh;
    return out;
  }
  if (record.zhf > c.zhiji || record.yux > c.gongzi) {
    out.outcome = Outcome::NoBalance;
    return out;
  }
  out.funds = money::minus(c.zhiji, record.zhf);
  out.wages = money::minus(c.gongzi, record.yux);
  if (out.funds < 0 || out.wages < 0) {
    reset(c, changed);
    out.outcome = Outcome::Failure;
    return out;
  }
  c.zhiji = out.funds;
  c.gongzi = out.wages;
  c.heroArr.push_back(record);
  out.outcome = Outcome::Bought;
  return out;
}

void reset(Career& c, Changes& changed) {
  c.zhiji = kStartFunds;
  c.gongzi = kStartWages;
  c.heroArr.clear();
  changed.remove(Field::heroArr);
}

std::string joinMessage(const Career& c, const Player& p) {
  // Kept in the message queue in the original edition; the hub shows it in the player's.
  return text::original(
      "draft.joined",
      {{"name", p.namea}, {"team", c.ZDMC}, {"fee", num(p.zhf)}, {"fans", std::to_string(p.fssl)}});
}

void complete(Career& c, Changes& changed) {
  for (const Player& p : c.heroArr) c.xxArr.push_back(joinMessage(c, p));
  // The legends take the bought players' places in their former teams.
  for (std::size_t k = 0; k < c.heroArr.size(); ++k) {
    const std::int32_t entry = c.heroArr[k].IDa - 1;
    if (entry >= 0 && entry < static_cast<std::int32_t>(c.zdArr.size())) {
      c.zdArr[static_cast<std::size_t>(entry)] = kFirstLegendId + static_cast<std::int32_t>(k);
    }
  }
  std::int64_t fans = c.fssl;
  for (const Player& p : c.heroArr) fans += p.fssl;
  c.fssl = static_cast<std::int32_t>(std::clamp<std::int64_t>(fans, 0, INT32_MAX));
  for (Field f : {Field::zdArr, Field::xxArr, Field::heroArr, Field::gongzi, Field::zhiji,
                  Field::fssl, Field::ZDMC}) {
    changed.write(f);
  }
}

}  // namespace fs::draft
