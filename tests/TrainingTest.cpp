// The training screen played by taps from the hub: the draw panel's attempts
// and hints, the success reminder, failure, "Complete" and the card list grid,
// the record panel with its lamps, applying the card, and the end of the week.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/Cat.h"
#include "screens/squad/TrainingScreen.h"

namespace fs {
namespace {

using nlohmann::json;
using testing::evenSquadJson;
using testing::sampleSquadJson;

constexpr const char* kScreen = "index/GAME/XLZR";
constexpr const char* kReminder =
    "The upgrade was successful, and now this card can upgrade a player2Ability.\n\nRemind: to "
    "upgrade the risk, the probability of success has been reduced,";
constexpr const char* kFailed =
    "Upgrade failed, the training results in vain, who also have no ability to get promoted.";

class Training : public testing::GameTest {
 protected:
  ~Training() override { drive.reset(); }  // before the extra store folders go
  // A new game on a new store, for each case of a table.
  void freshGame() {
    drive.reset();
    dirs.push_back(std::make_unique<testing::TempDir>());
    drive = std::make_unique<Driver>(dirs.back()->path, 7);
  }
  std::string at(const std::string& rest) { return std::string(kScreen) + "/" + rest; }

  // From the hub: "Training", the intro popup, a tap on it. With `plainOrder`
  // the card's attribute order is 1, 2, 3, ... (the screen draws the shuffle
  // first, 29 draws, then the five card portraits).
  void openTraining(bool plainOrder = true) {
    run("wait 600");
    const testing::TrainingWeek week = training();
    week.showIntro();
    ASSERT_TRUE(node("index/GAME/nxiao")["visible"]);
    if (plainOrder) {
      std::string draws = "rng";
      for (int i = 0; i < 34; ++i) draws += " 0.9999";
      run(draws);
    }
    week.tapIntro();  // fails when the training screen did not open
  }
  // One attempt; `draw` forces the attempt's own draw when given.
  void attempt(double draw = -1) {
    if (draw >= 0) run(cat("rng ", std::to_string(draw)));
    EXPECT_EQ(run("press Upgrade")["target"], at("SJKP/sjan"));
    run("wait 2000");
  }
  void okNotice() {
    ASSERT_TRUE(node(at("ggb"))["visible"]);
    run("tap " + at("ggb/box/a2"));
    run("tick");
  }
  std::string text(const std::string& path) { return node(at(path))["text"]; }
  bool shown(const std::string& path) { return node(at(path))["visible"]; }
  json storedSquad() { return store()["heroarr"]; }
  std::vector<std::unique_ptr<testing::TempDir>> dirs;
};

TEST_F(Training, SuccessCompleteAndApplyEndTheWeek) {
  openHub();
  openTraining();
  EXPECT_EQ(text("SJKP/ss"), "Rise:1");
  EXPECT_EQ(text("SJKP/xj"), "Reduce:1");
  EXPECT_EQ(text("SJKP/sjts"), "Upgrade the success rate of 100%");
  EXPECT_FALSE(shown("SJKP/fqan"));
  EXPECT_EQ(text("A2/zhtext"), "Training:   70");
  EXPECT_EQ(text("A2/gztext"), "Work Rate:   70");
  EXPECT_EQ(text("A2/nltext"), "Ambition:   70");

  // The clips play for the 2 s of the attempt; the button waits meanwhile.
  run("press Upgrade");
  EXPECT_EQ(node(at("SJKP/sjt"))["frame"], 2);
  EXPECT_EQ(node(at("SJKP/jjt"))["frame"], 2);
  run("wait 1000");
  run("press Upgrade");
  run("wait 999");
  EXPECT_EQ(text("SJKP/ss"), "Rise:1");
  run("wait 1");
  EXPECT_EQ(node(at("SJKP/sjt"))["frame"], 1);
  EXPECT_EQ(node(at("SJKP/jjt"))["frame"], 1);
  EXPECT_EQ(text("SJKP/ss"), "Rise:2");
  EXPECT_EQ(text("SJKP/xj"), "Reduce:1");
  EXPECT_EQ(text("SJKP/sjts"), "Upgrade the success rate of 80%");
  EXPECT_EQ(text("ggb/box/wz"), kReminder);
  EXPECT_EQ(career()["XLZR.sjInt"], 2);
  EXPECT_EQ(career()["xlcs"], 1);
  EXPECT_EQ(store()["xlcs"], 1);
  run("wait 2000");
  EXPECT_EQ(career()["XLZR.sjInt"], 2) << "the second tap during the attempt was not ignored";
  okNotice();
  EXPECT_FALSE(shown("ggb"));
  EXPECT_TRUE(shown("SJKP/fqan"));

  run("press Complete");
  EXPECT_EQ(text("ggb/box/wz"),
            "You can see the upgraded project now, please choose to upgrade. His ability will be "
            "promoted.");
  okNotice();
  EXPECT_FALSE(shown("SJKP"));
  EXPECT_EQ(text("SJCK/t1/wz"), "GANK+1");
  EXPECT_EQ(text("SJCK/t2/wz"), "Middle Rd+1");
  EXPECT_EQ(text("SJCK/t3/wz"), "Disadvantages Rd-1");
  EXPECT_EQ(node(at("SJCK/t1/aa"))["frame"], 1);
  EXPECT_EQ(node(at("SJCK/t3/aa"))["frame"], 2);
  for (int i = 4; i <= 9; ++i) EXPECT_FALSE(shown(cat("SJCK/t", i)));

  // The record panel: the rises lamp up, the drop down, the rest neutral.
  run("tap " + at("A2"));
  ASSERT_TRUE(shown("nxuan"));
  EXPECT_EQ(text("nxuan/d1"), "Player2");
  EXPECT_EQ(node(at("nxuan/aa1"))["frame"], 4);
  EXPECT_EQ(node(at("nxuan/aa2"))["frame"], 4);
  EXPECT_EQ(node(at("nxuan/aa3"))["frame"], 5);
  for (const char* lamp : {"aa4", "aa10", "bb1", "cc10"}) {
    EXPECT_EQ(node(at(std::string("nxuan/") + lamp))["frame"], 3) << lamp;
  }
  const json before = storedSquad();
  run("tap " + at("nxuan/upgrade"));
  EXPECT_FALSE(shown("nxuan"));
  EXPECT_EQ(text("ggb/box/wz"),
            "Player2的GANKAttribute,Middle RdAttribute,Improved,Disadvantages RdAttributes are "
            "reduced.");
  EXPECT_EQ(text("A2/zhtext"), "Training:   70");

  // Only the three attributes of slot 2 moved; the ability stays as it was.
  json expected = before;
  expected[1]["gank"] = 71;
  expected[1]["zl"] = 71;
  expected[1]["lsl"] = 69;
  EXPECT_EQ(storedSquad(), expected);
  EXPECT_EQ(career()["heroArr"], expected);
  EXPECT_EQ(expected[1]["pzz"], 70);
  // The panel's record came back through the scratch record before the card
  // changed it.
  EXPECT_EQ(career()["heroOBJ.heroSJ"], before[1]);
  // The week ended with the card, in the same flush; the summary stays up.
  EXPECT_EQ(store()["dqz"], 2);
  EXPECT_TRUE(exists(kScreen));

  okNotice();
  EXPECT_FALSE(exists(kScreen));
  EXPECT_EQ(career()["dqz"], 2);
  EXPECT_EQ(store()["dqz"], 2);
  EXPECT_EQ(career()["XLZR.sjInt"], 1);
  EXPECT_EQ(career()["XLZR.jjInt"], 1);
}

TEST_F(Training, TheDrawPanelAndTheNoticeSlideInFromTheLeft) {
  openHub();
  run("wait 600");
  training().showIntro();
  run("tap index/GAME/nxiao");
  run("tick");
  EXPECT_LT(node(at("SJKP"))["bounds"][0].get<double>(), 0);
  run("wait 500");
  EXPECT_EQ(node(at("SJKP"))["bounds"][0], 20.0);
  attempt();
  EXPECT_LT(node(at("ggb/box"))["bounds"][0].get<double>(), 0);
  run("wait 500");
  EXPECT_EQ(node(at("ggb/box"))["bounds"][0], 180.0);
}

// The level-2 chance with the sample squad: T = 3 x (65 + 70 + 75 + 80 + 85) =
// 1125, three quarters of 1500. A draw r succeeds only below T.
TEST_F(Training, LevelTwoSucceedsBelowTheTotalAndFailsAtIt) {
  struct Case {
    double u;      // the attempt's draw; r = ceil(u x 1500)
    bool success;  // r = 1124 succeeds, r = 1125 fails
  };
  for (const Case c : {Case{1123.5 / 1500, true}, Case{1124.5 / 1500, false}}) {
    SCOPED_TRACE(c.u);
    freshGame();
    put("xlcs", 1);
    openHub();
    openTraining();
    const json squad = storedSquad();
    attempt();
    attempt(c.u);
    EXPECT_EQ(text("SJKP/sjts"), "Upgrade the success rate of 75%.");
    if (c.success) {
      EXPECT_FALSE(shown("ggb"));
      EXPECT_EQ(text("SJKP/ss"), "Rise:3");
      continue;
    }
    EXPECT_EQ(text("ggb/box/wz"), kFailed);
    EXPECT_EQ(career()["XLZR.sjInt"], 2) << "the lost card keeps its count until the week ends";
    okNotice();
    EXPECT_FALSE(exists(kScreen));
    EXPECT_EQ(career()["dqz"], 2);
    EXPECT_EQ(store()["dqz"], 2);
    EXPECT_EQ(storedSquad(), squad) << "a lost card changes no attribute";
    EXPECT_EQ(career()["XLZR.sjInt"], 1);
  }
}

// The hint after each attempt gives the chance of that attempt, cut to its
// whole part after (T / D) x 100 in double precision.
TEST_F(Training, HintsAfterEachLevel) {
  struct Case {
    int value;                       // every attribute of every player; T = 15 x value
    std::vector<std::string> hints;  // after the attempts at levels 2, 3, 4
  };
  const std::vector<Case> cases = {
      // T = 1140: 1140 / 2000 x 100 is just below 57 in doubles.
      {76, {"76%.", "56%.", "38%."}},
      // T = 3000 above D = 1500 and 2000: those attempts always succeed.
      {200, {"200%.", "150%.", "100%."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    freshGame();
    put("xlcs", 1);
    openHub({{"heroarr", evenSquadJson(c.value)}});
    openTraining();
    attempt();
    const double always = c.value == 200 ? 0.9999 : 0.0;
    attempt(always);
    EXPECT_EQ(text("SJKP/sjts"), "Upgrade the success rate of " + c.hints[0]);
    attempt(always);
    EXPECT_EQ(text("SJKP/sjts"), "Upgrade the success rate of " + c.hints[1]);
    attempt(0.0);
    EXPECT_EQ(text("SJKP/sjts"), "Upgrade the success rate of " + c.hints[2]);
    EXPECT_EQ(text("SJKP/ss"), "Rise:5");
  }
}

TEST_F(Training, HintFormula) {
  struct Case {
    std::int64_t total;
    int level;
    const char* hint;
  };
  for (const Case c : {Case{1125, 2, "75%."}, Case{1140, 3, "56%."}, Case{1125, 3, "56%."},
                       Case{30000, 9, "150%."}, Case{0, 8, "0%."}, Case{5999, 7, "99%."}}) {
    EXPECT_EQ(training::hintFor(c.total, c.level),
              std::string("Upgrade the success rate of ") + c.hint)
        << c.total << " at level " << c.level;
  }
}

// Cards of nine and ten rises: the grid lists the first nine rises and no
// drop, yet the drop is applied. With every attribute at 2000 the total 30000
// beats every divisor, so every attempt succeeds.
TEST_F(Training, NineAndTenRisesFillTheGridWithRisesOnly) {
  for (const int rises : {9, 10}) {
    SCOPED_TRACE(rises);
    freshGame();
    put("xlcs", 1);
    openHub({{"heroarr", evenSquadJson(2000)}});
    openTraining();
    for (int i = 1; i < rises; ++i) attempt();
    EXPECT_EQ(text("SJKP/ss"), cat("Rise:", rises));
    if (rises == 10) {
      // A full card: "Upgrade" only plays the clips.
      const std::string hint = text("SJKP/sjts");
      run("press Upgrade");
      EXPECT_EQ(node(at("SJKP/sjt"))["frame"], 2);
      run("wait 2000");
      EXPECT_EQ(text("SJKP/ss"), "Rise:10");
      EXPECT_EQ(text("SJKP/sjts"), hint);
      EXPECT_FALSE(shown("ggb"));
    }
    run("press Complete");
    okNotice();
    const std::vector<std::string> labels = {"GANK",          "Middle Rd",  "Disadvantages Rd",
                                             "Advantages Rd", "Farm",       "Position 1",
                                             "Position 2",    "Position 3", "Position 4"};
    for (int i = 1; i <= 9; ++i) {
      const std::string cell = cat("SJCK/t", i);
      EXPECT_TRUE(shown(cell));
      EXPECT_EQ(text(cell + "/wz"), labels[static_cast<std::size_t>(i - 1)] + "+1");
      EXPECT_EQ(node(at(cell + "/aa"))["frame"], 1);
    }
    run("tap " + at("A5"));
    EXPECT_EQ(node(at(rises == 9 ? "nxuan/aa10" : "nxuan/bb1"))["frame"], 5);
    run("tap " + at("nxuan/upgrade"));
    const json p = storedSquad()[4];
    for (int k = 1; k <= 30; ++k) {
      const char* field = attributes()[static_cast<std::size_t>(k - 1)].field;
      const int want = k <= rises ? 2001 : k == rises + 1 ? 1999 : 2000;
      EXPECT_EQ(p[field], want) << field;
    }
    okNotice();
    EXPECT_FALSE(exists(kScreen));
  }
}

// No bound on either side: 99 rises to 100 and 0 drops to -1; the ability is
// not computed again. Two training weeks in a row (weeks 19 and 20).
TEST_F(Training, AppliedValuesAreUnboundedAndTheAbilityStays) {
  json squad = sampleSquadJson();
  squad[0] = testing::samplePlayerJson(1, 99);
  squad[3] = testing::samplePlayerJson(4, 0);
  squad[3]["pzz"] = 42;
  openHub({{"heroarr", squad}, {"dqz", 19}, {"xlcs", 1}});
  struct Week {
    const char* card;
    int index;
    int rise, drop;
  };
  for (const Week w : {Week{"A1", 0, 100, 98}, Week{"A4", 3, 1, -1}}) {
    SCOPED_TRACE(w.card);
    openTraining();
    attempt();
    run("tap " + at(w.card));
    run("tap " + at("nxuan/upgrade"));
    okNotice();
    const json p = storedSquad()[static_cast<std::size_t>(w.index)];
    EXPECT_EQ(p["gank"], w.rise);
    EXPECT_EQ(p["zl"], w.rise);
    EXPECT_EQ(p["lsl"], w.drop);
    EXPECT_EQ(p["ysl"], w.rise - 1);
    EXPECT_EQ(p["pzz"], w.index == 0 ? 99 : 42);
    EXPECT_EQ(career()["heroArr"][static_cast<std::size_t>(w.index)], p);
  }
  EXPECT_EQ(store()["dqz"], 21);
}

// A card may be applied while it is still being raised; during an attempt
// neither "Complete" nor the record panel's "Upgrade" acts on the card.
TEST_F(Training, ApplyingFromTheDrawPanelWaitsForTheAttempt) {
  put("xlcs", 1);
  openHub();
  openTraining();
  attempt();
  run("rng 0.1");
  run("press Upgrade");
  run("press Complete");
  EXPECT_FALSE(shown("ggb"));
  run("tap " + at("A3"));
  ASSERT_TRUE(shown("nxuan"));
  const json squad = storedSquad();
  run("tap " + at("nxuan/upgrade"));
  EXPECT_TRUE(shown("nxuan"));
  EXPECT_EQ(storedSquad(), squad);
  run("wait 2000");
  EXPECT_EQ(text("SJKP/ss"), "Rise:3");
  EXPECT_EQ(node(at("nxuan/aa3"))["frame"], 4) << "the open panel follows the grown card";
  EXPECT_EQ(node(at("nxuan/aa4"))["frame"], 5);

  run("tap " + at("nxuan/close"));
  EXPECT_FALSE(shown("nxuan"));
  run("wait 500");  // the card's tap flash
  run("tap " + at("A3"));
  run("tap " + at("nxuan/upgrade"));
  EXPECT_EQ(
      text("ggb/box/wz"),
      "Player3的GANKAttribute,Middle RdAttribute,Disadvantages RdAttribute,Improved,Advantages "
      "RdAttributes are reduced.");
  EXPECT_EQ(storedSquad()[2]["lsl"], 76);
  EXPECT_EQ(storedSquad()[2]["ysl"], 74);
  okNotice();
  EXPECT_EQ(career()["dqz"], 2);
}

// A stop while the summary of an applied card is up: the relaunched game has
// the card applied once and the week ended once, so the week cannot be
// trained again; after week 52 the stop finds the next season begun.
TEST_F(Training, AStopAfterTheCardIsAppliedFindsTheWeekEndedOnce) {
  struct Case {
    int week, weekAfter, seasonAfter;
  };
  for (const Case k : {Case{1, 2, 1}, Case{19, 20, 1}, Case{52, 1, 2}}) {
    SCOPED_TRACE(k.week);
    freshGame();
    openHub({{"dqz", k.week}, {"xlcs", 1}, {"sj", 3}});
    openTraining();
    attempt();
    run("tap " + at("A2"));
    json expected = storedSquad();
    run("tap " + at("nxuan/upgrade"));
    ASSERT_TRUE(shown("ggb")) << "the summary is up";
    expected[1]["gank"] = 71;
    expected[1]["zl"] = 71;
    expected[1]["lsl"] = 69;

    run("restart");
    run("tap index/dq");
    run("wait 200");
    ASSERT_TRUE(exists("index/GAME"));
    EXPECT_FALSE(exists(kScreen));
    const json after = career();
    EXPECT_EQ(after["dqz"], k.weekAfter) << "the week ended once";
    EXPECT_EQ(after["season"], k.seasonAfter);
    EXPECT_EQ(after["heroArr"], expected) << "the card applied once";
    EXPECT_EQ(storedSquad(), expected);
    EXPECT_EQ(store()["dqz"], k.weekAfter);
  }
}

// The reminder comes once per career: the next training week of the same run
// and a relaunched game both stay silent.
TEST_F(Training, TheSuccessReminderComesOncePerCareer) {
  openHub({{"dqz", 19}});
  openTraining();
  attempt();
  EXPECT_EQ(text("ggb/box/wz"), kReminder);
  okNotice();
  attempt(0.999);
  okNotice();  // the failure notice ends week 19

  openTraining();
  attempt();
  EXPECT_FALSE(shown("ggb"));
  EXPECT_TRUE(shown("SJKP/fqan"));
  EXPECT_EQ(career()["XLZR.sjInt"], 2);

  // Relaunched in the middle of week 20: the week was not ended and the card
  // starts at one rise again.
  run("restart");
  run("tap index/dq");
  run("wait 200");
  EXPECT_EQ(career()["dqz"], 20);
  EXPECT_EQ(career()["XLZR.sjInt"], 1);
  openTraining();
  EXPECT_EQ(text("SJKP/ss"), "Rise:1");
  attempt();
  EXPECT_FALSE(shown("ggb"));
}

}  // namespace
}  // namespace fs
