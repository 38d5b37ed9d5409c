#pragma once
// A fresh folder for a bench's store, removed when the bench ends.
#include <stdlib.h>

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

}  // namespace fs::bench
