// The schedule viewer played through the driver: the week grid and its kinds
// by the group rank, the day popup and its texts, the close button.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "SeasonPlan.h"
#include "content/DayTexts.h"
#include "platform/Cat.h"

namespace fs::testing {
namespace {

using nlohmann::json;

constexpr const char* kViewer = "index/GAME/CKSC";

std::string cell(int n) { return fs::cat(kViewer, "/RIQI", n); }

class Schedule : public GameTest {
 protected:
  // Opens the hub on a saved career and the schedule from it.
  void openSchedule(const json& keys = json::object()) {
    openHub(keys);
    run("wait 600");  // the hub's squad panel comes up 0.5 s after the hub
    showSchedule();
  }
  void showSchedule() {
    EXPECT_EQ(run("tap index/GAME/ryan")["target"], "index/GAME/ryan");
    run("tick");
    ASSERT_TRUE(exists(kViewer)) << "the schedule did not open";
  }
  // The weeks whose cells read Match, checked against their picture frames.
  std::set<int> matchCells() {
    std::set<int> weeks;
    for (int n = 1; n <= 52; ++n) {
      const json a1 = node(cell(n) + "/a1");
      const int frame = node(cell(n) + "/xx")["frame"];
      EXPECT_EQ(frame, a1["text"] == "Match" ? 2 : 1) << "cell " << n;
      if (a1["text"] == "Match") weeks.insert(n);
    }
    return weeks;
  }
  json popup() { return node(std::string(kViewer) + "/RIZHI"); }
  std::string popupText(const char* part) {
    return node(std::string(kViewer) + "/RIZHI/" + part)["text"];
  }
  int popupCount() {
    json viewer = json::object();
    std::function<void(const json&)> findViewer = [&](const json& n) {
      if (n["name"] == "CKSC") viewer = n;
      for (const auto& c : n.value("children", json::array())) findViewer(c);
    };
    findViewer(run("tree")["tree"]);
    int count = 0;
    for (const auto& c : viewer.value("children", json::array())) count += c["name"] == "RIZHI";
    return count;
  }
};

TEST_F(Schedule, ShowsWeeks1To52AndHidesTheTwoSpareCells) {
  openSchedule();
  for (int n = 1; n <= 54; ++n) {
    const json c = node(cell(n));
    EXPECT_EQ(c["kind"], "RIQI");
    EXPECT_EQ(c["visible"], n <= 52) << "cell " << n;
    EXPECT_EQ(node(cell(n) + "/a2")["text"], fs::cat("No", n, "weeks"));
  }
  EXPECT_EQ(node(cell(1) + "/a1")["text"], "Training");
  EXPECT_EQ(node(cell(1) + "/xx")["frame"], 1);
  EXPECT_EQ(node(cell(2) + "/a1")["text"], "Match");
  EXPECT_EQ(node(cell(2) + "/xx")["frame"], 2);

  // Nine cells a row, row by row: cell 10 starts the second row under cell 1.
  const json c1 = node(cell(1))["bounds"], c2 = node(cell(2))["bounds"];
  const json c10 = node(cell(10))["bounds"];
  EXPECT_EQ(c10[0], c1[0]);
  EXPECT_GT(c10[1].get<double>(), c1[1].get<double>());
  EXPECT_EQ(c2[1], c1[1]);
  EXPECT_GT(c2[0].get<double>(), c1[0].get<double>());
  for (int n : {1, 52}) {
    const json b = node(cell(n))["bounds"];
    EXPECT_GE(b[2].get<double>(), 44);
    EXPECT_GE(b[3].get<double>(), 44);
    EXPECT_LE(b[0].get<double>() + b[2].get<double>(), 960);
    EXPECT_LE(b[1].get<double>() + b[3].get<double>(), 540);
  }
}

TEST_F(Schedule, CellPartsTakeNoTapsSoATapAnywhereReachesTheCell) {
  openSchedule();
  for (const char* part : {"a1", "a2", "xx"}) {
    EXPECT_FALSE(node(cell(7) + "/" + part)["taps"]) << part;
    EXPECT_EQ(run("tap " + cell(7) + "/" + part)["target"], cell(7)) << part;
  }
  // A hidden spare cell takes no tap.
  EXPECT_NE(run("tap " + cell(53))["target"], cell(53));
}

TEST_F(Schedule, PlayoffCellsFollowTheGroupRank) {
  // Both ranks of every first playoff week 44 to 47, and ranks with no playoff place.
  for (int rank : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, -3}) {
    SCOPED_TRACE("group rank " + std::to_string(rank));
    openSchedule({{"jhspm", rank}});
    EXPECT_EQ(matchCells(), plannedMatchWeeks(rank, 0));
  }
}

TEST_F(Schedule, PlayoffCellsStayMatchAfterTheRunHasEnded) {
  // Rank 5, knocked out in week 46: the hub trains from week 47 on, the
  // schedule still shows the playoff weeks.
  openSchedule({{"jhspm", 5}, {"tijs", 1}, {"dqz", 47}});
  ASSERT_EQ(career()["tijs"], 1);
  for (int n = 45; n <= 50; ++n) EXPECT_EQ(node(cell(n) + "/a1")["text"], "Match") << n;
  EXPECT_EQ(node(cell(44) + "/a1")["text"], "Training");
}

TEST_F(Schedule, KindsAreReadOnceAtOpeningAndANewViewerReadsAgain) {
  openSchedule({{"jhspm", 0}});
  drive->game().app.career.jhspm = 7;  // the group close seeds the playoffs
  run("tick 3");
  EXPECT_EQ(node(cell(44) + "/a1")["text"], "Training");
  run("press 关闭");
  showSchedule();
  EXPECT_EQ(node(cell(44) + "/a1")["text"], "Match");
}

TEST_F(Schedule, ThisWeeksMarkerSitsOnTheCurrentWeekAndTakesNoTaps) {
  openSchedule({{"dqz", 14}});
  const std::string now = std::string(kViewer) + "/now";
  EXPECT_TRUE(node(now)["visible"]);
  EXPECT_EQ(node(now)["bounds"], node(cell(14))["bounds"]);
  EXPECT_FALSE(node(now)["taps"]);
  EXPECT_EQ(run("tap " + now)["target"], cell(14));
  // The marker changes no kinds: week 14 is a match week whatever the week.
  EXPECT_EQ(node(cell(14) + "/a1")["text"], "Match");
}

TEST_F(Schedule, AWeekOutsideTheSeasonShowsNoMarker) {
  // A damaged stored week is taken as it stands and marks no cell.
  openSchedule({{"dqz", 99}});
  ASSERT_EQ(career()["dqz"], 99);
  const std::string now = std::string(kViewer) + "/now";
  EXPECT_FALSE(node(now)["visible"]);
  // Either side of the season, and its first and last weeks for contrast.
  const struct {
    int week;
    bool marked;
  } cases[] = {{0, false}, {-1, false}, {53, false}, {1, true}, {52, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE("week " + std::to_string(k.week));
    run("press 关闭");
    drive->game().app.career.dqz = k.week;
    showSchedule();
    EXPECT_EQ(node(now)["visible"], k.marked);
    if (k.marked) {
      EXPECT_EQ(node(now)["bounds"], node(cell(k.week))["bounds"]);
    }
  }
}

TEST_F(Schedule, DayPopupTextsForQualifierGroupAndTrainingDays) {
  openSchedule({{"jhspm", 5}});
  const json c = career();
  struct Day {
    int week;
    std::string heading;
    std::string opponent;  // empty on a training day
    int frame;
  };
  const std::string training = content::kTrainingDayHeading;
  const std::string qualifier = content::kQualifierDayHeading;
  const std::string group = content::kGroupDayHeading;
  const std::vector<Day> days{
      {2, qualifier, c["lsJBa"][0], 2},
      {3, training, "", 1},
      {14, qualifier, c["lsJBa"][6], 2},
      {18, qualifier, c["lsJBa"][8], 2},
      {22, group, c["lsJBb"][0], 2},
      {29, group, c["lsJBb"][7], 2},
      {36, group, c["lsJBb"][14], 2},
      {1, training, "", 1},
      {20, training, "", 1},
      {37, training, "", 1},
      // Playoff weeks read Match on the grid but keep the training day text.
      {45, training, "", 1},
      {50, training, "", 1},
      {52, training, "", 1},
  };
  for (const Day& d : days) {
    SCOPED_TRACE(fs::cat("cell ", d.week));
    run("tap " + cell(d.week));
    EXPECT_TRUE(popup()["visible"]);
    EXPECT_EQ(popupText("a1"), d.heading);
    EXPECT_EQ(node(std::string(kViewer) + "/RIZHI/xx")["frame"], d.frame);
    const std::string body = popupText("a2");
    if (d.opponent.empty()) {
      EXPECT_EQ(body, "这一天是Training日，提升你的选手水平。");
    } else {
      EXPECT_NE(body.find("team " + d.opponent + "，"), std::string::npos) << body;
      EXPECT_NE(body.find("best-of-one"), std::string::npos) << body;
    }
  }
  EXPECT_EQ(popupText("a1"), "Training日");
  EXPECT_EQ(node(cell(45) + "/a1")["text"], "Match");
  EXPECT_EQ(popupCount(), 1);  // one popup, reused for every day
}

TEST_F(Schedule, DayPopupSlidesInFromTheRightOnTop) {
  openSchedule({{"dqz", 2}});
  run("tap " + cell(2));
  const std::string path = std::string(kViewer) + "/RIZHI";
  EXPECT_GE(node(path)["bounds"][0].get<double>(), 900);
  run("wait 250");
  const double mid = node(path)["bounds"][0];
  run("wait 260");
  const json b = node(path)["bounds"];
  EXPECT_GT(mid, b[0].get<double>());
  EXPECT_LT(mid, 900);
  EXPECT_DOUBLE_EQ(b[0].get<double>() + b[2].get<double>() / 2, 480);  // centred
  // On top of the cells and of this week's marker: a tap in its middle reaches it.
  EXPECT_EQ(run("tap " + path + "/a2")["target"], path);
}

TEST_F(Schedule, ATapRemovesThePopupAndItComesBackForTheNextDay) {
  openSchedule();
  const std::string path = std::string(kViewer) + "/RIZHI";
  EXPECT_FALSE(exists(path));
  run("tap " + cell(2));
  run("wait 500");
  EXPECT_EQ(run("tap " + path)["target"], path);
  EXPECT_FALSE(exists(path));
  // The cell under where the popup was takes taps again.
  run("tap " + cell(23));
  run("wait 500");
  EXPECT_EQ(popupText("a1"), content::kGroupDayHeading);
  // Tapped away in the middle of its slide, it goes as well.
  run("tap " + path);
  run("tap " + cell(3));
  run("wait 100");
  run("tap " + path);
  EXPECT_FALSE(exists(path));
  run("wait 500");
  EXPECT_FALSE(exists(path));
  EXPECT_EQ(popupCount(), 0);
}

TEST_F(Schedule, CloseButtonRemovesTheViewerAndNothingChanged) {
  openSchedule({{"jhspm", 3}, {"dqz", 24}});
  run("tap " + cell(24));
  const json storeBefore = store();
  const json careerBefore = career();
  EXPECT_EQ(node(std::string(kViewer) + "/gb")["label"], "关闭");
  EXPECT_EQ(run("press 关闭")["target"], std::string(kViewer) + "/gb");
  run("tick");
  EXPECT_FALSE(exists(kViewer));
  EXPECT_TRUE(node("index/GAME")["visible"]);
  EXPECT_EQ(store(), storeBefore);
  EXPECT_EQ(career(), careerBefore);
}

}  // namespace
}  // namespace fs::testing
