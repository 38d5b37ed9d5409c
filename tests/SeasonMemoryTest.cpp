// The manager's memory of a season played on the real screens by taps: the
// standings' played, won and lost, the season review at the turnover and
// after a relaunch, the Ranking List's leaders and seasons, the record
// panel's season page, and a store from before any of it.
#include <string>

#include "GameFixture.h"
#include "platform/Cat.h"

namespace fs {
namespace {

using nlohmann::json;

json numbers(const std::string& name, int id, int played, int kills, int deaths, int assists,
             int best) {
  return {{"name", name},     {"id", id},           {"played", played}, {"kills", kills},
          {"deaths", deaths}, {"assists", assists}, {"best", best}};
}

// The season's numbers of three of the sample squad, and a sold player.
json seasonStats() {
  return json{numbers("Player1", 1, 30, 75, 40, 33, 6), numbers("Player2", 2, 30, 41, 35, 90, 4),
              numbers("Player3", 3, 28, 20, 50, 45, 9), numbers("Gone", 77, 2, 1, 4, 0, 0)};
}

class SeasonMemory : public testing::GameTest {
 protected:
  std::string text(const std::string& path) { return node(path)["text"].get<std::string>(); }
  bool shown(const std::string& path) { return exists(path) && node(path)["visible"].get<bool>(); }
  static constexpr const char* kReview = "index/GAME/SRV";
  std::string review(const std::string& rest) { return std::string(kReview) + "/box/" + rest; }

  // Week 52 with a season behind it, trained by taps: the lost card turns the season.
  void turnTheSeason() {
    openHub(
        {{"dqz", 52},
         {"sj", 3},
         {"xlcs", 1},
         {"season", 2},
         {"seasonstats", seasonStats()},
         {"seasonrecord", json{{{"won", 25}, {"lost", 9}, {"run", 0}, {"best", 8}, {"from", 1}}}},
         {"seasonhistory", json{{{"season", 2},
                                 {"week", 47},
                                 {"qualifier", 1},
                                 {"group", 4},
                                 {"round", 47},
                                 {"won", 0},
                                 {"prize", 112}}}}});
    run("wait 600");
    training().loseCard();
    run("tick 2");
  }
};

TEST_F(SeasonMemory, TheTurnoverShowsTheSeasonsReviewOnceAndKeepsItForTheSeasonsPage) {
  turnTheSeason();
  ASSERT_FALSE(exists("index/GAME/XLZR"));
  ASSERT_TRUE(shown(kReview)) << "the review follows the last training of the season";
  EXPECT_EQ(text(review("title")), "Season 2 review");
  EXPECT_EQ(text(review("cup")), "Place 1 of 10");
  EXPECT_EQ(text(review("group")), "Place 4 of 16");
  EXPECT_EQ(text(review("playoffs")), "Out in the fourth round");
  EXPECT_EQ(text(review("prizes")), "1120000");
  EXPECT_EQ(text(review("record")), "Won 25, lost 9");
  EXPECT_EQ(text(review("recordNote")), "Best run: 8 won in a row");
  EXPECT_EQ(text(review("killsName")), "Player1");
  EXPECT_EQ(text(review("killsLine")), "Kills: 75 · Matches: 30");
  EXPECT_EQ(text(review("assistsName")), "Player2");
  EXPECT_EQ(text(review("bestName")), "Player3");

  // The store holds the review with the turnover, and the next season's zeros.
  json s = store();
  ASSERT_EQ(s["seasonreviews"].size(), 1u);
  EXPECT_EQ(s["seasonreviews"][0]["seen"], false);
  EXPECT_EQ(s["seasonreviews"][0]["players"].size(), 4u);
  EXPECT_FALSE(s.contains("seasonstats"));
  EXPECT_EQ(s["seasonrecord"][0]["won"], 0);
  EXPECT_EQ(s["dqz"], 1);

  // A relaunch before it was closed shows it again at the hub's start.
  run("restart");
  run("tap index/dq");
  run("wait 200");
  run("tick 2");
  ASSERT_TRUE(shown(kReview));
  run("tap " + review("clo"));
  run("tick");
  EXPECT_FALSE(exists(kReview));
  EXPECT_EQ(store()["seasonreviews"][0]["seen"], true);
  run("restart");
  run("tap index/dq");
  run("wait 700");
  EXPECT_FALSE(exists(kReview)) << "a review seen is not shown again";

  // The seasons page opens it again: this season first, then season 2.
  run("tap index/GAME/phb");
  run("tap index/GAME/DUC/box/seasons");
  EXPECT_EQ(text("index/GAME/DUC/box/history/season2"), "Season 2");
  run("tap index/GAME/DUC/box/history/row2");
  ASSERT_TRUE(exists("index/GAME/DUC/SRV"));
  EXPECT_EQ(text("index/GAME/DUC/SRV/box/killsName"), "Player1");
  run("tap index/GAME/DUC/SRV/box/clo");
  run("tick");
  run("tap index/GAME/DUC/box/history/row1");
  EXPECT_EQ(text("index/GAME/DUC/SRV/box/title"), "Season 3 so far");
  EXPECT_EQ(text("index/GAME/DUC/SRV/box/record"), "Won 0, lost 0");
}

TEST_F(SeasonMemory, AStoreFromBeforeShowsThePointsRecordAndCountsTheNextWeek) {
  // Week 10 of a store that holds none of the memory keys: four qualifier weeks played.
  json keys{{"dqz", 10}, {"zrArr", json{"Player1", "Player2", "Player3", "Player4", "Player5"}}};
  const int points[10] = {4, 3, 3, 2, 2, 1, 1, 0, 0, 4};
  for (int k = 0; k < 10; ++k) keys[cat("zdjf", k + 1)] = points[k];
  openHub(keys);
  run("tick 2");
  const std::string board = "index/GAME/jfb1/";
  // The user's row: "My team", 4 points, ahead on the tie.
  EXPECT_EQ(text(board + "paim1"), "My team");
  EXPECT_EQ(text(board + "played1"), "4");
  EXPECT_EQ(text(board + "won1"), "4");
  EXPECT_EQ(text(board + "lost1"), "0");
  EXPECT_EQ(text(board + "lost10"), "4");

  run("wait 600");
  run("press Match");
  const bool won = playMatchToTheEnd();
  run("wait 3000");
  run("press Continue");
  if (drive->game().ads.interstitialShown()) run("tap ads/interstitial/close");
  run("tick 2");

  // The week is counted on from the record the points told.
  const json s = store();
  ASSERT_TRUE(s.contains("leaguerecord"));
  ASSERT_EQ(s["leaguerecord"].size(), 10u);
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(s["leaguerecord"][k]["played"], 5);
    EXPECT_EQ(s["leaguerecord"][k]["won"], s[cat("zdjf", k + 1)]);
  }
  EXPECT_EQ(s["leaguerecord"][9]["won"], won ? 5 : 4);
  EXPECT_EQ(s["seasonrecord"][0]["from"], 10);
  EXPECT_EQ(s["seasonrecord"][0]["won"], won ? 1 : 0);
  EXPECT_EQ(s["dqz"], 11);
  EXPECT_EQ(text(board + "played1"), "5");

  // The Ranking List shows the same.
  if (exists("index/GAME/BLDZA")) run("tap index/GAME/BLDZA");
  run("tap index/GAME/phb");
  EXPECT_EQ(text("index/GAME/DUC/box/standings/played1"), "5");
  EXPECT_EQ(text("index/GAME/DUC/box/standings/team1"), text(board + "paim1"));
  EXPECT_EQ(text("index/GAME/DUC/box/standings/won1"), text(board + "won1"));
}

TEST_F(SeasonMemory, TheGroupBoardShowsWonLostAndTheLeadersPageTheSeasonsNumbers) {
  json keys{{"dqz", 25}, {"sj", 1}, {"seasonstats", seasonStats()}};
  json record = json::array();
  for (int k = 0; k < 16; ++k) {
    keys[cat("zdjf", k + 1)] = k % 4;
    record.push_back({{"played", 3}, {"won", k % 4}, {"lost", 3 - k % 4}});
  }
  keys["leaguerecord"] = record;
  openHub(keys);
  run("tick 2");
  // Place 1 is the last row with 3 points: "My team".
  EXPECT_EQ(text("index/GAME/jfb2/paim1"), "My team");
  EXPECT_EQ(text("index/GAME/jfb2/record1"), "3-0");
  EXPECT_EQ(text("index/GAME/jfb2/record16"), "0-3");

  run("tap index/GAME/phb");
  run("tap index/GAME/DUC/box/leadersTab");
  const std::string page = "index/GAME/DUC/box/leaders/";
  EXPECT_TRUE(shown(page + "head"));
  EXPECT_EQ(text(page + "killsName"), "Player1");
  EXPECT_EQ(text(page + "assistsLine"), "Assists: 90 · Matches: 30");
  EXPECT_EQ(text(page + "bestName"), "Player3");
  // The most matches first; the sold player last.
  EXPECT_EQ(text(page + "name3"), "Player3");
  EXPECT_EQ(text(page + "name4"), "Gone");
  EXPECT_FALSE(shown(page + "name5"));
  EXPECT_FALSE(shown(page + "empty"));
}

TEST_F(SeasonMemory, TheRecordPanelTurnsToThePlayersSeasonAndBack) {
  openHub({{"seasonstats", seasonStats()}, {"season", 3}});
  run("wait 600");
  const std::string panel = "index/GAME/MYZR/XUANS/";
  run("tap index/GAME/MYZR/A1");
  ASSERT_TRUE(shown(panel + "a1"));
  EXPECT_FALSE(shown(panel + "seasonpage"));
  run("tap " + panel + "seasonTab");
  EXPECT_TRUE(shown(panel + "seasonpage"));
  EXPECT_FALSE(shown(panel + "a1"));
  EXPECT_EQ(text(panel + "seasonpage/head"), "Season 3");
  EXPECT_EQ(text(panel + "seasonpage/tilekills/value"), "75");
  EXPECT_EQ(text(panel + "seasonpage/tilebest/value"), "6");
  EXPECT_FALSE(shown(panel + "seasonpage/none"));
  EXPECT_EQ(node(panel + "seasonTab")["label"], "Attributes");

  // Another player without numbers, and the panel opens on the attributes again.
  run("tap " + panel + "close");
  run("tap index/GAME/MYZR/A5");
  EXPECT_TRUE(shown(panel + "a1"));
  run("tap " + panel + "seasonTab");
  EXPECT_EQ(text(panel + "seasonpage/tilematches/value"), "0");
  EXPECT_TRUE(shown(panel + "seasonpage/none"));
  run("tap " + panel + "seasonTab");
  EXPECT_TRUE(shown(panel + "a1"));
}

}  // namespace
}  // namespace fs
