#pragma once
// What the benches share: a fresh folder for a store (the tests' TempDir), the
// report of our time against a naive version measured in the same run, and the
// tail of a measured operation (its slowest runs, not only its mean).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/TempDir.h"

namespace fs::bench {

// Reports the mean time per iteration of ours and of the naive version, and
// their ratio, as ours_us, <naive>_us and <naive>_over_ours.
inline void reportRatio(benchmark::State& state, std::chrono::steady_clock::duration ours,
                        std::chrono::steady_clock::duration naive,
                        const std::string& naiveName = "naive") {
  const double n = static_cast<double>(state.iterations());
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / n;
  const double naiveUs = std::chrono::duration<double, std::micro>(naive).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters[naiveName + "_us"] = naiveUs;
  state.counters[naiveName + "_over_ours"] = oursUs > 0 ? naiveUs / oursUs : 0;
}

// The time of every run of one operation, for its tail: a frame that stalls
// once in a hundred ticks shows in p99 and max, not in the mean.
class Tail {
 public:
  void add(std::chrono::steady_clock::duration d) {
    micros_.push_back(std::chrono::duration<double, std::micro>(d).count());
  }
  // Reports <name>_p50_us, <name>_p99_us and <name>_max_us.
  void report(benchmark::State& state, const std::string& name) {
    if (micros_.empty()) return;
    std::sort(micros_.begin(), micros_.end());
    auto at = [this](double q) {
      const auto i = static_cast<std::size_t>(q * static_cast<double>(micros_.size() - 1));
      return micros_[i];
    };
    state.counters[name + "_p50_us"] = at(0.50);
    state.counters[name + "_p99_us"] = at(0.99);
    state.counters[name + "_max_us"] = micros_.back();
  }

 private:
  std::vector<double> micros_;
};

}  // namespace fs::bench
