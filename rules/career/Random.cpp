/*
 * Draws uniform reals and whole numbers, spending queued values before the seeded Mersenne
 * Twister, and saves or restores both as one text.
 */
#include "rules/career/Random.h"

#include <algorithm>
#include <cmath>
#include <sstream>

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
  // With n = 5, u = 0.41 gives ceil(2.05) = 3; u = 0 gives 0, which the clamp lifts to 1.
  const int k = static_cast<int>(std::ceil(u * n));
  return std::clamp(k, 1, n);
}

void Random::queue(double u) {
  if (!std::isfinite(u)) u = 0;
  queued_.push_back(std::clamp(u, 0.0, std::nextafter(1.0, 0.0)));
}

std::string Random::state() const {
  std::ostringstream out;
  // Seventeen significant digits bring each queued double back exactly.
  out.precision(17);
  out << engine_ << ' ' << queued_.size();
  for (double u : queued_) out << ' ' << u;
  return out.str();
}

bool Random::restore(const std::string& text) {
  std::istringstream in(text);
  std::mt19937_64 engine;
  std::size_t count = 0;
  in >> engine >> count;
  if (!in) return false;
  std::deque<double> queued;
  for (std::size_t i = 0; i < count; ++i) {
    double u = 0;
    if (!(in >> u) || !std::isfinite(u) || u < 0 || u >= 1) return false;
    queued.push_back(u);
  }
  in >> std::ws;
  if (!in.eof()) return false;
  // Assigned only after the whole text has parsed, so a failed restore keeps the old draws.
  engine_ = engine;
  queued_ = std::move(queued);
  return true;
}

}  // namespace fs
