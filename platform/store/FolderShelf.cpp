/*
 * Keeps texts as files in one folder and reads a file back for import, calling the callback before
 * keep or choose returns. A path set for the next call is taken and cleared first; otherwise keep
 * looks for a free name in the folder and choose looks for the newest .json file there. Writing
 * goes through a file beside the target that is renamed at the end, and reading is bounded by the
 * size given at construction. Failures reach the callback as text, and an empty callback is
 * skipped.
 */
#include "platform/store/FolderShelf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace fs {

namespace sfs = std::filesystem;

namespace {

std::string errorText(int err) { return std::strerror(err); }

// Writes the text whole into `path` or not at all: a file beside it, synced,
// then renamed over.
bool writeWhole(const sfs::path& path, const std::string& text, std::string& why) {
  // The same folder means the same filesystem, which rename needs to swap the file in as one step.
  const sfs::path part = path.string() + ".part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = path.parent_path().string() + " cannot be written (" + errorText(errno) + ")";
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  // write may take only part of the text, so each round goes on from the bytes already taken; a
  // signal just repeats the round.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  const int err = errno;
  ok = ok && ::fsync(fd) == 0;
  // close stands first in the expression so the descriptor is released even after a failed write
  // or sync.
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(part.c_str(), path.c_str()) == 0) return true;
  why = path.string() + " could not be written (" + errorText(ok ? errno : err) + ")";
  std::error_code ec;
  sfs::remove(part, ec);
  return false;
}

// A plain file's text, read only up to `largest` bytes.
std::optional<std::string> readLimited(const sfs::path& path, std::size_t largest,
                                       std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    why = path.string() + " cannot be opened (" + errorText(errno) + ")";
    return std::nullopt;
  }
  // Checked before opening, since opening a FIFO for reading could wait for ever.
  if (!S_ISREG(st.st_mode)) {
    why = path.string() + " is not a file";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > largest) {
    why = path.string() + " is far bigger than any career file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = path.string() + " cannot be opened";
    return std::nullopt;
  }
  // One byte of room past the limit shows a file that grew after stat: with a limit of 10 and 12
  // bytes now there, 11 are read and the file is refused.
  std::string text(largest + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > largest) {
    why = path.string() + " is far bigger than any career file";
    return std::nullopt;
  }
  return text;
}

// The name with " (n)" before its extension.
sfs::path numbered(const sfs::path& folder, const std::string& name, int n) {
  // The first try is the bare name; for n = 2, "career.json" becomes "career (2).json".
  if (n == 1) return folder / name;
  const sfs::path p(name);
  return folder / (p.stem().string() + " (" + std::to_string(n) + ")" + p.extension().string());
}

}  // namespace

FolderShelf::FolderShelf(sfs::path folder, std::size_t largestFile)
    : folder_(std::move(folder)), largest_(largestFile) {}

void FolderShelf::keep(const std::string& name, const std::string& text, KeptFn done) {
  Kept kept;
  sfs::path path;
  // A path set for this call is used as it is: no folder is made, no number is added and a file
  // already there is replaced.
  if (nextKeep_) {
    path = *nextKeep_;
    nextKeep_.reset();
  } else {
    std::error_code ec;
    if (folder_.empty()) {
      kept.where = "this device has no folder for documents";
      if (done) done(kept);
      return;
    }
    sfs::create_directories(folder_, ec);
    // A name never holds a separator: only the file's own name counts.
    const std::string own = sfs::path(name).filename().string();
    for (int n = 1; n < 1000; ++n) {
      path = numbered(folder_, own.empty() ? std::string("career.json") : own, n);
      // The link itself is looked at, so a dangling link also counts as a taken name.
      if (!sfs::exists(sfs::symlink_status(path, ec))) break;
    }
  }
  kept.ok = writeWhole(path, text, kept.where);
  if (kept.ok) kept.where = path.string();
  if (done) done(kept);
}

void FolderShelf::choose(ChosenFn chosen) {
  std::string why;
  sfs::path path;
  if (nextChoice_) {
    path = *nextChoice_;
    nextChoice_.reset();
  } else {
    // The newest career file of the folder.
    std::error_code ec;
    sfs::file_time_type newest{};
    bool found = false;
    for (sfs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() != ".json" || !it->is_regular_file(ec)) continue;
      const auto when = it->last_write_time(ec);
      if (ec) continue;
      // File times can lie below the default value of newest, so found, not the time, lets the
      // first file in. On equal times the one met first stays.
      if (!found || when > newest) {
        newest = when;
        path = it->path();
        found = true;
      }
    }
    if (!found) {
      if (chosen) chosen(std::nullopt, "there is no career file in " + folder_.string());
      return;
    }
  }
  std::optional<std::string> text = readLimited(path, largest_, why);
  if (!chosen) return;
  if (!text) {
    chosen(std::nullopt, why);
    return;
  }
  chosen(Chosen{path.filename().string(), std::move(*text)}, {});
}

sfs::path FolderShelf::documentsFolder() {
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  const sfs::path homeDir(home);
  // The user's own name for the folder, as xdg-user-dirs keeps it.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
  const sfs::path dirs =
      (config != nullptr && *config == '/' ? sfs::path(config) : homeDir / ".config") /
      "user-dirs.dirs";
  std::ifstream in(dirs);
  std::string line;
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t end = line.find('"', key.size());
    if (end == std::string::npos) break;
    std::string value = line.substr(key.size(), end - key.size());
    // With HOME=/home/u, "$HOME/Papers" becomes /home/u/Papers; 5 is the length of "$HOME".
    if (value.rfind("$HOME", 0) == 0) {
      value = homeDir.string() + value.substr(5);
    } else if (value.empty() || value[0] != '/') {
      break;  // not a path the file may hold
    }
    // A documents folder that is the home itself is how the tool says "none".
    auto plain = [](const sfs::path& p) {
      // "/home/u/" has no last name after normalizing, so its parent "/home/u" is compared and a
      // trailing slash makes no difference.
      const sfs::path n = p.lexically_normal();
      return n.has_filename() ? n : n.parent_path();
    };
    if (plain(value) != plain(homeDir)) return value;
    break;
  }
  return homeDir / "Documents";
}

}  // namespace fs
