#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"
#include "players/Player.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;
using nlohmann::json;

Player samplePlayer(int id) {
  Player p;
  p.IDa = id;
  p.namea = cat("Vexa", id);
  p.zd = "Night Owls";
  p.gj = "Norland";
  for (int k = 1; k <= kAttributeCount; ++k) *p.attr(k) = 10 + k + id;
  p.yux = 0.5;
  p.scyx = {"Ember Warden", "Tidecaller"};
  p.zhf = 21.5;
  p.pzz = p.computeAbility();
  p.fssl = 1200;
  p.dazhao = "Falling Star";
  return p;
}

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

class StoreDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (sfs::temp_directory_path() / "fivestack-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    sfs::remove_all(dir, ec);
  }
  sfs::path db() const { return dir / SqliteStore::kFileName; }

  // Everything in the folder but the lock file, for "nothing was moved" checks.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (const auto& e : sfs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  sfs::path dir;
};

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
  const std::vector<Player> squad{samplePlayer(1), samplePlayer(2)};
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
  const std::vector<Player> squad{samplePlayer(1), samplePlayer(2), samplePlayer(3),
                                  samplePlayer(4), samplePlayer(5)};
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
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  s.write("dqz", 7);
  ASSERT_TRUE(s.flush(5000));

  // Another connection holds the write lock past the store's busy wait.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.write("dqz", 8);
  s.write("sj", 2);
  EXPECT_FALSE(s.flush(5000));
  EXPECT_EQ(s.readInt("dqz"), 8);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(s.flush(5000));
  EXPECT_EQ(s.commits(), 2u);
  s.close();
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), 8);
  EXPECT_EQ(s.readInt("sj"), 2);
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
    s.write("heroarr", toJson(std::vector<Player>{samplePlayer(1), samplePlayer(2)}));
    ASSERT_TRUE(s.flush(5000));
  }
  json squad = valueToJson(toJson(std::vector<Player>{samplePlayer(1), samplePlayer(2)}));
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

// ---- checkpoints ----

TEST_F(StoreDir, CheckpointsRunInTheBackgroundAndKeepTheWalSmall) {
  SqliteStore s;
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  std::uintmax_t largestWal = 0;
  for (int g = 0; g < 600; ++g) {
    s.write("zdmc", std::string(3000 + g % 5, 'x'));
    s.write("dqz", g);
    ASSERT_TRUE(s.flush(5000));
    largestWal = std::max(largestWal, sfs::file_size(dir / "zanbrel.db-wal"));
  }
  for (int i = 0; i < 200 && s.checkpoints() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(s.checkpoints(), 0u);
  // Without checkpoints the WAL would hold every one of the 600 commits.
  EXPECT_LT(largestWal, 4u * 1024 * 1024);
  s.close();
  EXPECT_FALSE(sfs::exists(dir / "zanbrel.db-wal")) << "close leaves the WAL behind";
  ASSERT_EQ(s.open(dir), OpenResult::Opened);
  EXPECT_EQ(s.readInt("dqz"), 599);
}

}  // namespace
}  // namespace fs
