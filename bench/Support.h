#pragma once
// What the benches share: a fresh folder for a store, and the report of our
// time against a naive version measured in the same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace fs::bench {

class TempFolder {
 public:
  explicit TempFolder(const char* prefix = "fivestack-bench") {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Reports the mean time per iteration of ours and of the naive version, and their ratio.
inline void reportRatio(benchmark::State& state, std::chrono::steady_clock::duration ours,
                        std::chrono::steady_clock::duration naive) {
  const double n = static_cast<double>(state.iterations());
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / n;
  const double naiveUs = std::chrono::duration<double, std::micro>(naive).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters["naive_us"] = naiveUs;
  state.counters["naive_over_ours"] = oursUs > 0 ? naiveUs / oursUs : 0;
}

}  // namespace fs::bench
