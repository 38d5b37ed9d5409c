// The tactical layout played by taps from the hub: the introduction, the five
// placements with their prompt and card texts, the store key after each step,
// the finished and saved views, Reset, and a layout naming a player who left.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "screens/career/Game.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

using nlohmann::json;

const std::string kScreen = "index/GAME/BZMV";
const std::vector<std::string> kGrades = {"Copper", "Silver", "Gold", "Titanium", "Diamonds"};

// A squad in which every value tells its player and field apart: player i has
// rating 10*i + N on position N, technique 50+i, and the five role values
// Anticipation 60+i, Farm 70+i, Aggression 80+i, GANK 90+i, Teamwork 40+i.
json layoutSquad() {
  json squad = json::array();
  for (int i = 1; i <= 5; ++i) {
    json p = samplePlayerJson(i, 55);
    for (int n = 1; n <= 5; ++n) p[fs::cat("wz", n)] = 10 * i + n;
    p["js"] = 50 + i;
    p["yp"] = 60 + i;
    p["dxnl"] = 70 + i;
    p["ym"] = 80 + i;
    p["gank"] = 90 + i;
    p["tdhz"] = 40 + i;
    squad.push_back(p);
  }
  return squad;
}

std::string name(int slot) { return fs::cat("Player", slot); }

// The three value lines of position view n for squad slot i. The saved view
// shows the record form, whose fifth view writes "Technique:  " its own way.
std::array<std::string, 3> positionLines(int n, int i, bool recordForm = false) {
  static const std::array<std::string, 5> roles = {
      "Anticipation:   ", "Farm:   ", "Aggression:   ", "GANK:   ", "Teamwork:   "};
  static const std::array<int, 5> roleBase = {60, 70, 80, 90, 40};
  const std::string technique = recordForm && n == 5 ? "Technique:  " : "technique:   ";
  return {fs::cat("Position ", n, ":   ", 10 * i + n), fs::cat(technique, 50 + i),
          fs::cat(roles[n - 1], roleBase[n - 1] + i)};
}

class Layout : public GameTest {
 protected:
  void openLayout(const json& keys = json::object(), const json& squad = layoutSquad()) {
    json all = keys;
    all["heroarr"] = squad;
    all["herodjArr"] = kGrades;
    openHub(all);
    run("wait 600");  // the squad panel has come up
    run("press Tactical layout");
    ASSERT_TRUE(exists(kScreen)) << "the layout did not open";
  }
  std::string card(int k) { return fs::cat(kScreen, "/A", k); }
  std::string cardText(int k, const char* line) { return node(card(k) + "/" + line)["text"]; }
  void expectPositionView(int k, int n, int slot, bool recordForm = false) {
    const auto lines = positionLines(n, slot, recordForm);
    EXPECT_EQ(cardText(k, "xmtext"), "Name:  " + name(slot)) << "card " << k;
    EXPECT_EQ(cardText(k, "zhtext"), lines[0]) << "card " << k;
    EXPECT_EQ(cardText(k, "gztext"), lines[1]) << "card " << k;
    EXPECT_EQ(cardText(k, "nltext"), lines[2]) << "card " << k;
  }
  json storedLayout() {
    json s = store();
    return s.contains("zrArr") ? s["zrArr"] : json();
  }
  bool shown(const std::string& path) { return node(path)["visible"].get<bool>(); }
  // Opens the record panel of a card and places that player.
  void place(int k) {
    run("wait 500");  // a tapped card takes no taps for half a second
    EXPECT_EQ(run("tap " + card(k))["target"], card(k));
    ASSERT_TRUE(shown(kScreen + "/XUANS"));
    EXPECT_EQ(run("press Ok")["target"], kScreen + "/XUANS/ok");
  }
  // Card k of the saved view shows squad slot `slot` in position view k.
  void expectSavedCard(int k, int slot) { expectPositionView(k, k, slot, true); }
  // Nothing on the screen leads away from it.
  void expectNoWayOut() {
    EXPECT_FALSE(shown(kScreen + "/close"));
    EXPECT_FALSE(shown(kScreen + "/reset"));
    EXPECT_FALSE(send("press Close")["ok"]);
    EXPECT_FALSE(send("press Reset")["ok"]);
  }
};

TEST_F(Layout, FreshLayoutPlacesFivePlayersOneByOneAndStoresEachStep) {
  openLayout();
  EXPECT_FALSE(store().contains("zrArr"));

  // Introduction: the notice with one button, the cards in slot order on position 1.
  EXPECT_TRUE(shown(kScreen + "/ggb"));
  EXPECT_EQ(node(kScreen + "/ggb/box/wz")["text"],
            "In order to choose the 1-5 players, giving them a suitable location");
  EXPECT_FALSE(shown(kScreen + "/ggb/box/a1"));
  EXPECT_FALSE(shown(kScreen + "/WZKP"));
  for (int k = 1; k <= 5; ++k) {
    expectPositionView(k, 1, k);
    EXPECT_EQ(node(card(k) + "/nml")["frame"], k) << "the grade of slot " << k;
  }
  EXPECT_EQ(run("tap " + card(1))["target"], kScreen + "/ggb");
  expectNoWayOut();
  run("press Ok");
  EXPECT_TRUE(shown(kScreen + "/WZKP"));
  EXPECT_EQ(node(kScreen + "/WZKP/wz")["text"], "Position\n1\n");

  // The record panel opens and closes without changing anything.
  run("tap " + card(4));
  EXPECT_TRUE(shown(kScreen + "/XUANS"));
  EXPECT_EQ(node(kScreen + "/XUANS/d1")["text"], name(4));
  EXPECT_EQ(run("tap " + card(1))["target"], kScreen + "/XUANS");  // the panel covers the cards
  run("press Close");
  EXPECT_FALSE(shown(kScreen + "/XUANS"));
  EXPECT_FALSE(store().contains("zrArr"));
  EXPECT_TRUE(career()["zrArr"].empty());
  expectNoWayOut();

  // Placing slots 3, 1, 5, 2, 4 on positions 1 to 5.
  const std::array<int, 5> order = {3, 1, 5, 2, 4};
  const std::array<const char*, 5> ordinals = {"The first:", "The second", "The third",
                                               "The fourth", "The fifth"};
  json expected = json::array();
  for (int n = 1; n <= 5; ++n) {
    const int slot = order[n - 1];
    place(slot);
    expected.push_back(name(slot));
    EXPECT_EQ(storedLayout(), expected) << "after position " << n;
    EXPECT_EQ(career()["zrArr"], expected);
    EXPECT_FALSE(shown(kScreen + "/XUANS"));
    EXPECT_EQ(cardText(slot, "zhtext"), ordinals[n - 1]);
    EXPECT_EQ(cardText(slot, "gztext"), fs::cat("Position ", n, ":", 10 * slot + n));
    EXPECT_EQ(cardText(slot, "nltext"), "");
    if (n == 5) break;
    EXPECT_FALSE(shown(card(slot))) << "a placed card cannot be chosen again";
    EXPECT_EQ(node(kScreen + "/WZKP/wz")["text"], fs::cat("\nPosition\n", n + 1, "\n"));
    for (int k = 1; k <= 5; ++k) {
      if (std::find(expected.begin(), expected.end(), json(name(k))) != expected.end()) continue;
      expectPositionView(k, n + 1, k);
    }
    expectNoWayOut();
  }

  // Finished: every card back in slot order with its position, no prompt, no more panels.
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(shown(card(k)));
  EXPECT_EQ(cardText(1, "zhtext"), "The second");
  EXPECT_EQ(cardText(4, "gztext"), "Position 5:45");
  EXPECT_FALSE(exists(kScreen + "/WZKP") && shown(kScreen + "/WZKP"));
  EXPECT_TRUE(shown(kScreen + "/reset"));
  EXPECT_TRUE(shown(kScreen + "/close"));
  run("wait 600");
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FALSE(node(card(k))["taps"]);
    run("tap " + card(k));
    EXPECT_FALSE(shown(kScreen + "/XUANS"));
  }
  EXPECT_EQ(run("press Close")["target"], kScreen + "/close");
  EXPECT_FALSE(exists(kScreen));
  EXPECT_TRUE(shown("index/GAME"));
  EXPECT_EQ(storedLayout(), expected);
}

TEST_F(Layout, SavedLayoutStandsInPositionOrderWithEachPlayersGrade) {
  openLayout();
  run("press Ok");
  for (int slot = 5; slot >= 1; --slot) place(slot);
  run("press Close");

  run("press Tactical layout");
  EXPECT_FALSE(shown(kScreen + "/ggb"));
  EXPECT_FALSE(exists(kScreen + "/WZKP") && shown(kScreen + "/WZKP"));
  for (int k = 1; k <= 5; ++k) {
    const int slot = 6 - k;
    expectSavedCard(k, slot);
    EXPECT_EQ(node(card(k) + "/nml")["frame"], slot)
        << "card " << k << " wears slot " << slot << "'s grade " << kGrades[slot - 1];
    EXPECT_FALSE(node(card(k))["taps"]);
  }
  EXPECT_TRUE(shown(kScreen + "/reset"));

  // The same view after a relaunch, read back from the store.
  run("restart");
  run("tap index/dq");
  run("wait 800");
  run("press Tactical layout");
  expectSavedCard(1, 5);
  expectSavedCard(5, 1);
  run("press Close");
  EXPECT_FALSE(exists(kScreen));
}

TEST_F(Layout, ResetDeletesTheKeyAndStartsAgainWithTheNotice) {
  openLayout({{"zrArr", json::array({name(2), name(1), name(3), name(4), name(5)})}});
  expectSavedCard(1, 2);
  run("press Reset");
  EXPECT_FALSE(store().contains("zrArr")) << "no layout, so no match, until the next placement";
  EXPECT_TRUE(career()["zrArr"].empty());
  EXPECT_TRUE(shown(kScreen + "/ggb"));
  EXPECT_EQ(node(kScreen + "/ggb/box/wz")["text"],
            "In order to choose the 1-5 players, giving them a suitable location");
  EXPECT_EQ(node(kScreen + "/WZKP/wz")["text"], "Position\n1\n");
  for (int k = 1; k <= 5; ++k) expectPositionView(k, 1, k);
  expectNoWayOut();

  run("press Ok");
  place(5);
  EXPECT_EQ(storedLayout(), json::array({name(5)}));
  for (int slot : {1, 2, 3, 4}) place(slot);
  EXPECT_EQ(storedLayout(), json::array({name(5), name(1), name(2), name(3), name(4)}));

  // Reset straight from the finished layout starts again too.
  run("press Reset");
  EXPECT_FALSE(store().contains("zrArr"));
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(shown(card(k)));
    expectPositionView(k, 1, k);
  }
  run("press Ok");
  EXPECT_EQ(node(kScreen + "/WZKP/wz")["text"], "Position\n1\n");
  place(2);
  EXPECT_EQ(storedLayout(), json::array({name(2)}));
}

TEST_F(Layout, ANamedPlayerWhoLeftLeavesHisCardEmptyUntilReset) {
  struct Case {
    const char* what;
    json layout;
    std::vector<int> slots;  // squad slot shown on cards 1..5, 0 for an empty card
    bool left;               // the hint says a player left, not that places are missing
  };
  const std::vector<Case> cases = {
      {"a sold player",
       json::array({name(1), "Sold Star", name(3), name(4), name(5)}),
       {1, 0, 3, 4, 5},
       true},
      {"a layout stopped after two places",
       json::array({name(4), name(2)}),
       {4, 2, 0, 0, 0},
       false},
      {"an empty list", json::array(), {0, 0, 0, 0, 0}, false},
      {"a sold player in a short layout",
       json::array({"Sold Star", name(2)}),
       {0, 2, 0, 0, 0},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openLayout({{"zrArr", c.layout}});
    EXPECT_FALSE(shown(kScreen + "/ggb"));
    for (int k = 1; k <= 5; ++k) {
      if (c.slots[k - 1] != 0) {
        expectSavedCard(k, c.slots[k - 1]);
      } else {
        EXPECT_EQ(cardText(k, "xmtext"), "");
        EXPECT_EQ(cardText(k, "zhtext"), "");
        EXPECT_FALSE(shown(card(k) + "/nml"));
      }
    }
    const std::string hint = node(kScreen + "/hint")["text"];
    EXPECT_EQ(hint.find("has left the team") != std::string::npos, c.left) << hint;
    EXPECT_EQ(hint.find("does not place all five") != std::string::npos, !c.left) << hint;
    EXPECT_EQ(store()["zrArr"], c.layout) << "the screen repairs nothing by itself";
    run("press Reset");
    EXPECT_FALSE(store().contains("zrArr"));
    for (int k = 1; k <= 5; ++k) expectPositionView(k, 1, k);
    EXPECT_TRUE(shown(card(2) + "/nml"));
  }
}

TEST_F(Layout, EachPlacementIsOnDiskSoALayoutStoppedHalfwayIsKept) {
  openLayout();
  run("press Ok");
  place(4);
  place(2);
  // The game ends in the middle of placing; what was placed is already saved.
  run("restart");
  EXPECT_EQ(storedLayout(), json::array({name(4), name(2)}));
  EXPECT_EQ(career()["zrArr"], json::array({name(4), name(2)}));
  run("tap index/dq");
  run("wait 800");
  run("press Tactical layout");
  EXPECT_FALSE(shown(kScreen + "/ggb"));
  expectSavedCard(1, 4);
  expectSavedCard(2, 2);
  EXPECT_EQ(cardText(3, "xmtext"), "");
  EXPECT_TRUE(shown(kScreen + "/reset"));
}

TEST_F(Layout, AStoredLayoutOfTheWrongTypeCountsAsNone) {
  openLayout();
  drive->game().store->write("zrArr", std::int32_t{3});
  drive->game().store->flush(0);
  run("restart");
  run("tap index/dq");
  run("wait 800");
  run("press Tactical layout");
  EXPECT_TRUE(shown(kScreen + "/ggb"));
  run("press Ok");
  place(1);
  EXPECT_EQ(storedLayout(), json::array({name(1)}));
}

// The layout squad with each player at his best on the position his slot
// mirrors: slot i plays position 6 - i at 99, so the best lineup is slots
// 5, 4, 3, 2, 1 with 495 in all.
json mirroredSquad() {
  json squad = layoutSquad();
  for (int i = 1; i <= 5; ++i) squad[i - 1][fs::cat("wz", 6 - i)] = 99;
  return squad;
}

TEST_F(Layout, TheBestLineupIsShownOnTheCardsAndSavedOnlyByUseLineup) {
  openLayout({}, mirroredSquad());
  EXPECT_FALSE(shown(kScreen + "/best"));  // not over the introduction
  run("press Ok");
  EXPECT_TRUE(shown(kScreen + "/best"));
  EXPECT_GE(node(kScreen + "/best")["bounds"][3].get<double>(), 44);
  place(1);

  // Shown, not saved: the cards in position order, the total in the hint.
  run("press Best lineup");
  for (int k = 1; k <= 5; ++k) {
    EXPECT_TRUE(shown(card(k)));
    EXPECT_EQ(cardText(k, "xmtext"), "Name:  " + name(6 - k));
    EXPECT_EQ(cardText(k, "zhtext"), fs::cat("Position ", k, ":   99"));
  }
  EXPECT_NE(node(kScreen + "/hint")["text"].get<std::string>().find("495"), std::string::npos);
  EXPECT_FALSE(shown(kScreen + "/WZKP"));
  EXPECT_TRUE(shown(kScreen + "/use"));
  EXPECT_TRUE(shown(kScreen + "/back"));
  EXPECT_FALSE(shown(kScreen + "/best"));
  expectNoWayOut();
  run("wait 500");
  run("tap " + card(2));
  EXPECT_FALSE(shown(kScreen + "/XUANS"));  // the cards take no placing now
  EXPECT_EQ(storedLayout(), json::array({name(1)}));

  // Back: the placing goes on where it was, slot 1 already on position 1.
  run("press Back");
  EXPECT_FALSE(shown(card(1)));
  EXPECT_TRUE(shown(kScreen + "/WZKP"));
  EXPECT_EQ(node(kScreen + "/WZKP/wz")["text"], "\nPosition\n2\n");
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(cardText(k, "xmtext"), "Name:  " + name(k));
  EXPECT_EQ(cardText(2, "zhtext"), "Position 2:   22");
  for (int k = 2; k <= 5; ++k) place(k);
  EXPECT_EQ(storedLayout(), json::array({name(1), name(2), name(3), name(4), name(5)}));
  // The finished view in slot order, slot 1 with the texts of his placing.
  EXPECT_EQ(cardText(1, "zhtext"), "The first:");
  EXPECT_EQ(cardText(1, "gztext"), "Position 1:11");

  // From the finished layout, Use lineup saves it whole, as the saved view shows it.
  run("press Best lineup");
  run("press Use lineup");
  EXPECT_EQ(storedLayout(), json::array({name(5), name(4), name(3), name(2), name(1)}));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(cardText(k, "xmtext"), "Name:  " + name(6 - k));
  EXPECT_TRUE(shown(kScreen + "/reset"));
  EXPECT_TRUE(shown(kScreen + "/best"));
  EXPECT_FALSE(shown(kScreen + "/use"));
  run("press Close");
  EXPECT_FALSE(exists(kScreen));
  EXPECT_EQ(career()["zrArr"], json::array({name(5), name(4), name(3), name(2), name(1)}));
}

TEST_F(Layout, TheBestLineupMendsALayoutWithAPlayerWhoLeftAndBackKeepsItAsItWas) {
  const json broken = json::array({name(1), "Sold Star", name(3), name(4), name(5)});
  openLayout({{"zrArr", broken}}, mirroredSquad());
  run("press Best lineup");
  run("press Back");
  EXPECT_EQ(cardText(2, "xmtext"), "");  // the empty card again
  EXPECT_NE(node(kScreen + "/hint")["text"].get<std::string>().find("has left the team"),
            std::string::npos);
  EXPECT_EQ(storedLayout(), broken);
  run("press Best lineup");
  run("press Use lineup");
  EXPECT_EQ(storedLayout(), json::array({name(5), name(4), name(3), name(2), name(1)}));
  EXPECT_EQ(node(kScreen + "/hint")["text"],
            "The match seats each player on the position shown on his card.");
}

}  // namespace
}  // namespace fs::testing
