#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace fs {

namespace {

// Deepest nesting a stored value may have. The game's own values go three deep
// (a squad: list, record, list of heroes); a row nested far deeper cannot be
// ours, and copying or comparing it could run the stack out.
constexpr int kMaxNesting = 64;

// The value of a row, or nothing when its text is not JSON we can hold.
std::optional<nlohmann::json> parseRow(std::string_view text) {
  if (!jsonNestingWithin(text, kMaxNesting)) return std::nullopt;
  auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs a pragma that answers with one text row and returns that text.
std::optional<std::string> pragmaText(sqlite3* db, const char* sql, int* rcOut) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  std::optional<std::string> out;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const auto* t = sqlite3_column_text(stmt, 0);
      out = t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
      rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) out = "more than one row";
      if (rc == SQLITE_DONE || rc == SQLITE_ROW) rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  *rcOut = rc;
  return out;
}

// False when the file is there but cannot be an SQLite database: shorter than
// its 100-byte header or without the header's opening words. A missing or
// empty file is a new store.
bool headerLooksSound(const std::filesystem::path& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its closing zero
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return true;  // missing, or unreadable: SQLite decides
  char header[100];
  const std::size_t got = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  if (got == 0) return true;
  return got == sizeof header && std::memcmp(header, kMagic, sizeof kMagic) == 0;
}

// What stands at a path, without opening it: a FIFO or a device opened for
// reading can block the game for ever, and a folder is never ours to move.
enum class FileKind { Missing, Regular, Folder, Other };

FileKind kindOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT ? FileKind::Missing : FileKind::Regular;
  // A link is judged by what it points at; a dangling one is no file yet.
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return FileKind::Missing;
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  if (S_ISDIR(st.st_mode)) return FileKind::Folder;
  return FileKind::Other;
}

// Beside the file: SQLite's log, its index of the log, and the rollback journal.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

bool pathTaken(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

// SQLite's answers that mean the file, its log or its folder cannot be written.
bool isNoWriteAccess(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_AUTH;
}

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
constexpr int kReadOnlyFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;

// A page of the file and, in the log, a page with its frame header.
constexpr std::uint64_t kPageBytes = 4096 + 24;
// After a checkpoint that could not copy everything back, the log grows this
// many more pages before the next try.
constexpr int kCheckpointRetryFrames = 64;

}  // namespace

SqliteStore::SqliteStore(StoreMode mode) : mode_(mode), probe_(&SqliteStore::freeSpaceOf) {}

void SqliteStore::setFreeSpaceProbe(FreeSpaceProbe probe) {
  probe_ = std::move(probe);
  roomKnown_ = false;
  room_.reset();
}

SqliteStore::~SqliteStore() { close(); }

std::optional<std::uint64_t> SqliteStore::freeSpaceOf(const std::filesystem::path& folder) {
  struct statvfs st {};
  if (::statvfs(folder.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
}

OpenResult SqliteStore::open(const std::filesystem::path& folder) noexcept {
  close();
  values_.clear();
  movedAside_.clear();
  recovered_ = false;
  readOnly_ = false;
  roomKnown_ = false;
  room_.reset();
  try {
    folder_ = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_, ec)) return OpenResult::Failed;

    // One game at a time: the lock is taken before the database is looked at,
    // so a second game never reads, repairs or moves the file of the first.
    const auto lockPath = folder_ / kLockName;
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) return OpenResult::Failed;
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
      const bool elsewhere = errno == EWOULDBLOCK;
      ::close(lockFd_);
      lockFd_ = -1;
      return elsewhere ? OpenResult::OpenElsewhere : OpenResult::Failed;
    }

    const OpenResult result = openLocked();
    if (result == OpenResult::Failed) close();
    return result;
  } catch (...) {
    close();
    return OpenResult::Failed;
  }
}

OpenResult SqliteStore::openLocked() {
  DbOpen state = openDatabase(noWriteAccess_);
  if (state == DbOpen::CannotWrite) {
    // Readable but not writable: read the career as it stands and say so.
    closeDatabase();
    state = openDatabase(true);
  }
  if (state == DbOpen::Damaged) {
    closeDatabase();
    if (!moveAside()) return OpenResult::Failed;
    recovered_ = true;
    state = openDatabase(noWriteAccess_);
  }
  if (state != DbOpen::Ok) return OpenResult::Failed;
  if (readOnly_) return recovered_ ? OpenResult::Failed : OpenResult::ReadOnly;
  return recovered_ ? OpenResult::RecoveredFromDamage : OpenResult::Opened;
}

SqliteStore::DbOpen SqliteStore::openDatabase(bool readOnly) {
  values_.clear();
  checkpointAt_ = kCheckpointFrames;
  checkpointDue_ = false;
  logFrames_ = 0;
  const auto path = filePath();
  // The file and the journals beside it must be plain files before anything
  // reads them: reading a FIFO named like the store waits for ever. Anything
  // else than a file is moved aside like a damaged file; a folder is left be.
  std::vector<std::filesystem::path> files{path};
  for (const char* suffix : kSideSuffixes) files.emplace_back(path.string() + suffix);
  for (const auto& file : files) {
    switch (kindOf(file)) {
      case FileKind::Missing:
      case FileKind::Regular:
        break;
      case FileKind::Folder:
        return DbOpen::Error;
      case FileKind::Other:
        return DbOpen::Damaged;
    }
  }
  // A file that is plainly no database is moved aside before SQLite opens it:
  // opening would already rewrite the -shm beside it and could drop its -wal.
  if (!headerLooksSound(path)) return DbOpen::Damaged;
  int rc = sqlite3_open_v2(path.c_str(), &db_, readOnly ? kReadOnlyFlags : kOpenFlags, nullptr);
  if (rc != SQLITE_OK) return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;
  sqlite3_busy_timeout(db_, 200);
  // SQLite opens a file it may not write for reading only, without a word.
  readOnly_ = sqlite3_db_readonly(db_, "main") == 1;

  const bool normal = mode_ == StoreMode::Normal;
  // The game's own lock already keeps a second game out, so SQLite may hold
  // its lock for the whole session: no lock calls per flush and the log's
  // index in memory instead of the -shm file. It must be set before the
  // first read. A file read only cannot be locked so.
  if (normal && !readOnly_ && !exec(db_, "PRAGMA locking_mode=EXCLUSIVE")) return DbOpen::Error;

  // A truncated or scribbled file can still have a sound header; the check
  // walks every page of the (small) file. It runs before anything is written,
  // so a damaged file is moved aside as it was found.
  const auto check = pragmaText(db_, "PRAGMA quick_check", &rc);
  if (rc != SQLITE_OK) {
    if (isDamage(rc)) return DbOpen::Damaged;
    return !readOnly_ && isNoWriteAccess(rc) ? DbOpen::CannotWrite : DbOpen::Error;
  }
  if (check != "ok") return DbOpen::Damaged;

  if (readOnly_) return loadAll();  // the file stays as it is: nothing is set up in it

  const auto journal =
      pragmaText(db_, normal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", &rc);
  if (rc != SQLITE_OK) {
    if (isDamage(rc)) return DbOpen::Damaged;
    return isNoWriteAccess(rc) ? DbOpen::CannotWrite : DbOpen::Error;
  }
  if (journal != (normal ? "wal" : "delete")) return DbOpen::Error;
  if (normal) {
    // In WAL mode NORMAL loses no commit when the game is killed: the commit is
    // in the WAL file once the write returns. Checkpoints are ours to run.
    if (!exec(db_, "PRAGMA synchronous=NORMAL")) return DbOpen::Error;
    sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_wal_hook(db_, &SqliteStore::onWalCommit, this);
  } else {
    if (!exec(db_, "PRAGMA synchronous=FULL")) return DbOpen::Error;
  }

  rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    if (isDamage(rc)) return DbOpen::Damaged;
    return isNoWriteAccess(rc) ? DbOpen::CannotWrite : DbOpen::Error;
  }

  const DbOpen loaded = loadAll();
  if (loaded != DbOpen::Ok) return loaded;
  switch (probeWrite()) {
    case DbOpen::Ok:
      break;
    case DbOpen::CannotWrite:
      // Everything is read; the file is kept as it is and no flush touches it.
      readOnly_ = true;
      return DbOpen::Ok;
    case DbOpen::Damaged:
      return DbOpen::Damaged;
    case DbOpen::Error:
      return DbOpen::Error;
  }
  if (!prepareStatements()) return DbOpen::Error;
  // What a killed game left in the log goes into the file now, and the log
  // starts empty: a long log would slow every later start.
  if (normal) checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
  return DbOpen::Ok;
}

// A file can pass for writable and still refuse writes (a log that cannot be
// written, a disk that turned read-only). One real commit at open tells: it
// sets the file's user version to the value it already has.
SqliteStore::DbOpen SqliteStore::probeWrite() {
  int rc = SQLITE_OK;
  const auto version = pragmaText(db_, "PRAGMA user_version", &rc);
  if (rc != SQLITE_OK || !version) return isNoWriteAccess(rc) ? DbOpen::CannotWrite : DbOpen::Error;
  const std::string sql = "PRAGMA user_version=" + std::to_string(std::stoll(*version));
  rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return DbOpen::Ok;
  const int primary = rc & 0xff;
  if (isNoWriteAccess(rc) || primary == SQLITE_IOERR) return DbOpen::CannotWrite;
  // A full disk is no reason to refuse the file: flushes find out about room.
  if (primary == SQLITE_FULL) return DbOpen::Ok;
  return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;
}

SqliteStore::DbOpen SqliteStore::loadAll() {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    // A file read only may be an empty one in which the table was never made.
    if (readOnly_ && rc == SQLITE_ERROR) {
      const auto tables = pragmaText(db_, "SELECT count(*) FROM sqlite_master", &rc);
      if (rc == SQLITE_OK && tables == "0") return DbOpen::Ok;
    }
    // A kv table without our columns: a file of some other making.
    return (isDamage(rc) || rc == SQLITE_ERROR) ? DbOpen::Damaged : DbOpen::Error;
  }
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) continue;  // no key we could ask for
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    std::optional<nlohmann::json> value;
    if (sqlite3_column_type(stmt, 1) == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      value =
          parseRow(std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1))));
    }
    values_.load(key, std::move(value));
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    values_.clear();
    return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;
  }
  return DbOpen::Ok;
}

bool SqliteStore::prepareStatements() {
  auto prep = [this](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  return prep("BEGIN IMMEDIATE", &begin_) && prep("COMMIT", &commit_) &&
         prep("ROLLBACK", &rollback_) &&
         prep(
             "INSERT INTO kv(key, value) VALUES(?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
             &upsert_) &&
         prep("UPDATE kv SET value = ?2 WHERE key = ?1", &update_) &&
         prep("DELETE FROM kv WHERE key = ?1", &delete_);
}

bool SqliteStore::moveAside() {
  const auto db = filePath();
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    const std::string base = db.string() + kDamagedTag + std::to_string(n);
    const std::filesystem::path target(base);
    if (pathTaken(target) || pathTaken(base + "-wal") || pathTaken(base + "-shm") ||
        pathTaken(base + "-journal"))
      continue;
    // The journal files travel with the file, under the names SQLite expects
    // beside the moved one, so the three can still be opened together. Only
    // a journal may be what is wrong, with no file beside it.
    if (pathTaken(db)) {
      std::filesystem::rename(db, target, ec);
      if (ec) return false;
    }
    for (const char* suffix : kSideSuffixes) {
      const std::filesystem::path side(db.string() + suffix);
      if (pathTaken(side)) {
        std::filesystem::rename(side, base + suffix, ec);
        if (ec) return false;
      }
    }
    movedAside_ = target;
    return true;
  }
  return false;
}

void SqliteStore::closeDatabase() noexcept {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &update_, &delete_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::close() noexcept {
  // Closing the connection checkpoints the WAL into the file and removes it.
  closeDatabase();
  if (lockFd_ >= 0) {
    ::close(lockFd_);  // the lock file stays; removing it would race a game opening it
    lockFd_ = -1;
  }
}

std::optional<nlohmann::json> SqliteStore::readJson(const std::string& key) const {
  return values_.read(key);
}

void SqliteStore::write(const std::string& key, const Value& value) {
  values_.write(key, valueToJson(value));
}

void SqliteStore::remove(const std::string& key) { values_.remove(key); }

std::vector<std::string> SqliteStore::keys() const { return values_.keys(); }

void SqliteStore::rest() {
  if (checkpointDue_ && db_ != nullptr && !readOnly_) checkpoint(SQLITE_CHECKPOINT_PASSIVE);
}

bool SqliteStore::flush(std::size_t minRoom) {
  if (!values_.pending()) return true;
  if (!db_ || readOnly_) return false;
  try {
    const StagedValues::Staged& staged = values_.staged();
    std::vector<std::string> texts;
    texts.reserve(staged.size());
    std::uint64_t pending = 0;
    for (const auto& [key, value] : staged) {
      // A text with broken UTF-8 (a name cut inside a character) would make
      // the JSON encoder throw and block every later flush; such bytes are
      // saved as U+FFFD instead.
      texts.push_back(value ? value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                            : std::string());
      pending += key.size() + texts.back().size();
    }
    if (!roomFor(pending + minRoom)) return false;
    if (!commitStaged(texts)) return false;
    if (room_) {
      // What the commit may have taken, generously: every key on a page of
      // its own, in the log and once more in the file after the checkpoint.
      const std::uint64_t taken = 2 * (pending + kPageBytes * (staged.size() + 2));
      *room_ -= std::min(*room_, taken);
    }
    rowsWritten_ += staged.size();
    values_.commit();
    // The commit is done whatever the checkpoint does. It waits for the
    // game's rest, unless the game has not rested for a long time.
    if (checkpointDue_ &&
        (checkpointWhen_ == Checkpoints::InFlush || logFrames_ >= kLogLimitFrames)) {
      checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    }
    return true;
  } catch (...) {
    return false;  // out of memory while encoding: nothing was committed
  }
}

// The free-space query costs a system call; it is asked again only every
// kRoomRecheckFlushes flushes, or on every flush while the last answer, less
// what the flushes since may have taken, leaves little beyond the need.
bool SqliteStore::roomFor(std::uint64_t need) {
  if (!probe_) return true;
  if (!roomKnown_ || flushesSinceRoom_ >= kRoomRecheckFlushes ||
      (room_ && *room_ < need + kLowRoom)) {
    room_ = probe_(folder_);
    roomKnown_ = true;
    flushesSinceRoom_ = 0;
  }
  ++flushesSinceRoom_;
  return !room_ || *room_ >= need;  // room that cannot be told: try
}

bool SqliteStore::runStatement(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool SqliteStore::bindAndRun(sqlite3_stmt* stmt, const std::string& key, const std::string* text) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (text) sqlite3_bind_text(stmt, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  return runStatement(stmt);
}

bool SqliteStore::commitStaged(const std::vector<std::string>& texts) {
  const bool oneTransaction = mode_ == StoreMode::Normal;
  if (oneTransaction && !runStatement(begin_)) return false;
  bool ok = true;
  std::size_t i = 0;
  for (const auto& [key, value] : values_.staged()) {
    const std::string& text = texts[i++];
    // A key the file holds already is updated in place: cheaper than an
    // insert that finds its conflict first. Should the row be gone after
    // all, the insert follows.
    bool done = false;
    if (value && values_.holds(key)) {
      if (!bindAndRun(update_, key, &text)) {
        ok = false;  // a failed statement may have ended the transaction: no more
        break;
      }
      done = sqlite3_changes(db_) == 1;
    }
    if (!done && !bindAndRun(value ? upsert_ : delete_, key, value ? &text : nullptr)) {
      ok = false;
      break;
    }
    if (!oneTransaction) ++commits_;
  }
  if (!oneTransaction)
    return ok;  // the naive way commits key by key and cannot take a failure back
  if (ok) ok = runStatement(commit_);
  if (!ok) {
    if (!sqlite3_get_autocommit(db_)) runStatement(rollback_);
    return false;
  }
  ++commits_;
  return true;
}

int SqliteStore::onWalCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int frames) {
  auto* store = static_cast<SqliteStore*>(self);
  store->logFrames_ = frames;
  if (frames >= store->checkpointAt_) store->checkpointDue_ = true;
  return SQLITE_OK;
}

// Copies the log back into the file on the game's connection. With the lock
// held for the session no reader can hold a page back, so a checkpoint copies
// the whole log and the next commit starts the log again from its beginning.
// What it really did is read from SQLite's counts, not assumed.
void SqliteStore::checkpoint(int mode) {
  checkpointDue_ = false;
  int logPages = -1;
  int copied = -1;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &logPages, &copied);
  if (rc == SQLITE_OK && logPages >= 0 && copied == logPages) {
    if (logPages > 0) {
      ++checkpoints_;
      pagesCheckpointed_ += static_cast<std::uint64_t>(copied);
    }
    checkpointAt_ = kCheckpointFrames;
    logFrames_ = 0;
  } else {
    // Not all of it went back (the disk full, say): the log keeps every page
    // and the next try waits until it has grown a little more.
    checkpointAt_ = std::max(logPages, 0) + kCheckpointRetryFrames;
  }
}

}  // namespace fs
