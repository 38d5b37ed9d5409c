// A transfer-market exchange, and a card grade upgrade, can be stopped at any
// moment.
//
// For the exchange a child plays exchanges by taps on the real store
// (tests/tools/market_crash_child.cpp) and is killed at random moments, many
// of them between "Yew" and the purchase. After every kill the stored career
// must be whole: five players with five grades, every database player in the
// squad or in exactly one place of the league pool, and the money plus the
// squad's values unchanged, so no kill ever creates or loses money or a player.
//
// For the upgrade a child plays upgrades by taps (tests/tools/upgrade_crash_child.cpp)
// and stops dead before one chosen change of the store, each change in turn:
// every card stored is either untouched with its price unpaid, or stepped up
// with its price paid.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"
#include "rules/career/Career.h"
#include "rules/career/Money.h"
#include "rules/players/PlayerDatabase.h"
#include "rules/squad/GradeUpgrade.h"
#include "rules/squad/Market.h"
#include "tests/TempDir.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

constexpr int kKills = 120;
constexpr int kMaxDelayMicros = 60000;

using testing::Child;
using testing::readByte;
using testing::reap;
using testing::startChild;

// Funds plus the squad's transfer values, and wages plus the squad's wages,
// in tenths: what an exchange of database players at their database values
// keeps as it is.
std::pair<std::int64_t, std::int64_t> worth(const Career& c) {
  std::int64_t funds = money::tenths(c.zhiji), wages = money::tenths(c.gongzi);
  for (const Player& p : c.heroArr) {
    funds += money::tenths(p.zhf);
    wages += money::tenths(p.yux);
  }
  return {funds, wages};
}

// The stored career is one a whole number of exchanges leaves behind.
void expectWholeCareer(const Career& c, std::pair<std::int64_t, std::int64_t> start) {
  ASSERT_EQ(c.heroArr.size(), 5u) << "a squad of " << c.heroArr.size();
  EXPECT_EQ(c.herodjArr, std::vector<std::string>(5, "Copper"));
  ASSERT_EQ(c.zdArr.size(), static_cast<std::size_t>(kPoolSize));
  std::map<std::int32_t, int> seen;
  for (int s = 0; s < 120; ++s) ++seen[c.zdArr[static_cast<std::size_t>(s)]];
  for (int s = 120; s < kPoolSize; ++s) EXPECT_EQ(c.zdArr[static_cast<std::size_t>(s)], s + 1);
  for (const Player& p : c.heroArr) {
    ++seen[p.IDa];
    // A bought player is his database record under the user's team.
    Player row;
    FUZHI(row, p.IDa);
    row.zd = "Crash Owls";
    EXPECT_EQ(p, row) << p.namea;
  }
  for (std::int32_t id = 1; id <= 120; ++id) EXPECT_EQ(seen[id], 1) << "player " << id;
  for (std::int32_t id = 151; id <= 155; ++id) EXPECT_EQ(seen[id], 1) << "legend " << id;
  EXPECT_EQ(seen.size(), 125u);
  EXPECT_EQ(worth(c), start) << "money came from nothing or went nowhere";
}

TEST(MarketCrash, AKilledExchangeNeverCreatesOrLosesMoneyOrAPlayer) {
  const std::string program = FIVESTACK_TOOLS_DIR "/market_crash_child";
  ASSERT_TRUE(sfs::exists(program)) << program;
  const testing::TempDir folder("fivestack-market-crash");
  const sfs::path dir = folder.path;
  ASSERT_FALSE(dir.empty());

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE(cat("seed ", seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
  std::uniform_int_distribution<int> shortDelay(0, 1500);
  std::uniform_int_distribution<int> sales(1, 3);

  std::optional<std::pair<std::int64_t, std::int64_t>> start;
  int whileSold = 0;  // kills that landed between a sale and the end of its purchase
  int purchases = 0;  // purchases the children completed
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(cat("kill ", kill));
    const Child child = startChild(program, dir);
    ASSERT_GT(child.pid, 0) << "the player did not start";
    char last = 'r';
    auto await = [&](char wanted) {
      while (auto b = readByte(child.signals)) {
        last = *b;
        if (*b == 'b') ++purchases;
        if (*b == wanted) return true;
      }
      return false;
    };
    // Two kills in three are timed from a sale, so they land while the squad
    // is one short or while the purchase is being stored; the others land at
    // any moment from the store's opening on.
    if (kill % 3 == 0) {
      await('o');
      std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    } else {
      for (int n = sales(rng); n > 0; --n) await('s');
      std::this_thread::sleep_for(std::chrono::microseconds(shortDelay(rng)));
    }
    ::kill(child.pid, SIGKILL);
    while (auto b = readByte(child.signals)) {
      last = *b;
      if (*b == 'b') ++purchases;
    }
    ::close(child.signals);
    const int status = reap(child.pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the player stopped by itself, exit code "
        << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    if (last == 's') ++whileSold;

    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    if (!s.has("heroarr")) {
      // Killed before the first career was ever written.
      ASSERT_FALSE(start) << "a stored career disappeared";
      continue;
    }
    Career c(s);
    kaishi(c);
    if (!start) start = worth(c);
    expectWholeCareer(c, *start);
    if (HasFatalFailure() || HasNonfatalFailure()) break;
  }
  // The kills must have landed in the middle of exchanges, and exchanges
  // must have been completed and stored in between.
  EXPECT_GT(whileSold, kKills / 4);
  EXPECT_GT(purchases, kKills / 2);
  RecordProperty("kills_while_sold", whileSold);
  RecordProperty("purchases", purchases);
}

// The squad the upgrade child starts from (tests/tools/upgrade_crash_child.cpp).
std::vector<Player> upgradeStartSquad() {
  std::vector<Player> squad;
  for (std::int32_t id : {3, 8, 13, 18, 23}) {
    Player p;
    FUZHI(p, id);
    p.zd = "Crash Owls";
    squad.push_back(p);
  }
  return squad;
}

TEST(MarketCrash, AnUpgradeStoppedAtAnyWriteOrFlushHasPaidAndDrawnOrNeither) {
  const std::string program = FIVESTACK_TOOLS_DIR "/upgrade_crash_child";
  ASSERT_TRUE(sfs::exists(program)) << program;
  const std::vector<Player> start = upgradeStartSquad();
  constexpr double kFunds = 100;
  constexpr long kMostStops = 400;

  // The game is stopped just before its first change of the store, then its
  // second, and so on, until it plays every upgrade to the end unstopped.
  long stop = 1;
  int upgradedAtAStop = 0;  // stops that found some upgrades already stored
  for (;; ++stop) {
    SCOPED_TRACE(cat("stopped before store change ", stop));
    ASSERT_LT(stop, kMostStops) << "the upgrades never ended";
    const testing::TempDir folder("fivestack-upgrade-crash");
    const sfs::path dir = folder.path;
    ASSERT_FALSE(dir.empty());
    const Child child = startChild(program, dir, {std::to_string(stop)});
    ASSERT_GT(child.pid, 0) << "the player did not start";
    while (readByte(child.signals)) {
    }
    ::close(child.signals);
    const int status = reap(child.pid);
    const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
        << "the player failed, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    Career c(s);
    kaishi(c);
    ASSERT_EQ(c.heroArr.size(), 5u);
    ASSERT_EQ(c.herodjArr.size(), 5u);
    // Every card is either untouched and unpaid, or stepped up and paid for.
    double spent = 0;
    int upgraded = 0;
    for (std::size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(start[k].namea);
      if (c.herodjArr[k] == "Silver") {
        EXPECT_EQ(c.heroArr[k], grade::stepped(start[k], 1));
        spent = money::plus(spent, start[k].zhf);
        ++upgraded;
      } else {
        EXPECT_EQ(c.herodjArr[k], "Copper");
        EXPECT_EQ(c.heroArr[k], start[k]);
      }
    }
    EXPECT_DOUBLE_EQ(c.zhiji, money::minus(kFunds, spent))
        << "funds paid for an attempt that left no outcome, or an outcome nobody paid for";
    s.close();
    if (HasFatalFailure() || HasNonfatalFailure()) break;
    if (upgraded > 0 && !finished) ++upgradedAtAStop;
    if (finished) {
      EXPECT_EQ(upgraded, 5) << "an unstopped game upgrades every card";
      break;
    }
  }
  if (HasFailure()) return;
  // Every upgrade changes the store, and stops fell after some were stored.
  EXPECT_GT(stop, 5);
  EXPECT_GT(upgradedAtAStop, 0);
  RecordProperty("stops", static_cast<int>(stop - 1));
}

}  // namespace
}  // namespace fs
