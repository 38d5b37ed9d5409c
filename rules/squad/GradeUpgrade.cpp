#include "rules/squad/GradeUpgrade.h"

#include <algorithm>
#include <array>
#include <limits>

#include "rules/career/Money.h"
#include "rules/players/CardGrade.h"

namespace fs::grade {

namespace {

// The step up from each rung of the ladder but the top one.
struct Step {
  int odds;   // success when ceil(u x odds) is 1
  int bonus;  // added to each attribute
};

constexpr std::array<Step, kGradeLadder.size() - 1> kSteps{{
    {1, 1},   // "Copper" -> "Silver"
    {2, 2},   // "Silver" -> "Gold"
    {4, 4},   // "Gold" -> "Titanium"
    {10, 8},  // "Titanium" -> "Diamonds"
}};

const Step* stepFrom(const std::string& grade) {
  const int rung = gradeRung(grade);
  if (rung < 1 || rung > static_cast<int>(kSteps.size())) return nullptr;
  return &kSteps[static_cast<std::size_t>(rung - 1)];
}

std::int32_t raised(std::int32_t v, int by) {
  const std::int64_t moved = static_cast<std::int64_t>(v) + by;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      moved, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int odds(const std::string& grade) {
  const Step* s = stepFrom(grade);
  return s != nullptr ? s->odds : 0;
}

std::string next(const std::string& grade) { return gradeAbove(grade); }

int bonus(const std::string& grade) {
  const Step* s = stepFrom(grade);
  return s != nullptr ? s->bonus : 0;
}

Player stepped(const Player& p, int by) {
  Player out = p;
  for (int k = 1; k <= kAttributeCount; ++k) {
    std::int32_t* v = out.attr(k);
    *v = raised(*v, by);
  }
  out.zhf = money::plus(out.zhf, kValueStep);
  return out;
}

Result attempt(Career& c, Random& rng, int index, const std::string& grade, Changes& changed) {
  Result out;
  out.before = grade;
  out.after = grade;
  const market::Payment quote = market::upgradePrice(c, index);
  out.payment = quote.outcome;
  out.price = quote.price;
  const Step* s = stepFrom(grade);
  // The grade paid for has no step ("Diamonds" or any other text): no payment, no draw.
  if (out.paid() && s == nullptr) out.payment = market::Pay::TopGrade;
  if (!out.paid()) return out;
  c.zhiji = money::minus(c.zhiji, quote.price);
  changed.write(Field::zhiji);
  if (rng.wholeNumber(s->odds) != 1) return out;
  const auto at = static_cast<std::size_t>(index);
  c.heroArr[at] = stepped(c.heroArr[at], s->bonus);
  // The grade list reaches the slot: missing grades are "Copper", as a store
  // without grades loads them.
  if (c.herodjArr.size() <= at) c.herodjArr.resize(at + 1, kCopper);
  c.herodjArr[at] = gradeAbove(grade);
  // The payment and the step land together.
  changed.write(Field::heroArr);
  changed.write(Field::herodjArr);
  out.success = true;
  out.after = c.herodjArr[at];
  out.bonus = s->bonus;
  return out;
}

}  // namespace fs::grade
