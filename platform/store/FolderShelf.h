#pragma once
// A shelf of files on a folder of the filesystem: the window's folder under
// the user's documents, and the driver's. A file is kept under its name (a
// name taken already gets " (2)", " (3)", ... before its extension), written
// whole or not at all: into a file beside it first, synced, then renamed. The
// file chosen is the one named for the next choice, or else the newest
// career file (*.json) of the folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/FileShelf.h"

namespace fs {

class FolderShelf : public FileShelf {
 public:
  explicit FolderShelf(std::filesystem::path folder, std::size_t largestFile);

  void keep(const std::string& name, const std::string& text, KeptFn done) override;
  void choose(ChosenFn chosen) override;

  // The next file kept goes to this path instead, whatever its name; the
  // next choice is this file. Each holds for one call; an empty path takes
  // it back.
  void keepNextAt(const std::filesystem::path& path) { nextKeep_ = orNone(path); }
  void chooseNext(const std::filesystem::path& path) { nextChoice_ = orNone(path); }

  const std::filesystem::path& folder() const { return folder_; }

  // The user's documents folder (XDG_DOCUMENTS_DIR of the user's
  // user-dirs.dirs, else ~/Documents); empty when there is no home.
  static std::filesystem::path documentsFolder();

 private:
  static std::optional<std::filesystem::path> orNone(const std::filesystem::path& p) {
    if (p.empty()) return std::nullopt;
    return p;
  }
  std::filesystem::path folder_;
  std::size_t largest_;
  std::optional<std::filesystem::path> nextKeep_, nextChoice_;
};

}  // namespace fs
