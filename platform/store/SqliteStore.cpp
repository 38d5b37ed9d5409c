#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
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

bool nestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

// The value of a row, or nothing when its text is not JSON we can hold.
std::optional<nlohmann::json> parseRow(std::string_view text) {
  if (!nestingWithin(text, kMaxNesting)) return std::nullopt;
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

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

}  // namespace

SqliteStore::SqliteStore(StoreMode mode) : mode_(mode), probe_(&SqliteStore::freeSpaceOf) {}

SqliteStore::~SqliteStore() { close(); }

std::optional<std::uint64_t> SqliteStore::freeSpaceOf(const std::filesystem::path& folder) {
  struct statvfs st {};
  if (::statvfs(folder.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.f_bavail) * static_cast<std::uint64_t>(st.f_frsize);
}

OpenResult SqliteStore::open(const std::filesystem::path& folder) noexcept {
  close();
  committed_.clear();
  staged_.clear();
  movedAside_.clear();
  recovered_ = false;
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
  DbOpen state = openDatabase();
  if (state == DbOpen::Damaged) {
    closeDatabase();
    if (!moveAside()) return OpenResult::Failed;
    recovered_ = true;
    committed_.clear();
    state = openDatabase();
  }
  if (state != DbOpen::Ok) return OpenResult::Failed;
  if (mode_ == StoreMode::Normal) startCheckpointer();
  return recovered_ ? OpenResult::RecoveredFromDamage : OpenResult::Opened;
}

SqliteStore::DbOpen SqliteStore::openDatabase() {
  const auto path = filePath();
  // A file that is plainly no database is moved aside before SQLite opens it:
  // opening would already rewrite the -shm beside it and could drop its -wal.
  if (!headerLooksSound(path)) return DbOpen::Damaged;
  int rc = sqlite3_open_v2(path.c_str(), &db_, kOpenFlags, nullptr);
  if (rc != SQLITE_OK) return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;
  sqlite3_busy_timeout(db_, 200);

  // A truncated or scribbled file can still have a sound header; the check
  // walks every page of the (small) file. It runs before anything is written,
  // so a damaged file is moved aside as it was found.
  const auto check = pragmaText(db_, "PRAGMA quick_check", &rc);
  if (rc != SQLITE_OK) return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;
  if (check != "ok") return DbOpen::Damaged;

  const bool normal = mode_ == StoreMode::Normal;
  const auto journal =
      pragmaText(db_, normal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", &rc);
  if (rc != SQLITE_OK) return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;
  if (journal != (normal ? "wal" : "delete")) return DbOpen::Error;
  if (normal) {
    // In WAL mode NORMAL loses no commit when the game is killed: the commit is
    // in the WAL file once the write returns. Checkpoints run on our own thread.
    if (!exec(db_, "PRAGMA synchronous=NORMAL")) return DbOpen::Error;
    sqlite3_wal_autocheckpoint(db_, 0);
    sqlite3_wal_hook(db_, &SqliteStore::onWalCommit, this);
  } else {
    if (!exec(db_, "PRAGMA synchronous=FULL")) return DbOpen::Error;
  }

  rc = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                    nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return isDamage(rc) ? DbOpen::Damaged : DbOpen::Error;

  const DbOpen loaded = loadAll();
  if (loaded != DbOpen::Ok) return loaded;
  return prepareStatements() ? DbOpen::Ok : DbOpen::Error;
}

SqliteStore::DbOpen SqliteStore::loadAll() {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    // A kv table without our columns: a file of some other making.
    sqlite3_finalize(stmt);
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
    committed_[std::move(key)] = std::move(value);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    committed_.clear();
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
         prep("DELETE FROM kv WHERE key = ?1", &delete_);
}

bool SqliteStore::moveAside() {
  const auto db = filePath();
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    const std::string base = db.string() + kDamagedTag + std::to_string(n);
    const std::filesystem::path target(base);
    if (std::filesystem::exists(target, ec) || std::filesystem::exists(base + "-wal", ec) ||
        std::filesystem::exists(base + "-shm", ec))
      continue;
    std::filesystem::rename(db, target, ec);
    if (ec) return false;
    // The journal files travel with the file, under the names SQLite expects
    // beside the moved one, so the three can still be opened together.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      const std::filesystem::path side(db.string() + suffix);
      if (std::filesystem::exists(side, ec)) {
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
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &delete_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::close() noexcept {
  stopCheckpointer();
  // Closing the last connection checkpoints the WAL into the file and removes it.
  closeDatabase();
  if (lockFd_ >= 0) {
    ::close(lockFd_);  // the lock file stays; removing it would race a game opening it
    lockFd_ = -1;
  }
}

std::optional<nlohmann::json> SqliteStore::readJson(const std::string& key) const {
  if (auto s = staged_.find(key); s != staged_.end()) return s->second;
  if (auto c = committed_.find(key); c != committed_.end()) return c->second;
  return std::nullopt;
}

void SqliteStore::write(const std::string& key, const Value& value) {
  nlohmann::json j = valueToJson(value);
  auto c = committed_.find(key);
  if (c != committed_.end() && c->second && *c->second == j) {
    staged_.erase(key);  // back to what the file holds: nothing to commit
    return;
  }
  staged_[key] = std::move(j);
}

void SqliteStore::remove(const std::string& key) {
  if (!committed_.contains(key)) {
    staged_.erase(key);
    return;
  }
  staged_[key] = std::nullopt;
}

std::vector<std::string> SqliteStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : committed_) {
    auto s = staged_.find(key);
    if (s != staged_.end() ? s->second.has_value() : value.has_value()) out.push_back(key);
  }
  for (const auto& [key, value] : staged_) {
    if (value && !committed_.contains(key)) out.push_back(key);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool SqliteStore::flush(std::size_t minRoom) {
  if (staged_.empty()) return true;
  if (!db_) return false;
  try {
    std::vector<std::string> texts;
    texts.reserve(staged_.size());
    std::uint64_t pending = 0;
    for (const auto& [key, value] : staged_) {
      // A text with broken UTF-8 (a name cut inside a character) would make
      // the JSON encoder throw and block every later flush; such bytes are
      // saved as U+FFFD instead.
      texts.push_back(value ? value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                            : std::string());
      pending += key.size() + texts.back().size();
    }
    if (probe_) {
      const auto room = probe_(folder_);
      if (room && *room < pending + minRoom) return false;
    }
    if (!commitStaged(texts)) return false;
    for (auto& [key, value] : staged_) {
      if (value)
        committed_[key] = std::move(value);
      else
        committed_.erase(key);
    }
    rowsWritten_ += staged_.size();
    staged_.clear();
    return true;
  } catch (...) {
    return false;  // out of memory while encoding: nothing was committed
  }
}

bool SqliteStore::runStatement(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool SqliteStore::commitStaged(const std::vector<std::string>& texts) {
  const bool oneTransaction = mode_ == StoreMode::Normal;
  if (oneTransaction && !runStatement(begin_)) return false;
  bool ok = true;
  std::size_t i = 0;
  for (const auto& [key, value] : staged_) {
    const std::string& text = texts[i++];
    sqlite3_stmt* stmt = value ? upsert_ : delete_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value)
      sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (!runStatement(stmt)) {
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
  if (frames >= static_cast<int>(kCheckpointFrames) && store->checkpointDb_) {
    {
      std::lock_guard lock(store->checkpointMutex_);
      store->checkpointWanted_ = true;
    }
    store->checkpointWake_.notify_one();
  }
  return SQLITE_OK;
}

void SqliteStore::startCheckpointer() {
  const auto path = filePath();
  if (sqlite3_open_v2(path.c_str(), &checkpointDb_, kOpenFlags, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(checkpointDb_);
    checkpointDb_ = nullptr;
    sqlite3_wal_autocheckpoint(db_, 1000);  // no second connection: let SQLite checkpoint itself
    return;
  }
  checkpointStop_ = false;
  checkpointWanted_ = false;
  try {
    checkpointer_ = std::thread(&SqliteStore::checkpointLoop, this);
  } catch (...) {
    sqlite3_close_v2(checkpointDb_);
    checkpointDb_ = nullptr;
    sqlite3_wal_autocheckpoint(db_, 1000);
  }
}

void SqliteStore::stopCheckpointer() noexcept {
  if (checkpointer_.joinable()) {
    {
      std::lock_guard lock(checkpointMutex_);
      checkpointStop_ = true;
    }
    checkpointWake_.notify_one();
    checkpointer_.join();
  }
  if (checkpointDb_) sqlite3_close_v2(checkpointDb_);
  checkpointDb_ = nullptr;
}

void SqliteStore::checkpointLoop() {
  std::unique_lock lock(checkpointMutex_);
  for (;;) {
    checkpointWake_.wait(lock, [this] { return checkpointWanted_ || checkpointStop_; });
    if (checkpointStop_) return;
    checkpointWanted_ = false;
    lock.unlock();
    // PASSIVE copies what it can without waiting on the game's writes.
    sqlite3_wal_checkpoint_v2(checkpointDb_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    checkpoints_.fetch_add(1);
    lock.lock();
  }
}

}  // namespace fs
