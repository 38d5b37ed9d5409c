// The window's shelf of career files: kept whole under their own names, never
// over another file, the newest chosen, files too big or not files refused,
// and the documents folder found where the user's settings put it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/FolderShelf.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

class ShelfDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (sfs::temp_directory_path() / "fivestack-shelf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    sfs::remove_all(dir, ec);
  }
  static std::string read(const sfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // What keeping a file came to.
  static FileShelf::Kept keep(FolderShelf& shelf, const std::string& name,
                              const std::string& text) {
    FileShelf::Kept out;
    shelf.keep(name, text, [&](const FileShelf::Kept& k) { out = k; });
    return out;
  }
  static std::optional<FileShelf::Chosen> choose(FolderShelf& shelf, std::string& why) {
    std::optional<FileShelf::Chosen> out;
    shelf.choose([&](std::optional<FileShelf::Chosen> c, const std::string& w) {
      out = std::move(c);
      why = w;
    });
    return out;
  }
  sfs::path dir;
};

TEST_F(ShelfDir, KeepsEachFileWholeUnderItsOwnNameAndChoosesTheNewest) {
  FolderShelf shelf(dir / "Fivestack", 1000);
  const FileShelf::Kept first = keep(shelf, "Fivestack Owls 2025-01-02.json", "one");
  ASSERT_TRUE(first.ok) << first.where;
  EXPECT_EQ(first.where, (dir / "Fivestack" / "Fivestack Owls 2025-01-02.json").string());
  // The same name again: beside it, never over it.
  const FileShelf::Kept second = keep(shelf, "Fivestack Owls 2025-01-02.json", "two");
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(sfs::path(second.where).filename(), "Fivestack Owls 2025-01-02 (2).json");
  EXPECT_EQ(read(first.where), "one");
  EXPECT_EQ(read(second.where), "two");
  // A name holds no folders.
  const FileShelf::Kept third = keep(shelf, "../../escape.json", "three");
  ASSERT_TRUE(third.ok);
  EXPECT_EQ(sfs::path(third.where).parent_path(), dir / "Fivestack");
  // Nothing half written is left beside them.
  for (const auto& e : sfs::directory_iterator(dir / "Fivestack")) {
    EXPECT_NE(e.path().extension(), ".part") << e.path();
  }

  // The newest career file of the folder is the one chosen; other files are not.
  std::ofstream(dir / "Fivestack" / "notes.txt") << "not a career";
  const auto now = sfs::file_time_type::clock::now();
  sfs::last_write_time(first.where, now + std::chrono::hours(1));
  sfs::last_write_time(dir / "Fivestack" / "notes.txt", now + std::chrono::hours(2));
  std::string why;
  const auto chosen = choose(shelf, why);
  ASSERT_TRUE(chosen) << why;
  EXPECT_EQ(chosen->name, "Fivestack Owls 2025-01-02.json");
  EXPECT_EQ(chosen->text, "one");

  // A file named for the next choice, once; and a path for the next keep, once.
  shelf.chooseNext(second.where);
  EXPECT_EQ(choose(shelf, why)->text, "two");
  EXPECT_EQ(choose(shelf, why)->text, "one");
  shelf.keepNextAt(dir / "elsewhere.json");
  EXPECT_EQ(keep(shelf, "ignored.json", "four").where, (dir / "elsewhere.json").string());
  EXPECT_EQ(read(dir / "elsewhere.json"), "four");
}

TEST_F(ShelfDir, WhatCannotBeKeptOrChosenSaysWhy) {
  FolderShelf shelf(dir / "empty", 10);
  std::string why;
  EXPECT_FALSE(choose(shelf, why));
  EXPECT_NE(why.find("there is no career file in"), std::string::npos) << why;
  // Too big, not a file, not there.
  std::ofstream(dir / "big.json") << std::string(11, 'x');
  sfs::create_directories(dir / "folder.json");
  for (const auto& [path, says] : {std::pair{dir / "big.json", "far bigger than any career file"},
                                   std::pair{dir / "folder.json", "is not a file"},
                                   std::pair{dir / "gone.json", "cannot be opened"}}) {
    shelf.chooseNext(path);
    EXPECT_FALSE(choose(shelf, why)) << path;
    EXPECT_NE(why.find(says), std::string::npos) << why;
  }
  // A folder that cannot be written: root may write anywhere, so a file
  // stands where the folder should be.
  std::ofstream(dir / "blocked") << "a file";
  FolderShelf blocked(dir / "blocked" / "Fivestack", 10);
  const FileShelf::Kept kept = keep(blocked, "a.json", "text");
  EXPECT_FALSE(kept.ok);
  EXPECT_NE(kept.where.find("cannot be written"), std::string::npos) << kept.where;
  FolderShelf none({}, 10);
  EXPECT_FALSE(keep(none, "a.json", "text").ok);
}

TEST_F(ShelfDir, TheDocumentsFolderIsWhereTheUsersSettingsPutIt) {
  const char* oldHome = std::getenv("HOME");
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string home = oldHome != nullptr ? oldHome : "";
  const std::string config = oldConfig != nullptr ? oldConfig : "";
  ::setenv("HOME", (dir / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  sfs::create_directories(dir / "config");
  const struct {
    const char* dirs;  // the user-dirs.dirs file, or null for none
    sfs::path want;
  } cases[] = {
      {nullptr, dir / "home" / "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n", dir / "home" / "Dokumente"},
      {"# a comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_DOCUMENTS_DIR=\"/data/papers\"\n",
       "/data/papers"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", dir / "home" / "Documents"},  // the home: none
      {"XDG_DOCUMENTS_DIR=\"relative\"\n", dir / "home" / "Documents"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/cut\n", dir / "home" / "Documents"},
  };
  for (const auto& c : cases) {
    std::error_code ec;
    sfs::remove(dir / "config" / "user-dirs.dirs", ec);
    if (c.dirs != nullptr) std::ofstream(dir / "config" / "user-dirs.dirs") << c.dirs;
    EXPECT_EQ(FolderShelf::documentsFolder(), c.want) << (c.dirs ? c.dirs : "no file");
  }
  ::setenv("HOME", "", 1);
  EXPECT_TRUE(FolderShelf::documentsFolder().empty());
  if (oldHome != nullptr) ::setenv("HOME", home.c_str(), 1);
  if (oldConfig != nullptr) {
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
}  // namespace fs
