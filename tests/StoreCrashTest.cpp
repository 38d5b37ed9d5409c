// The game can be killed at any moment, in the middle of a flush or of a
// checkpoint. A child process writes whole careers to a store and is killed at
// random moments; after every kill the store must open cleanly and hold one
// complete career from a single flush, and the log the killed game left must
// be small: the checkpoints copied the careers back into the file as it ran.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/players/Player.h"
#include "tests/TempDir.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

constexpr int kKills = 300;
constexpr int kMaxDelayMicros = 15000;
// Every so many kills the writer runs this long first: a long session in
// which thousands of careers pass through the log.
constexpr int kLongRunEvery = 25;
constexpr int kLongRunMillis = 200;

// The highest the log may reach: the pages that ask for a checkpoint, one
// career's commit on top, each page with its frame header, and the log's header.
constexpr std::uintmax_t kLogBound = (SqliteStore::kCheckpointFrames + 32) * (4096 + 24) + 32;

// The career the child writes for generation g; see tests/tools/store_crash_child.cpp.
void expectWholeCareer(const Store& s, std::int32_t g) {
  const int spread = g % 7;
  EXPECT_EQ(s.readInt("fssl"), g);
  EXPECT_EQ(s.readReal("zhiji"), g + 0.5);
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(s.readReal(cat("zdjf", k)), static_cast<double>(g)) << "zdjf" << k;
  EXPECT_EQ(s.readText("zdmc"), cat("Gen ", g, " ", std::string(spread * 300, 'x')));
  EXPECT_EQ(s.readTexts("xxArr"), std::vector<std::string>(spread + 1, cat("message ", g)));
  const auto pool = s.readInts("zdArr");
  ASSERT_TRUE(pool);
  ASSERT_EQ(pool->size(), 249u);
  for (int i = 0; i < 249; ++i) ASSERT_EQ((*pool)[i], g + i) << "pool entry " << i;
  const auto records = s.readRecords("heroarr");
  ASSERT_TRUE(records);
  const auto squad = playersFromJson(*records);
  ASSERT_TRUE(squad);
  ASSERT_EQ(squad->size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ((*squad)[k].fssl, g);
    EXPECT_EQ((*squad)[k].namea, cat("p", k, "-", g));
    EXPECT_EQ((*squad)[k].scyx.size(), static_cast<std::size_t>(spread + 1));
  }
  EXPECT_EQ(s.keys().size(), 17u);
}

using testing::Child;
using testing::readByte;
using testing::reap;
using testing::startChild;

TEST(StoreCrash, KilledWriterAlwaysLeavesOneWholeCareer) {
  const std::string program = FIVESTACK_TOOLS_DIR "/store_crash_child";
  ASSERT_TRUE(sfs::exists(program)) << program;
  const testing::TempDir folder("fivestack-crash");
  const sfs::path dir = folder.path;
  ASSERT_FALSE(dir.empty());

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(cat("seed ", seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);

  std::int32_t lastGeneration = 0;
  int careersSeen = 0;
  std::uintmax_t largestLog = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(cat("kill ", kill));
    const Child child = startChild(program, dir);
    const pid_t pid = child.pid;
    ASSERT_GT(pid, 0) << "the writer did not start";
    // Most kills land while careers are being written, timed from the moment
    // the store is open, so a slow machine still kills mid-flush; every eighth
    // lands while the store is being opened.
    if (kill % 8 != 0) readByte(child.signals);
    if (kill % kLongRunEvery == kLongRunEvery - 1)
      std::this_thread::sleep_for(std::chrono::milliseconds(kLongRunMillis));
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(pid, SIGKILL);
    ::close(child.signals);
    const int status = reap(pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself, exit code "
        << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    std::error_code ec;
    const auto log = sfs::file_size(dir / "zanbrel.db-wal", ec);
    if (!ec) {
      EXPECT_LE(log, kLogBound) << "the killed game left a long log";
      largestLog = std::max(largestLog, log);
    }

    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    const auto g = s.readInt("dqz");
    if (!g) {
      // Killed before its first flush ever: nothing may be there at all.
      ASSERT_EQ(lastGeneration, 0) << "a committed career disappeared";
      ASSERT_TRUE(s.keys().empty());
      continue;
    }
    ASSERT_GE(*g, lastGeneration) << "an older career came back";
    if (*g > lastGeneration) ++careersSeen;
    lastGeneration = *g;
    expectWholeCareer(s, *g);
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
  // The kills must have landed while careers were being written, not only at start.
  EXPECT_GT(careersSeen, kKills / 4);
  RecordProperty("generations", lastGeneration);
  RecordProperty("largest_log_bytes", cat(largestLog));
  // The long runs wrote far more careers than one log's worth of pages.
  EXPECT_GT(lastGeneration, 4 * SqliteStore::kCheckpointFrames);
}

}  // namespace
}  // namespace fs
