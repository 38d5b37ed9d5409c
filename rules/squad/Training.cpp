/*
 * Works out a training week from one shuffled list of attribute numbers and a rise count. The
 * caller draws the order once and holds the count; attempt moves the count up or leaves it alone,
 * and summary and applied both read the same order and count, so the text shown matches the change
 * made. Until apply stores the trained copy in the squad, the player's record is untouched.
 */
#include "rules/squad/Training.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "content/Texts.h"

namespace fs::training {

namespace {

// An attribute's label in an edition.
std::string labelOf(text::Edition e, int number) {
  return text::translate(e, attributes()[static_cast<std::size_t>(number - 1)].label);
}

// Moves one attribute by a step. Nothing bounds the game's values; only the
// limits of the stored number type stop a step.
void step(Player& p, int number, int by) {
  std::int32_t* v = p.attr(number);
  if (v == nullptr) return;
  // Added in 64 bits, so a value already at the 32-bit limit is clamped instead of overflowing.
  const std::int64_t moved = static_cast<std::int64_t>(*v) + by;
  *v = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      moved, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

Attempt succeed(Career& c, std::int32_t& rises, std::string hint, Changes& changed) {
  Attempt out{Result::Success, std::move(hint), false};
  rises = std::min(rises + 1, kMostRises);
  // xlcs latches at 1, so the reminder comes once and later successes note no change here.
  if (c.xlcs == 0) {
    c.xlcs = 1;
    changed.write(Field::xlcs);
    out.remind = true;
  }
  return out;
}
}  // namespace

Order drawOrder(Random& rng) {
  Order order{};
  for (int k = 0; k < kAttributeCount; ++k) order[static_cast<std::size_t>(k)] = k + 1;
  for (int i = kAttributeCount - 1; i > 0; --i) {
    // j may equal i, which leaves an entry in place; without that chance the shuffle would not be
    // even.
    const int j = rng.wholeNumber(i + 1) - 1;
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  return order;
}

int divisor(int level) {
  switch (level) {
    case 2:
      return 1500;
    case 3:
      return 2000;
    case 4:
      return 3000;
    case 5:
      return 4000;
    case 6:
      return 5000;
    case 7:
      return 6000;
    case 8:
      return 10000;
    case 9:
      return 20000;
    default:
      return 0;
  }
}

std::string hintFor(std::int64_t total, int level) {
  const int d = divisor(level);
  if (d == 0) return text::original("training.firstHint");
  // The cast comes before the division, which keeps the fraction: a total of 1000 at level 4 gives
  // 33.3, shown as 33.
  const double percent = static_cast<double>(total) / d * 100;
  return text::original("training.hint",
                        {{"percent", std::to_string(static_cast<long long>(std::trunc(percent)))}});
}

std::int64_t total(const Career& c) {
  std::int64_t sum = 0;
  for (const Player& p : c.heroArr) sum += std::int64_t{p.xltl} + p.jy + p.yex;
  return sum;
}

int risesOf(std::int32_t rises) { return std::clamp(rises, 1, kMostRises); }

Attempt attempt(Career& c, Random& rng, std::int32_t& rises, Changes& changed) {
  const int level = rises;
  if (level == 1) return succeed(c, rises, text::original("training.levelOneHint"), changed);
  // A count outside 2 to 9 uses no random number, and divisor is never 0 for the draw below.
  if (level < 2 || level > 9) return {};
  const std::int64_t sum = total(c);
  const int r = rng.wholeNumber(divisor(level));
  std::string hint = hintFor(sum, level);
  // The draw runs from 1 to the divisor and must be below the total: with 375 at level 2, draws 1
  // to 374 succeed, and from 1501 up failure is impossible.
  if (r < sum) return succeed(c, rises, std::move(hint), changed);
  return {Result::Failure, std::move(hint), false};
}

Player applied(const Player& p, const Order& order, int rises) {
  Player out = p;
  const int s = risesOf(rises);
  for (int i = 0; i < s; ++i) step(out, order[static_cast<std::size_t>(i)], +1);
  // With three rises, entries 0 to 2 go up and entry 3 goes down; the order repeats no number, so
  // a raised attribute is never the one lowered.
  step(out, order[static_cast<std::size_t>(s)], -1);
  return out;
}

std::string summary(const Player& p, const Order& order, int rises, text::Edition e) {
  const int s = risesOf(rises);
  // The original edition ends every rise with its gap; the others put the
  // gap between two rises only.
  const std::string gap = text::get(e, "training.riseGap");
  std::string risen;
  for (int i = 0; i < s; ++i) {
    if (i > 0 && e != text::Edition::Original) risen += gap;
    risen += labelOf(e, order[static_cast<std::size_t>(i)]);
    if (e == text::Edition::Original) risen += gap;
  }
  return text::get(e, "training.summary",
                   {{"name", p.namea},
                    {"rises", risen},
                    {"drop", labelOf(e, order[static_cast<std::size_t>(s)])}});
}

bool apply(Career& c, int slot, Player trained, Changes& changed) {
  if (slot < 1 || slot > static_cast<int>(c.heroArr.size())) return false;
  c.heroArr[static_cast<std::size_t>(slot - 1)] = std::move(trained);
  changed.write(Field::heroArr);
  return true;
}

}  // namespace fs::training
