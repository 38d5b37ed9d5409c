/*
 * Draws reals and whole numbers from a random engine, serving queued values first, in order.
 */
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace fs {

double Random::next() {
  if (!queued_.empty()) {
    const double u = queued_.front();
    queued_.pop_front();
    return u;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int Random::wholeNumber(int n) {
  if (n < 1) return 1;
  const double u = next();
  // With n = 6, u = 0.5 gives 3, and u = 0 gives 0, lifted to 1.
  const int k = static_cast<int>(std::ceil(u * n));
  return std::clamp(k, 1, n);
}

void Random::queue(double u) {
  if (!std::isfinite(u)) u = 0;
  queued_.push_back(std::clamp(u, 0.0, std::nextafter(1.0, 0.0)));
}

}  // namespace fs
