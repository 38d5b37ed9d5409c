// The squad panel on the hub: money, grade and mood of each squad card, the
// mood labels following the career on every tick, the market's refresh flags,
// and the record panel of a tapped card.
#include <gtest/gtest.h>

#include "platform/Cat.h"
#include "screens/career/Game.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

using nlohmann::json;

const std::string kPanel = "index/GAME/MYZR";
const json kGrades = {"Copper", "Silver", "Gold", "Titanium", "Diamonds"};

class SquadPanel : public GameTest {
 protected:
  void openPanel(json keys = json::object()) {
    keys["herodjArr"] = kGrades;
    openHub(keys);
    EXPECT_FALSE(exists(kPanel)) << "the hub waits half a second";
    run("wait 600");
    ASSERT_TRUE(exists(kPanel)) << "the squad panel did not come up";
  }
  std::string card(int k) { return fs::cat(kPanel, "/A", k); }
  std::string line(int k, const char* name) { return node(card(k) + "/" + name)["text"]; }
  std::string mood(int k) { return node(card(k) + "/GRZST/wz")["text"]; }
  Career& liveCareer() { return drive->game().app.career; }
  ClassFields& liveCls() { return drive->game().app.cls; }
};

TEST_F(SquadPanel, CompactCardsShowMoneyGradeAndMoodInSlotOrder) {
  openPanel({{"dyzt2", "状态：兴奋"}});
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(node(card(k))["frame"], 2);
    EXPECT_EQ(line(k, "xmtext"), fs::cat("Name:  Player", k));
    EXPECT_EQ(line(k, "zhtext"), "Transfer:   3  K");
    EXPECT_EQ(line(k, "gztext"), "Wage:   0.5  K");
    EXPECT_EQ(line(k, "nltext"), fs::cat("Ability:   ", 60 + 5 * k));
    EXPECT_EQ(node(card(k) + "/nml")["frame"], k);
    EXPECT_EQ(mood(k), k == 2 ? "状态：兴奋" : "Status: General");
    // The cards sit in the hub's bottom band, readable above the banner.
    const json b = node(card(k))["bounds"];
    EXPECT_GE(b[1].get<double>(), 392);
    EXPECT_LE(b[1].get<double>() + b[3].get<double>(), 540);
    // The grade badge stands above the name line, so a long name runs clear of it.
    const json badge = node(card(k) + "/nml")["bounds"];
    const json name = node(card(k) + "/xmtext")["bounds"];
    EXPECT_LE(badge[1].get<double>() + badge[3].get<double>(), name[1].get<double>());
  }
  // The label takes no taps: a tap on it reaches its card.
  EXPECT_FALSE(node(card(1) + "/GRZST")["taps"]);
  EXPECT_EQ(run("tap " + card(1) + "/GRZST")["target"], card(1));
}

TEST_F(SquadPanel, MoodLabelsFollowTheCareerOnTheNextTick) {
  openPanel();
  // The press conference that sets moods comes later, so the test writes the
  // career's mood texts itself, as an answer would.
  for (int k = 1; k <= 5; ++k) {
    const std::string word = fs::cat("状态：", k);
    liveCareer().dyzt[k - 1] = word;
    run("tick");
    EXPECT_EQ(mood(k), word);
    if (k < 5) {
      EXPECT_EQ(mood(k + 1), "Status: General") << "only card " << k << " changed";
    }
  }
}

TEST_F(SquadPanel, ARaisedRefreshFlagRefillsTheCardsAndIsLowered) {
  struct Case {
    const char* what;
    bool bl, ndy;
  };
  for (const Case& c :
       {Case{"bl", true, false}, Case{"ndy", false, true}, Case{"both", true, true}}) {
    SCOPED_TRACE(c.what);
    openPanel();
    // What the market leaves behind: slot 1 sold, the rest moved up, a
    // newcomer in slot 5 on "Copper"; and a grade step on the new slot 1.
    Career& live = liveCareer();
    Player newcomer = live.heroArr[0];
    newcomer.IDa = 77;
    newcomer.namea = "Newcomer";
    newcomer.zhf = 21.5;
    live.heroArr.erase(live.heroArr.begin());
    live.heroArr.push_back(newcomer);
    live.herodjArr.erase(live.herodjArr.begin());
    live.herodjArr.push_back("Copper");
    live.herodjArr[0] = "Diamonds";

    run("tick 3");
    EXPECT_EQ(line(1, "xmtext"), "Name:  Player1") << "no flag, no refill";
    EXPECT_EQ(node(card(1) + "/nml")["frame"], 1);

    liveCls().bl = c.bl ? 1 : 0;
    liveCls().ndy = c.ndy ? 1 : 0;
    run("tick");
    const json k = career();
    EXPECT_EQ(k["MYZR.bl"], 0);
    EXPECT_EQ(k["MYZR.ndy"], 0);
    for (int slot = 1; slot <= 4; ++slot) {
      EXPECT_EQ(line(slot, "xmtext"), fs::cat("Name:  Player", slot + 1));
    }
    EXPECT_EQ(node(card(1) + "/nml")["frame"], 5);
    EXPECT_EQ(line(5, "xmtext"), "Name:  Newcomer");
    EXPECT_EQ(line(5, "zhtext"), "Transfer:   21.5  K");
    EXPECT_EQ(node(card(5) + "/nml")["frame"], 1);
  }
}

TEST_F(SquadPanel, TappingACardShowsThatPlayersRecordOfTheMoment) {
  openPanel();
  EXPECT_EQ(run("tap " + card(3))["target"], card(3));
  EXPECT_TRUE(node(kPanel + "/XUANS")["visible"]);
  EXPECT_EQ(node(kPanel + "/XUANS/d1")["text"], "Player3");
  EXPECT_EQ(node(kPanel + "/XUANS/a6")["text"], "75");
  EXPECT_EQ(node(kPanel + "/XUANS/aa6")["frame"], 2);
  // The panel keeps the hub out of reach until it is closed.
  EXPECT_EQ(run("tap index/GAME/bzan")["target"], kPanel + "/XUANS");
  EXPECT_FALSE(exists("index/GAME/BZMV"));
  run("press Close");
  EXPECT_FALSE(node(kPanel + "/XUANS")["visible"]);

  // Training raised his rating on position 1; the card was not refilled, the
  // record panel still shows the squad record as it is now.
  liveCareer().heroArr[2].wz1 = 88;
  run("wait 500");
  run("tap " + card(3));
  EXPECT_EQ(node(kPanel + "/XUANS/a6")["text"], "88");
  EXPECT_EQ(node(kPanel + "/XUANS/aa6")["frame"], 1);
  EXPECT_EQ(line(3, "nltext"), "Ability:   75");
  run("press Close");
  EXPECT_EQ(run("press Tactical layout")["target"], "index/GAME/bzan");
  EXPECT_TRUE(exists("index/GAME/BZMV"));
}

}  // namespace
}  // namespace fs::testing
