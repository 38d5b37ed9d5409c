#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "rules/players/Player.h"
#include "tests/SamplePlayers.h"
#include "tests/TempDir.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;
using nlohmann::json;
using testing::numberedPlayer;

std::string readFile(const sfs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const sfs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Puts rows into the file behind the store's back, as a damaged or foreign file would have them.
void putRawRow(const sfs::path& db, const std::string& key, const char* text, bool asBlob = false) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &st,
                               nullptr),
            SQLITE_OK);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  if (asBlob)
    sqlite3_bind_blob(st, 2, text, static_cast<int>(std::char_traits<char>::length(text)),
                      SQLITE_TRANSIENT);
  else
    sqlite3_bind_text(st, 2, text, -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
  sqlite3_finalize(st);
  sqlite3_close(h);
}

bool setImmutable(const sfs::path& p, bool on) {
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

// Gives the file its write access back, whichever way it was taken.
void makeWritable(const sfs::path& p) {
  if (::geteuid() == 0) setImmutable(p, false);
  ::chmod(p.c_str(), 0644);
}

class StoreDir : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir.empty()); }
  void TearDown() override {
    std::error_code ec;
    if (sfs::exists(db(), ec)) makeWritable(db());  // a test that stopped half-way
  }
  sfs::path db() const { return dir / SqliteStore::kFileName; }

  // Everything in the folder but the lock file, for "nothing was moved" checks.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (const auto& e : sfs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  testing::TempDir folder{"fivestack-store"};  // removed after TearDown
  const sfs::path dir = folder.path;
};

// A disk that takes no file past `bytes`: every write beyond fails inside
// SQLite as it would on a full or failing disk, for root as well. SIGXFSZ is
// ignored so that such a write fails instead of ending the test.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
    rlimit lower = saved_;
    lower.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
  }
  ~FileSizeLimit() {
    if (ok_) ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  bool ok_ = false;
  void (*oldHandler_)(int) = SIG_DFL;
};

// Larger than a small store's file, far smaller than a few pages of log more.
constexpr rlim_t kSmallLimit = rlim_t{64} * 1024;

// Makes the file one this process truly cannot write: read-only permissions
// for an ordinary user, the immutable attribute for root (whom permissions do
// not stop). False, with the file as it was, when neither holds here: root
// without the right to set the attribute, or a filesystem without it.
bool makeUnwritable(const sfs::path& p) {
  if (::geteuid() == 0)
    setImmutable(p, true);
  else
    ::chmod(p.c_str(), 0444);
  const int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return true;
  ::close(fd);
  makeWritable(p);
  return false;
}

// The size of the store's log (-wal) in the folder; 0 when there is none.
std::uintmax_t logSize(const sfs::path& dir) {
  std::error_code ec;
  const auto size = sfs::file_size(dir / "zanbrel.db-wal", ec);
  return ec ? 0 : size;
}

// The highest the log may reach: the pages that ask for a checkpoint, one
// commit's pages on top, each page with its frame header, and the log's header.
constexpr std::uintmax_t kLogBound = (SqliteStore::kCheckpointFrames + 32) * (4096 + 24) + 32;

// ---- plain JSON form of values ----

TEST(StoreValue, DecodesOnlyTheRightShape) {
  struct Case {
    const char* json;
    ValueType type;
    bool present;
  };
  const Case cases[] = {
      {"5", ValueType::Integer, true},
      {"-2147483648", ValueType::Integer, true},
      {"2147483647", ValueType::Integer, true},
      {"2147483648", ValueType::Integer, false},
      {"-2147483649", ValueType::Integer, false},
      {"18446744073709551615", ValueType::Integer, false},
      {"7.0", ValueType::Integer, true},
      {"2.5", ValueType::Integer, false},
      {"1e300", ValueType::Integer, false},
      {"\"5\"", ValueType::Integer, false},
      {"true", ValueType::Integer, false},
      {"null", ValueType::Integer, false},
      {"5", ValueType::Real, true},
      {"21.5", ValueType::Real, true},
      {"\"21.5\"", ValueType::Real, false},
      {"[]", ValueType::Real, false},
      {"\"Copper\"", ValueType::Text, true},
      {"3", ValueType::Text, false},
      {"[\"a\",\"b\"]", ValueType::Texts, true},
      {"[]", ValueType::Texts, true},
      {"[\"a\",1]", ValueType::Texts, false},
      {"\"a\"", ValueType::Texts, false},
      {"[1,2,3]", ValueType::Integers, true},
      {"[1,2.5]", ValueType::Integers, false},
      {"[1,4294967296]", ValueType::Integers, false},
      {"{\"a\":1}", ValueType::Integers, false},
      {"[]", ValueType::Records, true},
      {"[{}]", ValueType::Records, true},
      {"[{\"a\":1},{}]", ValueType::Records, true},
      {"[1]", ValueType::Records, false},
      {"[{},[]]", ValueType::Records, false},
      {"{}", ValueType::Records, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(valueFromJson(json::parse(c.json), c.type).has_value(), c.present)
        << c.json << " as type " << static_cast<int>(c.type);
  }
  EXPECT_EQ(std::get<std::int32_t>(*valueFromJson(json::parse("7.0"), ValueType::Integer)), 7);
  EXPECT_EQ(std::get<double>(*valueFromJson(json::parse("5"), ValueType::Real)), 5.0);
}

TEST(StoreValue, OneBadRecordMakesTheSquadAbsent) {
  const std::vector<Player> squad{numberedPlayer(1), numberedPlayer(2)};
  const Records j = toJson(squad);
  ASSERT_EQ(playersFromJson(j), squad);

  Records missing = j;
  missing[1].erase("namea");
  EXPECT_FALSE(playersFromJson(missing));
  Records wrongType = j;
  wrongType[0]["gank"] = "ten";
  EXPECT_FALSE(playersFromJson(wrongType));
  Records badHero = j;
  badHero[1]["scyx"][0] = 4;
  EXPECT_FALSE(playersFromJson(badHero));
}

// ---- memory store ----

TEST(MemoryStore, StagesCommitsAndSkipsUnchangedValues) {
  MemoryStore s;
  s.write("dqz", 3);
  s.write("zdmc", std::string("Red Foxes"));
  EXPECT_EQ(s.readInt("dqz"), 3);  // staged values read back before the flush
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"dqz", "zdmc"}));
  ASSERT_TRUE(s.flush(5000));
  EXPECT_EQ(s.flushes, 1);
  EXPECT_EQ(s.writesCommitted, 2);

  s.write("dqz", 3);
  s.write("zdmc", std::string("Red Foxes"));
  ASSERT_TRUE(s.flush(5000));
  EXPECT_EQ(s.flushes, 1) << "a flush of unchanged values committed something";

  s.remove("zdmc");
  s.remove("never-written");
  EXPECT_FALSE(s.has("zdmc"));
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"dqz"}));
  ASSERT_TRUE(s.flush(5000));
  EXPECT_EQ(s.writesCommitted, 3);
  EXPECT_FALSE(s.readText("zdmc"));
  EXPECT_FALSE(s.readText("dqz")) << "an integer read as a text";
}

// ---- SQLite store ----

TEST_F(StoreDir, EveryValueTypeSurvivesAReopen) {
  const std::vector<Player> squad{numberedPlayer(1), numberedPlayer(2), numberedPlayer(3),
                                  numberedPlayer(4), numberedPlayer(5)};
  std::vector<std::int32_t> pool;
  for (int i = 1; i <= 249; ++i) pool.push_back(i);
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_FALSE(s.recoveredFromDamage());
    s.write("dqz", std::numeric_limits<std::int32_t>::min());
    s.write("scshu", std::numeric_limits<std::int32_t>::max());
    s.write("zhiji", 21.5);
    s.write("gongzi", 25.0);
    s.write("dyzt1", std::string("状态：一般"));
    s.write("zdmc", std::string());
    s.write("xxArr", std::vector<std::string>{"first \"quoted\" line", "second\nline"});
    s.write("tidsarr", std::vector<std::string>{});
    s.write("zdArr", pool);
    s.write("heroarr", toJson(squad));
    ASSERT_TRUE(s.flush(5000));
  }
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(s.readInt("scshu"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(s.readReal("zhiji"), 21.5);
  EXPECT_EQ(s.readReal("gongzi"), 25.0);
  EXPECT_EQ(s.readText("dyzt1"), "状态：一般");
  EXPECT_EQ(s.readText("zdmc"), "");
  EXPECT_EQ(s.readTexts("xxArr"),
            (std::vector<std::string>{"first \"quoted\" line", "second\nline"}));
  EXPECT_EQ(s.readTexts("tidsarr"), std::vector<std::string>{});
  EXPECT_EQ(s.readInts("zdArr"), pool);
  EXPECT_EQ(playersFromJson(*s.readRecords("heroarr")), squad);
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"dqz", "dyzt1", "gongzi", "heroarr", "scshu",
                                                "tidsarr", "xxArr", "zdArr", "zdmc", "zhiji"}));
  // A value of another type reads as absent.
  EXPECT_FALSE(s.readText("dqz"));
  EXPECT_FALSE(s.readInt("zhiji"));
  EXPECT_FALSE(s.readInts("xxArr"));
  EXPECT_FALSE(s.readRecords("zdArr"));
  EXPECT_FALSE(s.readInt("missing"));
}

TEST_F(StoreDir, TextWithBrokenUtf8IsSavedAndDoesNotBlockLaterFlushes) {
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    s.write("zdmc", std::string("Red Fox\xE7\x8B"));  // cut inside a character
    s.write("xxArr", std::vector<std::string>{"\xff"});
    s.write("dqz", 2);
    ASSERT_TRUE(s.flush(5000));
    s.write("dqz", 3);
    ASSERT_TRUE(s.flush(5000));
  }
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readText("zdmc"), "Red Fox\xEF\xBF\xBD");
  EXPECT_EQ(s.readTexts("xxArr"), std::vector<std::string>{"\xEF\xBF\xBD"});
  EXPECT_EQ(s.readInt("dqz"), 3);
}

TEST_F(StoreDir, UnchangedValuesAreNotCommittedAgain) {
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_TRUE(s.flush(5000));
  EXPECT_EQ(s.commits(), 0u) << "an empty flush touched the file";

  for (int k = 1; k <= 16; ++k) s.write(cat("zdjf", k), 0.0);
  s.write("jhspm", 0);
  ASSERT_TRUE(s.flush(5000));
  EXPECT_EQ(s.commits(), 1u) << "seventeen keys should go in one transaction";
  EXPECT_EQ(s.rowsWritten(), 17u);

  // The hub's frame tick from week 38 on: the same seventeen values again.
  for (int tick = 0; tick < 3; ++tick) {
    for (int k = 1; k <= 16; ++k) s.write(cat("zdjf", k), 0.0);
    s.write("jhspm", 0);
    ASSERT_TRUE(s.flush(5000));
  }
  EXPECT_EQ(s.commits(), 1u);

  // A change undone before the flush is no change.
  s.write("jhspm", 4);
  s.write("jhspm", 0);
  ASSERT_TRUE(s.flush(5000));
  EXPECT_EQ(s.commits(), 1u);

  s.write("zdjf3", 1.0);
  ASSERT_TRUE(s.flush(5000));
  EXPECT_EQ(s.commits(), 2u);
  EXPECT_EQ(s.rowsWritten(), 18u) << "only the changed key is written";
}

TEST_F(StoreDir, StagedWritesAndRemovalsReadBackAndPersistOnlyWhenFlushed) {
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    s.write("zdmc", std::string("Red Foxes"));
    s.write("dqz", 7);
    ASSERT_TRUE(s.flush(5000));

    s.write("dqz", 8);
    s.remove("zdmc");
    s.write("sj", 1);
    EXPECT_EQ(s.readInt("dqz"), 8);
    EXPECT_FALSE(s.has("zdmc"));
    EXPECT_EQ(s.readInt("sj"), 1);
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"dqz", "sj"}));
    // Closed without a flush: the staged changes are gone.
  }
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_EQ(s.readInt("dqz"), 7);
    EXPECT_EQ(s.readText("zdmc"), "Red Foxes");
    EXPECT_FALSE(s.has("sj"));

    s.remove("zdmc");
    s.remove("never-written");
    ASSERT_TRUE(s.flush(5000));
    EXPECT_EQ(s.rowsWritten(), 1u);
  }
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_FALSE(s.has("zdmc"));
  EXPECT_EQ(s.keys(), std::vector<std::string>{"dqz"});
}

TEST_F(StoreDir, FlushShortOfRoomCommitsNothingAndKeepsTheStagedKeys) {
  std::string before;
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    s.write("dqz", 7);
    s.write("zdmc", std::string("Red Foxes"));
    ASSERT_TRUE(s.flush(5000));

    std::uint64_t room = 0;
    s.setFreeSpaceProbe([&room](const sfs::path&) { return room; });
    s.write("dqz", 8);
    s.remove("zdmc");
    s.write("fssl", 300);
    for (std::uint64_t r : {std::uint64_t{0}, std::uint64_t{4999}, std::uint64_t{5010}}) {
      room = r;
      EXPECT_FALSE(s.flush(5000)) << "flush passed with " << r << " bytes of room";
    }
    EXPECT_EQ(s.commits(), 1u);
    EXPECT_EQ(s.readInt("dqz"), 8);
    EXPECT_FALSE(s.has("zdmc"));
    EXPECT_EQ(s.readInt("fssl"), 300);
  }
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_EQ(s.readInt("dqz"), 7);
    EXPECT_EQ(s.readText("zdmc"), "Red Foxes");
    EXPECT_FALSE(s.has("fssl"));

    // Room comes back: the same staged keys then go in.
    s.setFreeSpaceProbe([](const sfs::path&) { return std::uint64_t{0}; });
    s.write("dqz", 9);
    EXPECT_FALSE(s.flush(5000));
    s.setFreeSpaceProbe([](const sfs::path&) { return std::nullopt; });  // room unknown: try
    EXPECT_TRUE(s.flush(5000));
  }
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), 9);
}

TEST_F(StoreDir, FlushFailingInsideSqliteKeepsTheStagedKeys) {
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    s.write("dqz", 7);
    s.write("zdmc", std::string("Red Foxes"));
    ASSERT_TRUE(s.flush(5000));

    // The disk refuses the log's growth in the middle of the commit: the
    // first rows are written, the rest cannot be.
    {
      FileSizeLimit limit(kSmallLimit);
      ASSERT_TRUE(limit.ok());
      s.write("dqz", 8);
      s.write("sj", 2);
      s.write("zdmc", std::string(4 * kSmallLimit, 'x'));
      EXPECT_FALSE(s.flush(5000));
    }
    EXPECT_EQ(s.readInt("dqz"), 8);
    EXPECT_EQ(s.readInt("sj"), 2);
    EXPECT_EQ(s.commits(), 1u);
    // Closed with the failed flush still staged: none of it reached the file.
  }
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_EQ(s.readInt("dqz"), 7);
    EXPECT_EQ(s.readText("zdmc"), "Red Foxes");
    EXPECT_FALSE(s.has("sj"));

    // The same failure, then the disk takes writes again: the staged keys go in.
    {
      FileSizeLimit limit(kSmallLimit);
      ASSERT_TRUE(limit.ok());
      s.write("dqz", 9);
      s.write("zdmc", std::string(4 * kSmallLimit, 'y'));
      EXPECT_FALSE(s.flush(5000));
    }
    EXPECT_TRUE(s.flush(5000));
  }
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), 9);
  EXPECT_EQ(s.readText("zdmc"), std::string(4 * kSmallLimit, 'y'));
}

TEST_F(StoreDir, StoreThatIsNotOpenKeepsWritesInMemoryAndFailsFlush) {
  SqliteStore s;
  s.write("dqz", 3);
  EXPECT_EQ(s.readInt("dqz"), 3);
  EXPECT_FALSE(s.flush(5000));
}

// ---- bad input ----

struct Damage {
  const char* name;
  void (*harm)(const sfs::path& db);
};

// A store of several pages, so that a cut or a scribble lands inside the data.
void fillStore(const sfs::path& dir) {
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  for (int k = 0; k < 40; ++k)
    s.write(cat("key", k), std::string(500, static_cast<char>('a' + k % 26)));
  ASSERT_TRUE(s.flush(5000));
}

TEST_F(StoreDir, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
  const Damage damages[] = {
      {"not a database", [](const sfs::path& db) { writeFile(db, "my saved career, honest\n"); }},
      {"random bytes",
       [](const sfs::path& db) {
         std::string junk(8192, '\0');
         for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 131 + 7);
         writeFile(db, junk);
       }},
      {"truncated to half",
       [](const sfs::path& db) { sfs::resize_file(db, sfs::file_size(db) / 2); }},
      {"truncated inside the header", [](const sfs::path& db) { sfs::resize_file(db, 60); }},
      {"pages scribbled over",
       [](const sfs::path& db) {
         std::string bytes = readFile(db);
         for (std::size_t i = 4096; i < bytes.size() && i < 4096 * 3; ++i) bytes[i] = '\x5a';
         writeFile(db, bytes);
       }},
  };
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    sfs::remove_all(dir);
    fillStore(dir);
    d.harm(db());
    const std::string damaged = readFile(db());

    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::RecoveredFromDamage);
    EXPECT_TRUE(s.recoveredFromDamage());
    EXPECT_EQ(s.movedAsidePath(), dir / "zanbrel.db.damaged-1");
    EXPECT_EQ(readFile(s.movedAsidePath()), damaged) << "the damaged file was not kept as it was";
    EXPECT_TRUE(s.keys().empty());

    s.write("dqz", 2);
    ASSERT_TRUE(s.flush(5000));
    s.close();
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_FALSE(s.recoveredFromDamage());
    EXPECT_EQ(s.readInt("dqz"), 2);
  }
}

TEST_F(StoreDir, EachDamagedFileKeepsItsOwnPlaceWithItsJournals) {
  writeFile(db(), "first bad file");
  writeFile(dir / "zanbrel.db-wal", "its wal");
  writeFile(dir / "zanbrel.db-shm", "its shm");
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::RecoveredFromDamage);
  }
  writeFile(db(), "second bad file");
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::RecoveredFromDamage);
  EXPECT_EQ(s.movedAsidePath(), dir / "zanbrel.db.damaged-2");
  EXPECT_EQ(readFile(dir / "zanbrel.db.damaged-1"), "first bad file");
  EXPECT_EQ(readFile(dir / "zanbrel.db.damaged-1-wal"), "its wal");
  EXPECT_EQ(readFile(dir / "zanbrel.db.damaged-1-shm"), "its shm");
  EXPECT_EQ(readFile(dir / "zanbrel.db.damaged-2"), "second bad file");
}

TEST_F(StoreDir, DatabaseOfAnotherMakingIsMovedAside) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db().c_str(), &h), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(h, "CREATE TABLE kv(name TEXT, score INTEGER)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(h);
  SqliteStore s;
  EXPECT_EQ(s.open(dir), OpenResult::RecoveredFromDamage);
  EXPECT_TRUE(sfs::exists(s.movedAsidePath()));
}

TEST_F(StoreDir, UnreadableRowsReadAsAbsentAndCanBeReplaced) {
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    s.write("dqz", 4);
    s.write("heroarr", toJson(std::vector<Player>{numberedPlayer(1), numberedPlayer(2)}));
    ASSERT_TRUE(s.flush(5000));
  }
  json squad = valueToJson(toJson(std::vector<Player>{numberedPlayer(1), numberedPlayer(2)}));
  squad[1].erase("zhf");
  putRawRow(db(), "heroarr", squad.dump().c_str());
  putRawRow(db(), "zdmc", "{\"unfinished\": ");
  putRawRow(db(), "xxArr", "[\"a\", \"b\"]", /*asBlob=*/true);
  putRawRow(db(), "zrArr", (std::string(100000, '[') + std::string(100000, ']')).c_str());
  putRawRow(db(), "fssl", "\"many\"");

  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), 4);
  EXPECT_TRUE(s.has("heroarr")) << "the row is JSON, only the record is bad";
  EXPECT_FALSE(playersFromJson(*s.readRecords("heroarr")));
  EXPECT_FALSE(s.has("zdmc"));
  EXPECT_FALSE(s.has("xxArr"));
  EXPECT_FALSE(s.has("zrArr"));
  EXPECT_FALSE(s.readInt("fssl"));
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"dqz", "fssl", "heroarr"}));

  // A write replaces an unreadable row and a removal deletes it.
  s.write("zdmc", std::string("Red Foxes"));
  s.remove("zrArr");
  ASSERT_TRUE(s.flush(5000));
  s.close();
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readText("zdmc"), "Red Foxes");
  s.close();  // the store holds its file locked while open
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db().c_str(), &h), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT count(*) FROM kv WHERE key = ?1", -1, &st, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(st, 1, "zrArr", -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 0);
  sqlite3_finalize(st);
  sqlite3_close(h);
}

TEST_F(StoreDir, SecondGameOnTheSameStoreIsToldOpenElsewhere) {
  SqliteStore first;
  ASSERT_EQ(first.open(dir), OpenResult::Opened);
  first.write("dqz", 5);
  ASSERT_TRUE(first.flush(5000));
  const auto before = entries();

  SqliteStore second;
  EXPECT_EQ(second.open(dir), OpenResult::OpenElsewhere);
  EXPECT_FALSE(second.isOpen());
  second.write("dqz", 9);
  EXPECT_FALSE(second.flush(5000));
  EXPECT_EQ(entries(), before);

  // The first game goes on undisturbed, and once it closes the second may open.
  first.write("dqz", 6);
  EXPECT_TRUE(first.flush(5000));
  first.close();
  ASSERT_EQ(second.open(dir), OpenResult::Opened);
  EXPECT_EQ(second.readInt("dqz"), 6);
}

TEST_F(StoreDir, FolderThatCannotBeMadeFails) {
  writeFile(dir / "plain-file", "x");
  SqliteStore s;
  EXPECT_EQ(s.open(dir / "plain-file" / "store"), OpenResult::Failed);
  EXPECT_EQ(s.open(dir / "plain-file"), OpenResult::Failed);
  EXPECT_FALSE(s.isOpen());

  sfs::create_directories(dir / "store" / SqliteStore::kFileName);  // a folder where the file goes
  EXPECT_EQ(s.open(dir / "store"), OpenResult::Failed);
  EXPECT_TRUE(sfs::is_directory(dir / "store" / SqliteStore::kFileName));
}

// Opens the store on another thread and waits at most ten seconds. A store
// whose open still waits then (reading a FIFO that no one writes) is freed by
// writing to the FIFO, and the open counts as hung.
std::optional<OpenResult> openWithin(SqliteStore& s, const sfs::path& dir,
                                     const std::vector<sfs::path>& fifos) {
  auto opening = std::async(std::launch::async, [&] { return s.open(dir); });
  if (opening.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return opening.get();
  for (const auto& f : fifos) {
    const int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
  opening.wait();
  return std::nullopt;
}

TEST_F(StoreDir, FileThatIsNoPlainFileIsMovedAsideWithoutBeingRead) {
  struct Case {
    const char* name;
    const char* oddName;  // what stands where a file of the store goes
    bool soundStoreBeside;
  };
  const Case cases[] = {
      {"a FIFO named like the store", "zanbrel.db", false},
      {"a FIFO named like its log, beside a sound store", "zanbrel.db-wal", true},
      {"a FIFO named like its log index", "zanbrel.db-shm", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sfs::remove_all(dir);
    sfs::create_directories(dir);
    if (c.soundStoreBeside) {
      SqliteStore s;
      ASSERT_EQ(s.open(dir), OpenResult::Opened);
      s.write("dqz", 4);
      ASSERT_TRUE(s.flush(5000));
    }
    const sfs::path odd = dir / c.oddName;
    ASSERT_EQ(::mkfifo(odd.c_str(), 0644), 0) << std::strerror(errno);

    SqliteStore s;
    const auto result = openWithin(s, dir, {odd});
    ASSERT_TRUE(result) << "the open waited on the FIFO";
    ASSERT_EQ(*result, OpenResult::RecoveredFromDamage);
    // Everything of the store went aside together, under the kept file's name.
    const std::string kept = (dir / "zanbrel.db.damaged-1").string();
    const std::string oddSuffix = std::string(c.oddName).substr(std::strlen("zanbrel.db"));
    EXPECT_EQ(s.movedAsidePath(), sfs::path(kept));
    EXPECT_TRUE(sfs::is_fifo(kept + oddSuffix));
    if (c.soundStoreBeside) {
      EXPECT_TRUE(sfs::is_regular_file(kept));
    }
    EXPECT_TRUE(s.keys().empty());
    s.write("dqz", 2);
    ASSERT_TRUE(s.flush(5000));
    s.close();
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_EQ(s.readInt("dqz"), 2);
  }
}

TEST_F(StoreDir, SocketNamedLikeTheStoreIsMovedAside) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string path = db().string();
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  ::close(fd);
  SqliteStore s;
  EXPECT_EQ(s.open(dir), OpenResult::RecoveredFromDamage);
  EXPECT_TRUE(sfs::is_socket(s.movedAsidePath()));
}

// ---- a store that cannot be written ----

// A career as the last session left it, closed.
void saveCareer(const sfs::path& dir) {
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  s.write("dqz", 7);
  s.write("zdmc", std::string("Red Foxes"));
  s.write("heroarr",
          toJson(std::vector<Player>{numberedPlayer(1), numberedPlayer(2), numberedPlayer(3),
                                     numberedPlayer(4), numberedPlayer(5)}));
  ASSERT_TRUE(s.flush(5000));
}

TEST_F(StoreDir, FileThatCannotBeWrittenOpensReadOnlyAndIsLeftAsItWas) {
  struct Way {
    const char* name;
    bool injected;  // opened as a process without write access would, on a writable file
  };
  for (const Way way : {Way{"a file this process cannot write", false},
                        Way{"an open without write access", true}}) {
    SCOPED_TRACE(way.name);
    sfs::remove_all(dir);
    saveCareer(dir);
    if (HasFatalFailure()) return;
    const std::string before = readFile(db());
    if (!way.injected && !makeUnwritable(db())) {
      // Root without the immutable attribute here: the injected way below
      // asserts the same behaviour.
      std::cout << "[ NOTE ] no file this process cannot write can be made here; the read-only "
                   "store is checked through the open without write access\n";
      RecordProperty("unwritable_file", "not available; checked through the injected open");
      continue;
    }
    {
      SqliteStore s;
      s.simulateNoWriteAccess(way.injected);
      const OpenResult result = s.open(dir);
      EXPECT_EQ(result, OpenResult::ReadOnly);
      EXPECT_TRUE(s.readOnly());
      EXPECT_EQ(s.readInt("dqz"), 7);
      EXPECT_EQ(s.readText("zdmc"), "Red Foxes");
      EXPECT_EQ(s.readRecords("heroarr")->size(), 5u);
      // The session plays on in memory: writes read back, flushes fail and keep them.
      s.write("dqz", 8);
      s.remove("zdmc");
      EXPECT_FALSE(s.flush(5000));
      EXPECT_EQ(s.readInt("dqz"), 8);
      EXPECT_FALSE(s.has("zdmc"));
      EXPECT_EQ(s.commits(), 0u);
      // A second game still finds the store taken.
      SqliteStore second;
      EXPECT_EQ(second.open(dir), OpenResult::OpenElsewhere);
    }
    makeWritable(db());
    EXPECT_EQ(readFile(db()), before) << "the file was changed";
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    EXPECT_FALSE(s.readOnly());
    EXPECT_EQ(s.readInt("dqz"), 7);
  }
}

TEST_F(StoreDir, EmptyFileThatCannotBeWrittenOpensAsAnEmptyReadOnlyStore) {
  writeFile(db(), "");
  SqliteStore s;
  s.simulateNoWriteAccess(true);
  EXPECT_EQ(s.open(dir), OpenResult::ReadOnly);
  EXPECT_TRUE(s.keys().empty());
  EXPECT_TRUE(sfs::is_regular_file(db()));
}

TEST_F(StoreDir, StoreOnADiskThatRefusesWritesOpensReadOnly) {
  saveCareer(dir);
  if (HasFatalFailure()) return;
  {
    // The file opens for writing, but the log cannot take its first page:
    // only the write at open tells.
    FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.ok());
    SqliteStore s;
    EXPECT_EQ(s.open(dir), OpenResult::ReadOnly);
    EXPECT_EQ(s.readInt("dqz"), 7);
    s.write("dqz", 8);
    EXPECT_FALSE(s.flush(5000));
    EXPECT_EQ(s.readInt("dqz"), 8);
  }
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), 7);
}

// ---- free space ----

TEST_F(StoreDir, FreeSpaceIsAskedRarelyAndOnEveryFlushWhenRoomRunsLow) {
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  std::uint64_t room = std::uint64_t{1} << 30;
  int asked = 0;
  s.setFreeSpaceProbe([&](const sfs::path&) {
    ++asked;
    return room;
  });
  constexpr int kFlushes = 10 * SqliteStore::kRoomRecheckFlushes;
  for (int g = 1; g <= kFlushes; ++g) {
    s.write("dqz", g);
    ASSERT_TRUE(s.flush(5000));
  }
  EXPECT_GE(asked, kFlushes / SqliteStore::kRoomRecheckFlushes);
  EXPECT_LE(asked, kFlushes / SqliteStore::kRoomRecheckFlushes + 1);

  // Little room left: every flush asks, and a flush that would leave less
  // than its minimum is refused and keeps its keys.
  room = SqliteStore::kLowRoom / 2;
  s.setFreeSpaceProbe([&](const sfs::path&) {
    ++asked;
    return room;
  });
  asked = 0;
  for (int g = 1; g <= 10; ++g) {
    s.write("dqz", kFlushes + g);
    ASSERT_TRUE(s.flush(5000));
  }
  EXPECT_EQ(asked, 10);
  room = 5000;
  s.write("dqz", -1);
  EXPECT_FALSE(s.flush(5000));
  EXPECT_EQ(s.readInt("dqz"), -1);
  // Room comes back: the next flush asks again and goes in.
  room = std::uint64_t{1} << 30;
  EXPECT_TRUE(s.flush(5000));
  EXPECT_EQ(asked, 12);
}

// ---- checkpoints ----

// The store's file alone, without its log, opened from a copy in another folder.
void expectFileAloneHolds(const sfs::path& dir, const sfs::path& copyDir, std::int32_t atLeast) {
  sfs::remove_all(copyDir);
  sfs::create_directories(copyDir);
  sfs::copy_file(dir / SqliteStore::kFileName, copyDir / SqliteStore::kFileName);
  SqliteStore alone;
  ASSERT_EQ(alone.open(copyDir), OpenResult::Opened);
  const auto g = alone.readInt("dqz");
  ASSERT_TRUE(g) << "the file holds nothing without its log";
  EXPECT_GE(*g, atLeast);
}

// The hub's seventeen keys from week 38 on, and the week as the generation.
void writeHubTick(SqliteStore& s, std::int32_t g) {
  for (int k = 1; k <= 16; ++k) s.write(cat("zdjf", k), g * 3.0 + k);
  s.write("jhspm", g % 10 + 1);
  s.write("dqz", g);
}

TEST_F(StoreDir, CheckpointsCopyTheLogBackAndKeepItSmallOverALongSession) {
  constexpr int kFlushes = 6000;
  const sfs::path folder = dir / "store";
  SqliteStore s;
  ASSERT_EQ(s.open(folder), OpenResult::Opened);
  s.write("heroarr",
          toJson(std::vector<Player>{numberedPlayer(1), numberedPlayer(2), numberedPlayer(3),
                                     numberedPlayer(4), numberedPlayer(5)}));
  std::uintmax_t largestLog = 0;
  for (int g = 1; g <= kFlushes; ++g) {
    writeHubTick(s, g);
    ASSERT_TRUE(s.flush(5000));
    s.rest();  // the frame is shown
    largestLog = std::max(largestLog, logSize(folder));
    if (g % 1500 == 0) {
      // Every commit adds a page at least, so the file is never more than
      // one checkpoint's worth of commits behind.
      expectFileAloneHolds(folder, dir / "alone", g - SqliteStore::kCheckpointFrames);
    }
  }
  EXPECT_LE(largestLog, kLogBound);
  EXPECT_GE(s.checkpoints(), static_cast<std::uint64_t>(kFlushes / SqliteStore::kCheckpointFrames));
  EXPECT_GE(s.pagesCheckpointed(), static_cast<std::uint64_t>(kFlushes) * 9 / 10);
  RecordProperty("largest_log_bytes", cat(largestLog));
  s.close();
  EXPECT_FALSE(sfs::exists(folder / "zanbrel.db-wal")) << "close leaves the WAL behind";
  expectFileAloneHolds(folder, dir / "alone", kFlushes);
}

TEST_F(StoreDir, TheCheckpointWaitsForTheRestAndAGameThatNeverRestsStillKeepsALimit) {
  const sfs::path folder = dir / "store";
  SqliteStore s;
  ASSERT_EQ(s.open(folder), OpenResult::Opened);
  // Flushes until one asks for a checkpoint: none runs inside a flush.
  std::int32_t g = 0;
  while (!s.checkpointDue() && g < 4 * SqliteStore::kCheckpointFrames) {
    writeHubTick(s, ++g);
    ASSERT_TRUE(s.flush(5000));
  }
  ASSERT_TRUE(s.checkpointDue());
  EXPECT_EQ(s.checkpoints(), 0u);
  EXPECT_GE(logSize(folder), std::uintmax_t{SqliteStore::kCheckpointFrames} * 4096);
  // The rest runs it: the file alone holds every commit.
  s.rest();
  EXPECT_EQ(s.checkpoints(), 1u);
  EXPECT_FALSE(s.checkpointDue());
  s.rest();  // nothing due: nothing runs
  EXPECT_EQ(s.checkpoints(), 1u);
  expectFileAloneHolds(folder, dir / "alone", g);

  // A game that never rests: the flush that reaches the limit runs it.
  std::uintmax_t largestLog = 0;
  for (int i = 0; i < 3 * SqliteStore::kLogLimitFrames; ++i) {
    writeHubTick(s, ++g);
    ASSERT_TRUE(s.flush(5000));
    largestLog = std::max(largestLog, logSize(folder));
  }
  EXPECT_GE(s.checkpoints(), 3u);
  EXPECT_LE(largestLog, std::uintmax_t{SqliteStore::kLogLimitFrames + 32} * (4096 + 24) + 32);
  expectFileAloneHolds(folder, dir / "alone", g - SqliteStore::kLogLimitFrames);

  // The way of earlier makes, for the bench: inside the flush that asked.
  SqliteStore inFlush;
  ASSERT_EQ(inFlush.open(dir / "inflush"), OpenResult::Opened);
  inFlush.setCheckpoints(Checkpoints::InFlush);
  for (int i = 0; i < 2 * SqliteStore::kCheckpointFrames; ++i) {
    writeHubTick(inFlush, i + 1);
    ASSERT_TRUE(inFlush.flush(5000));
    EXPECT_FALSE(inFlush.checkpointDue());
  }
  EXPECT_GE(inFlush.checkpoints(), 1u);
}

TEST_F(StoreDir, LongLogLeftByAKilledGameIsCopiedBackAtOpen) {
  // A game of an earlier make, whose checkpoints copied nothing back, killed
  // after a long session: everything is in a long log beside a near-empty file.
  constexpr int kCommits = 3000;
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* h = nullptr;
    if (sqlite3_open(db().c_str(), &h) != SQLITE_OK) ::_exit(1);
    sqlite3_wal_autocheckpoint(h, 0);
    sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr,
                 nullptr);
    for (int g = 1; g <= kCommits; ++g) {
      const std::string sql = cat("INSERT OR REPLACE INTO kv VALUES('dqz', '", g, "')");
      if (sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(2);
    }
    ::_exit(0);  // killed: no close, no checkpoint
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_GT(logSize(dir), std::uintmax_t{kCommits} * 4096);

  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), kCommits);
  EXPECT_EQ(logSize(dir), 0u) << "the open left the long log in place";
  expectFileAloneHolds(dir, dir / "alone", kCommits);
}

}  // namespace
}  // namespace fs
