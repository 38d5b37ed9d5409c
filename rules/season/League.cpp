#include "rules/season/League.h"

#include <algorithm>
#include <cmath>

#include "rules/season/Calendar.h"

namespace fs::league {

namespace {
constexpr int kLastQualifierWeek = 18;  // the qualifier's last match week

// A number to sort by: a value that is not a number sorts as the lowest, so a
// broken counter can never upset the sort.
double sortKey(double v) { return std::isnan(v) ? -INFINITY : v; }
}  // namespace

Competition playing(const Career& c) {
  if (c.dqz > kLastLeagueWeek) return Competition::None;
  if (c.sj == 0) return c.dqz <= kLastQualifierWeek ? Competition::Qualifier : Competition::Group;
  if (c.sj == 1) return Competition::Group;
  return Competition::None;
}

Competition counted(const Career& c) {
  if (c.sj == 0) return c.dqz <= kLastQualifierWeek ? Competition::Qualifier : Competition::Group;
  if (c.sj >= 1 && c.sj <= 3) return Competition::Group;
  return Competition::None;
}

bool clearCountersAfterTheGroup(Career& c, Changes& changed) {
  if (c.dqz <= kLastLeagueWeek) return false;
  if (std::all_of(c.zdjf.begin(), c.zdjf.end(), [](double v) { return v == 0; })) return false;
  c.zdjf.fill(0);
  changed.write(Field::zdjf);
  changed.write(Field::jhspm);
  return true;
}

Standings standings(const Career& c, Competition which) {
  switch (which) {
    case Competition::Qualifier:
      return {c.lsJBa, std::span<const double>(c.zdjf.data(), c.lsJBa.size())};
    case Competition::Group:
      return {c.lsJBb, std::span<const double>(c.zdjf.data(), c.lsJBb.size())};
    case Competition::None:
      break;
  }
  return {};
}

void placeOrder(std::span<const double> points, std::span<int> out) {
  const std::size_t n = std::min(points.size(), out.size());
  // Rows in table order, then a stable insertion sort by points ascending (a
  // row moves left only past strictly higher points), then reversed so that
  // place 1, the last row, comes first. The boards hold at most sixteen rows.
  for (std::size_t i = 0; i < n; ++i) {
    const int row = static_cast<int>(i);
    const double key = sortKey(points[i]);
    std::size_t j = i;
    while (j > 0 && sortKey(points[static_cast<std::size_t>(out[j - 1])]) > key) {
      out[j] = out[j - 1];
      --j;
    }
    out[j] = row;
  }
  std::reverse(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace fs::league
