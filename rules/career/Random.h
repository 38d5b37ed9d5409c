#pragma once
// The one source of randomness: uniform reals in [0, 1). Seeded for
// repeatable runs; a test or the driver can queue the next draws.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace fs {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  // The next uniform real in [0, 1): a queued value first, else the seeded source.
  double next();
  // A whole number from 1 to n: the least integer not below u times n, and at
  // least 1 (u = 0 would otherwise give 0, outside the range). n below 1 gives 1.
  int wholeNumber(int n);
  // Queues values for the next draws; each is clamped into [0, 1).
  void queue(double u);
  std::size_t queued() const { return queued_.size(); }
  void reseed(std::uint64_t seed) { engine_.seed(seed); }

  // The whole state as text: the seeded source and the queued draws. A source
  // restored from it makes the same draws in the same order.
  std::string state() const;
  // Takes the state a call of state() gave; false, with nothing changed, for
  // any other text.
  bool restore(const std::string& text);

 private:
  std::mt19937_64 engine_;
  std::deque<double> queued_;
};

}  // namespace fs
