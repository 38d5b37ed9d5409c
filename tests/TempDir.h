#pragma once
// A fresh empty folder for a store, for the tests and the benches alike: made
// under the system's temporary folder and removed with all it holds when the
// object goes.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fs::testing {

class TempDir {
 public:
  // The folder's name begins with the prefix; `path` stays empty when no
  // folder could be made.
  explicit TempDir(const std::string& prefix = "fivestack-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string path;
};

}  // namespace fs::testing
