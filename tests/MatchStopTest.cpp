// A stop at any moment of a match week, with the real store: from the tap on
// Start through the running match, the result box, its Continue and the
// hub's boards, to the close's notice a second later. Whatever the moment,
// the relaunched career ends the week exactly as a career that never stopped
// (the same result, points, fans, stage, prizes, playoff list and season
// history), with nothing lost, nothing applied twice and no match played
// again for a better result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "MatchWeekPlay.h"
#include "platform/Cat.h"

namespace fs {
namespace {

using nlohmann::json;
using testing::kHub;
using testing::Play;

struct Week {
  const char* what;
  json keys;
};

// Three weeks whose match has the most to lose: the qualifier's last week
// (its close), the group's last week (close, prize and seeding) and a
// playoff round (prize and perhaps the end of the run).
std::vector<Week> weeks() {
  json qualifier{{"dqz", 18}, {"zhiji", 30}};
  for (int k = 1; k <= 10; ++k) qualifier[cat("zdjf", k)] = k == 10 ? 8 : 4;
  json group{{"dqz", 36}, {"sj", 1}, {"zhiji", 30}};
  for (int k = 1; k <= 15; ++k) group[cat("zdjf", k)] = 14 - k / 2;
  group["zdjf16"] = 9;
  json playoff{{"dqz", 47}, {"sj", 2}, {"jhspm", 1}, {"tijs", 0}, {"zhiji", 30}};
  playoff["tidsarr"] = json{"Tycho", "Quill", "Marrow", "Ashen"};
  for (int k = 1; k <= 10; ++k) playoff[cat("pm", k)] = k == 1 ? "My team" : cat("Team", k);
  return {{"week 18", qualifier}, {"week 36", group}, {"week 47", playoff}};
}

// Moments to stop at, in milliseconds after the tap on Start: through the
// running match, and closely around its end, the result box and the close.
std::vector<int> moments(int endMs) {
  std::vector<int> out;
  for (int t = 0; t < endMs; t += endMs / 6) out.push_back(t);
  for (int after : {0, 17, 1000, 1983, 2017, 2500}) out.push_back(endMs + after);
  return out;
}

TEST(MatchStop, AStopAtAnyMomentEndsTheWeekAsIfNothingHadStopped) {
  for (const Week& week : weeks()) {
    SCOPED_TRACE(week.what);
    // The week played without a stop, as the reference.
    Play whole(week.keys);
    whole.startMatch();
    int endMs = 0;
    while (!whole.matchEnded() && endMs < 400000) {
      whole.run("wait 100");
      endMs += 100;
    }
    ASSERT_TRUE(whole.matchEnded());
    const std::string result = whole.settle();
    const json expected = whole.store();
    ASSERT_FALSE(result.empty());
    EXPECT_FALSE(expected.contains("runningmatch"));
    EXPECT_FALSE(expected.contains("aftermatch"));

    for (int at : moments(endMs)) {
      SCOPED_TRACE(cat("stopped ", at, " ms after Start"));
      Play stopped(week.keys);
      stopped.startMatch();
      if (at > 0) stopped.run(cat("wait ", at));
      stopped.relaunch();
      // A match left running is over now: the hub shows no match to replay.
      EXPECT_EQ(stopped.store()["dqz"], expected["dqz"]);
      const std::string shownResult = stopped.settle();
      if (!shownResult.empty()) {
        EXPECT_EQ(shownResult, result);
      }
      EXPECT_EQ(stopped.store(), expected);
      // A second stop changes nothing more.
      stopped.relaunch();
      stopped.settle();
      EXPECT_EQ(stopped.store(), expected);
    }
  }
}

TEST(MatchStop, AStopRightAfterContinueOrDuringTheBoardsKeepsTheWeek) {
  // The moments between the result box's Continue and the close's notice,
  // tick by tick where it matters.
  for (const Week& week : weeks()) {
    SCOPED_TRACE(week.what);
    Play whole(week.keys);
    whole.startMatch();
    whole.run("press Result now");
    const std::string result = whole.settle();
    const json expected = whole.store();

    for (const char* after : {"", "tick", "tick 2", "wait 500", "wait 990", "wait 1010"}) {
      SCOPED_TRACE(cat("stopped after Continue and ", after));
      Play stopped(week.keys);
      stopped.startMatch();
      stopped.run("press Result now");
      stopped.run("wait 2000");
      stopped.run("press Continue");
      if (*after != '\0') stopped.run(after);
      stopped.relaunch();
      stopped.settle();
      EXPECT_EQ(stopped.store(), expected);
    }
  }
}

TEST(MatchStop, ASaleInTheSecondBeforeTheCloseIsStoredOnlyWithItsPurchase) {
  // Week 18 ends, its results board is tapped away at once and a player is
  // sold in the second before the qualifier close's notice. The close, stored
  // with the match, writes nothing more when its notice comes: a stop before
  // the purchase finds the squad whole and the funds without the refund.
  json keys{{"dqz", 18}, {"zhiji", 30}};
  for (int k = 1; k <= 10; ++k) keys[cat("zdjf", k)] = k == 10 ? 8 : 4;
  Play game(keys);
  game.startMatch();
  game.run("press Result now");
  game.run("wait 2000");
  game.run("press Continue");
  game.run("tick");
  if (game.shown("ads/interstitial")) game.run("tap ads/interstitial/close");
  game.run(cat("tap ", kHub, "/BLDZA"));
  const json before = game.store();
  game.run("press Transfer market");
  game.run("wait 250");
  game.run("press new players");
  game.run(cat("tap ", kHub, "/ZHUI/A2"));
  game.run("press Sell out");
  game.run("press Yew");
  game.run("wait 1100");  // the close's notice is up behind the market
  // Only what the hub had still to show has gone from the store.
  json now = game.store();
  EXPECT_FALSE(now.contains("aftermatch"));
  json kept = before;
  kept.erase("aftermatch");
  EXPECT_EQ(now, kept);
  game.relaunch();
  const json after = game.store();
  EXPECT_EQ(after["heroarr"].size(), 5u);
  EXPECT_EQ(after["zhiji"], before["zhiji"]);
  EXPECT_EQ(after["sj"], 1);
}

}  // namespace
}  // namespace fs
