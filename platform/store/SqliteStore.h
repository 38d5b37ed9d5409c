#pragma once
// The save store "zanbrel" on disk: one SQLite file zanbrel.db in the folder
// given to open(), a table kv(key, value) with every value as JSON text. The
// whole store is read into memory at open; writes and removals are staged and
// a flush commits every changed key in one transaction. See docs/store.md.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fs {

// What open() found. Opened, RecoveredFromDamage and ReadOnly leave the store open.
enum class OpenResult {
  Opened,               // the store was read as the last flush left it
  RecoveredFromDamage,  // the file could not be read: it was moved aside and a fresh store opened
  ReadOnly,             // the career was read, but the file cannot be written: every flush fails
  OpenElsewhere,        // another running game holds this store; nothing on disk was touched
  Failed,               // the folder or the file cannot be used; nothing is open
};

// When the log is copied back into the file. Only the bench asks for
// InFlush, the way of earlier makes, to compare against.
enum class Checkpoints {
  AtRest,   // at the game's next rest after the commit that asked for it
  InFlush,  // at once, inside the flush whose commit asked for it
};

// How the file is written. Only the bench asks for Naive, to compare against.
enum class StoreMode {
  Normal,  // WAL journal held exclusively, synchronous NORMAL, one transaction per flush
  Naive,   // rollback journal, synchronous FULL, one transaction per key
};

class SqliteStore : public Store {
 public:
  static constexpr const char* kFileName = "zanbrel.db";    // the store's file in its folder
  static constexpr const char* kLockName = "zanbrel.lock";  // held locked while a game has it open
  static constexpr const char* kDamagedTag =
      ".damaged-";  // moved-aside files: zanbrel.db.damaged-<n>
  // Pages in the log (-wal) after a commit that ask for a checkpoint at the
  // game's next rest; the log then starts again from its beginning.
  static constexpr int kCheckpointFrames = 256;
  // Pages in the log at which a flush runs the checkpoint itself: the game
  // has not rested through all the commits since it was asked for.
  static constexpr int kLogLimitFrames = 4 * kCheckpointFrames;
  // Flushes between two free-space queries while the last one found room to spare.
  static constexpr int kRoomRecheckFlushes = 64;
  // Room beyond a flush's needs under which every flush asks again.
  static constexpr std::uint64_t kLowRoom = 4u << 20;

  // Bytes free for the store's files, or nothing when that cannot be told.
  using FreeSpaceProbe = std::function<std::optional<std::uint64_t>(const std::filesystem::path&)>;

  explicit SqliteStore(StoreMode mode = StoreMode::Normal);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Opens the store in the folder, creating both when missing. Never throws.
  // Anything staged before is dropped.
  OpenResult open(const std::filesystem::path& folder) noexcept;
  // Closes the file and lets go of the lock. Staged keys that were not flushed are lost.
  void close() noexcept;
  bool isOpen() const { return db_ != nullptr; }

  // True after an open that had to move a damaged file aside.
  bool recoveredFromDamage() const { return recovered_; }
  // True when the file was read but cannot be written (its permissions, an
  // immutable file, a read-only disk): flushes fail and keep what is staged.
  bool readOnly() const { return readOnly_; }
  // Where the damaged file went (zanbrel.db.damaged-<n>); empty when nothing was moved.
  const std::filesystem::path& movedAsidePath() const { return movedAside_; }
  // The store's file, zanbrel.db in the opened folder.
  std::filesystem::path filePath() const { return folder_ / kFileName; }

  std::optional<nlohmann::json> readJson(const std::string& key) const override;
  void write(const std::string& key, const Value& value) override;
  void remove(const std::string& key) override;
  // Commits the staged changes in one transaction, provided the store's
  // filesystem keeps minRoom bytes free after it. Nothing staged: true at once,
  // without touching the file. False when not open, short of room or on any
  // SQLite error, or when the file cannot be written; then nothing is
  // committed and everything stays staged. A commit that leaves the log at
  // kCheckpointFrames pages or more asks for a checkpoint at the next rest;
  // one that leaves it at kLogLimitFrames runs it at once.
  bool flush(std::size_t minRoom) override;
  std::vector<std::string> keys() const override;
  void dropStaged() override { values_.dropStaged(); }
  // Runs the checkpoint a commit asked for, if any; else returns at once.
  void rest() override;
  // Whether a checkpoint waits for the next rest.
  bool checkpointDue() const { return checkpointDue_; }
  void setCheckpoints(Checkpoints when) { checkpointWhen_ = when; }

  std::uint64_t commits() const { return commits_; }          // transactions committed to the file
  std::uint64_t rowsWritten() const { return rowsWritten_; }  // keys written or deleted by them
  // Checkpoints that copied every page of the log back into the file.
  std::uint64_t checkpoints() const { return checkpoints_; }
  std::uint64_t pagesCheckpointed() const { return pagesCheckpointed_; }  // pages they copied back

  // Replaces how free space is measured (tests simulate a full disk with it),
  // and forgets the last answer.
  void setFreeSpaceProbe(FreeSpaceProbe probe);
  // Opens the file as a process that may not write it would (tests: root may
  // write any file). Takes effect at the next open().
  void simulateNoWriteAccess(bool on) { noWriteAccess_ = on; }
  // Free bytes on the filesystem holding the folder, as an ordinary user may use them.
  static std::optional<std::uint64_t> freeSpaceOf(const std::filesystem::path& folder);

 private:
  enum class DbOpen { Ok, Damaged, CannotWrite, Error };

  OpenResult openLocked();
  DbOpen openDatabase(bool readOnly);
  DbOpen loadAll();
  DbOpen probeWrite();
  bool prepareStatements();
  bool moveAside();
  void closeDatabase() noexcept;
  bool roomFor(std::uint64_t need);
  bool commitStaged(const std::vector<std::string>& texts);
  bool runStatement(sqlite3_stmt* stmt);
  bool bindAndRun(sqlite3_stmt* stmt, const std::string& key, const std::string* text);
  void checkpoint(int mode);
  static int onWalCommit(void* self, sqlite3* db, const char* name, int frames);

  StoreMode mode_;
  std::filesystem::path folder_;
  std::filesystem::path movedAside_;
  bool recovered_ = false;
  bool readOnly_ = false;
  bool noWriteAccess_ = false;
  int lockFd_ = -1;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* update_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  FreeSpaceProbe probe_;

  // The free-space check, asked again only now and then: what the last answer
  // left after the flushes since (by a generous estimate of what they took),
  // and how many flushes ago it was given.
  bool roomKnown_ = false;
  std::optional<std::uint64_t> room_;
  int flushesSinceRoom_ = 0;

  // What the file holds (a row whose text cannot be read reads as absent,
  // but a removal still deletes it), with the changes not yet flushed.
  StagedValues values_;
  std::uint64_t commits_ = 0;
  std::uint64_t rowsWritten_ = 0;

  // Checkpoints, on the game's own connection at the rest after the flush
  // whose commit left the log at checkpointAt_ pages or more.
  Checkpoints checkpointWhen_ = Checkpoints::AtRest;
  int checkpointAt_ = kCheckpointFrames;
  int logFrames_ = 0;  // pages in the log after the last commit
  bool checkpointDue_ = false;
  std::uint64_t checkpoints_ = 0;
  std::uint64_t pagesCheckpointed_ = 0;
};

}  // namespace fs
