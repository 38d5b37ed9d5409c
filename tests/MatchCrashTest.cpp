// A match week killed at every change of the store: the child
// (tests/tools/match_crash_child.cpp) plays week 18 by taps, from the hub to
// the qualifier close's notice, and is killed just before its first store
// change, then its second, and so on until it plays the week unstopped. After
// every kill the game is started again on the store and shown whatever is
// left: the week is then either not played at all, or played exactly as the
// unstopped week, with its points, fans, close, prize and season history,
// its report and its players' numbers. Whatever a kill leaves, the report
// and the week it was played in are in the store together or not at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "MatchWeekPlay.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;
using nlohmann::json;
using testing::Child;
using testing::readByte;
using testing::reap;
using testing::startChild;

// The fields a match week changes.
json weekOf(const json& store) {
  json out = json::object();
  for (const char* key :
       {"dqz", "dsint", "sj", "zhiji", "gongzi", "fssl", "lxcc", "lxbc", "scshu", "lxcczg",
        "lxbczg", "seasonhistory", "runningmatch", "aftermatch", "matchreports", "seasonstats"}) {
    out[key] = store.contains(key) ? store[key] : json();
  }
  for (int k = 1; k <= 16; ++k) {
    const std::string key = cat("zdjf", k);
    out[key] = store.contains(key) ? store[key] : json();
  }
  return out;
}

// Runs the child to the stop; answers whether it played to the end.
bool runChild(const std::string& program, const sfs::path& dir, long stop) {
  const Child child = startChild(program, dir, {std::to_string(stop)});
  EXPECT_GT(child.pid, 0) << "the player did not start";
  while (readByte(child.signals)) {
  }
  ::close(child.signals);
  const int status = reap(child.pid);
  const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
      << "the player failed, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  return finished;
}

TEST(MatchCrash, AWeekKilledAtAnyStoreChangeIsPlayedOnceOrNotAtAll) {
  const std::string program = FIVESTACK_TOOLS_DIR "/match_crash_child";
  ASSERT_TRUE(sfs::exists(program)) << program;
  constexpr long kMostStops = 400;

  // The week unstopped, and the week before it is played.
  const testing::TempDir wholeDir("fivestack-match-crash");
  const sfs::path whole = wholeDir.path;
  ASSERT_TRUE(runChild(program, whole, 0));
  json played, before;
  {
    testing::Play again(whole.string());
    again.settle();
    played = weekOf(again.store());
  }
  ASSERT_EQ(played["dqz"], 19);
  ASSERT_EQ(played["sj"], 1);
  ASSERT_EQ(played["matchreports"].size(), 1u);
  ASSERT_EQ(played["seasonstats"].size(), 5u);

  int notPlayed = 0, finishedAfterAStop = 0;
  long stop = 1;
  for (;; ++stop) {
    SCOPED_TRACE(cat("killed before store change ", stop));
    ASSERT_LT(stop, kMostStops) << "the week never ended";
    const testing::TempDir folder("fivestack-match-crash");
    const sfs::path dir = folder.path;
    const bool finished = runChild(program, dir, stop);
    json after;
    bool running = false;
    {
      // What the kill left, before a game opens it.
      SqliteStore left;
      ASSERT_EQ(left.open(dir.string()), OpenResult::Opened);
      running = left.has("runningmatch");
      // The report lands with the week's advance, in the same flush.
      const auto week = left.readJson("dqz");
      const auto reports = left.readJson("matchreports");
      const bool advanced = week && *week == 19;
      EXPECT_EQ(reports.has_value(), advanced);
      EXPECT_EQ(left.readJson("seasonstats").has_value(), advanced);
      if (reports && advanced) {
        EXPECT_EQ(reports->size(), 1u);
        EXPECT_EQ((*reports)[0]["week"], 18);
      }
      left.close();
    }
    {
      testing::Play again(dir.string());
      again.settle();
      after = weekOf(again.store());
    }
    if (after["dqz"] == 18) {
      // Killed before the match started: nothing of the week is stored.
      if (before.is_null()) before = after;
      EXPECT_EQ(after, before);
      ++notPlayed;
    } else {
      EXPECT_EQ(after, played);
      if (running) ++finishedAfterAStop;
    }
    if (HasFailure() || finished) break;
  }
  if (HasFailure()) return;
  // Kills fell before the match, during it and after its end.
  EXPECT_GT(notPlayed, 0);
  EXPECT_GT(finishedAfterAStop, 0);
  EXPECT_GT(stop - notPlayed, 1);
  RecordProperty("stops", static_cast<int>(stop - 1));
}

}  // namespace
}  // namespace fs
