#include "rules/career/Money.h"

#include <algorithm>
#include <cmath>

namespace fs::money {

namespace {

constexpr double kBound = static_cast<double>(kMostTenths);

std::int64_t bounded(std::int64_t t) { return std::clamp(t, -kMostTenths, kMostTenths); }

}  // namespace

std::int64_t tenths(double amount) {
  if (std::isnan(amount)) return 0;
  // Amounts keep one decimal, but a decimal such as 2.3 is a hair below itself
  // in binary; a tiny nudge keeps the cut from losing a tenth.
  const double scaled = std::trunc(amount * 10 + (amount >= 0 ? 1e-7 : -1e-7));
  return static_cast<std::int64_t>(std::clamp(scaled, -kBound, kBound));
}

double fromTenths(std::int64_t t) { return static_cast<double>(bounded(t)) / 10; }

double cut(double amount) { return fromTenths(tenths(amount)); }

double plus(double a, double b) { return fromTenths(tenths(a) + tenths(b)); }
double minus(double a, double b) { return fromTenths(tenths(a) - tenths(b)); }

double plusUnits(double amount, int units) {
  if (!std::isfinite(amount) || std::fabs(amount) * 10 >= kBound) return amount + units;
  return static_cast<double>(tenths(amount) + std::int64_t{units} * 10) / 10;
}

}  // namespace fs::money
