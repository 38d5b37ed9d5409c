// The season hub played through the driver: the week table on the tile and
// the action button, the next-match label, the standings boards, the message
// reader, the training intro, the notices, the squad panel and the menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "screens/career/StartMenu.h"
#include "screens/season/HubScreen.h"
#include "tests/GameFixture.h"

namespace fs {
namespace {

using nlohmann::json;

const char* const kIntro =
    "After Training will be to upgrade the card, you can use the upgrade card players ability to "
    "ascend.";
const char* const kNoLayout =
    "You don't have a basic team arrangement, please click on the <Tactical layout> button to "
    "decorate a team.";

class Hub : public testing::GameTest {
 protected:
  std::string text(const std::string& path) { return node(path)["text"].get<std::string>(); }
  bool shown(const std::string& path) { return node(path)["visible"].get<bool>(); }
  int countOf(const std::string& screen) {
    int n = 0;
    for (const auto& c : drive->game().rt.root().find("index/GAME")->children())
      n += c->name == screen;
    return n;
  }
  // The tag in place P of a board, and its points.
  std::string place(const std::string& board, int p) {
    return text(cat("index/GAME/", board, "/paim", p));
  }
  std::string points(const std::string& board, int p) {
    return text(cat("index/GAME/", board, "/jifen", p));
  }
  json squadLayout() { return json{"Player1", "Player2", "Player3", "Player4", "Player5"}; }
  Career& live() { return drive->game().app.career; }
};

TEST_F(Hub, WeekTableDrivesTileActionButtonAndNextMatchLabel) {
  openHub();
  const json c = career();
  const std::vector<std::string> a = c["lsJBa"], b = c["lsJBb"];
  const struct {
    int week, rank, ended;
    std::vector<std::string> playoff;
    bool match;
    std::string next;
  } cases[] = {
      {1, 0, 0, {}, false, a[0]},  // a new career: training, the first qualifier opponent
      {2, 0, 0, {}, true, a[0]},
      {3, 0, 0, {}, false, a[1]},  // odd week: next week's opponent
      {17, 0, 0, {}, false, a[8]},
      {18, 0, 0, {}, true, a[8]},
      {19, 0, 0, {}, false, b[0]},  // 19 to 21: training, the first group opponent
      {21, 0, 0, {}, false, b[0]},
      {22, 0, 0, {}, true, b[0]},  // the group is played whatever the qualifier gave
      {36, 0, 0, {}, true, b[14]},
      {37, 6, 0, {"Rival", "Other"}, false, "Rival"},
      {44, 6, 0, {"Rival"}, false, "Rival"},  // rank 6 starts in week 45
      {45, 6, 0, {"Rival"}, true, "Rival"},
      {50, 6, 0, {"Rival"}, true, "Rival"},
      {46, 2, 0, {"Rival"}, false, "Rival"},  // rank 2 starts in week 47
      {47, 2, 0, {"Rival"}, true, "Rival"},
      {47, 3, 1, {}, false, "next season"},  // the run ended in week 46
      {44, 0, 0, {}, false, "next season"},  // no playoff place
      {50, 0, 0, {}, false, "next season"},
      {45, 7, 0, {}, true, "next season"},  // an empty opponent list reads plainly
      {52, 0, 0, {}, false, "next season"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(cat("week ", k.week, " rank ", k.rank, " ended ", k.ended));
    put("dqz", k.week);
    put("jhspm", k.rank);
    put("tijs", k.ended);
    put("tidsarr", k.playoff);
    openHub();
    run("tick");
    EXPECT_EQ(text("index/GAME/riqi/a2"), cat("No", k.week, "Week"));
    EXPECT_EQ(text("index/GAME/riqi/a1"), k.match ? "Match" : "Training");
    EXPECT_EQ(node("index/GAME/riqi/xx")["frame"], k.match ? 2 : 1);
    EXPECT_EQ(node("index/GAME/xlan")["label"], k.match ? "Match" : "Training");
    EXPECT_EQ(text("index/GAME/xldz"), "The next match:" + k.next);
  }
}

TEST_F(Hub, ActionButtonRunsOnlyTheActionOfTheWeek) {
  // Training week: the intro, and no match notice. The button is bound as
  // soon as the hub is built, before its first tick.
  openHub({{"dqz", 3}});
  run("tap index/GAME/xlan");
  EXPECT_TRUE(shown("index/GAME/nxiao"));
  EXPECT_EQ(text("index/GAME/nxiao/wz"), kIntro);
  EXPECT_FALSE(shown("index/GAME/ggb"));

  run("tap index/GAME/nxiao");  // the intro's tap opens training
  EXPECT_EQ(countOf("XLZR"), 1);
  // Match week: the match notice, and no intro.
  openHub({{"dqz", 4}});
  run("tick");
  run("tap index/GAME/xlan");
  EXPECT_FALSE(shown("index/GAME/nxiao"));
  EXPECT_EQ(text("index/GAME/ggb/box/wz"), kNoLayout);
  EXPECT_EQ(countOf("XLZR"), 0);
}

TEST_F(Hub, TheActionButtonActsOnTheWeekOfTheTapNotOfTheLastFrame) {
  // The training of week 3 ends and a second tap lands before the hub's next
  // frame: the week is now a match week, and the tap opens the match.
  openHub({{"dqz", 3}, {"zrArr", squadLayout()}});
  run("wait 600");
  run("tap index/GAME/xlan");
  run("wait 250");
  run("tap index/GAME/nxiao");
  ASSERT_EQ(countOf("XLZR"), 1);
  run("wait 500");
  for (int attempt = 0; attempt < 2; ++attempt) {  // level 1 succeeds, then a loss
    run("rng 0.9999");
    run("press Upgrade");
    run("wait 2000");
    if (exists("index/GAME/XLZR/ggb") && shown("index/GAME/XLZR/ggb") && career()["dqz"] == 3) {
      run("tap index/GAME/XLZR/ggb/box/a2");
    }
  }
  if (exists("index/GAME/XLZR/ggb") && shown("index/GAME/XLZR/ggb")) {
    run("tap index/GAME/XLZR/ggb/box/a2");
  }
  ASSERT_EQ(career()["dqz"], 4);
  EXPECT_EQ(node("index/GAME/xlan")["label"], "Training");  // not redrawn yet
  run("tap index/GAME/xlan");
  EXPECT_EQ(countOf("BISHAI"), 1);
  EXPECT_EQ(countOf("XLZR"), 0);
  EXPECT_FALSE(shown("index/GAME/nxiao"));

  // A playoff run ended by the week's result: the next tap, before any
  // frame, trains instead of opening the match again.
  openHub({{"dqz", 45}, {"jhspm", 7}, {"tijs", 0}, {"zrArr", squadLayout()}});
  run("tick");
  EXPECT_EQ(node("index/GAME/xlan")["label"], "Match");
  live().tijs = 1;  // as the end of a lost playoff match leaves it
  run("tap index/GAME/xlan");
  EXPECT_EQ(countOf("BISHAI"), 0);
  EXPECT_TRUE(shown("index/GAME/nxiao"));
  EXPECT_EQ(text("index/GAME/nxiao/wz"), kIntro);
}

TEST_F(Hub, MatchWithoutLayoutOnlyShowsTheNotice) {
  // No layout saved, or one stored as something other than a list of names.
  const struct {
    const char* what;
    std::optional<Value> layout;
  } cases[] = {{"no layout", std::nullopt},
               {"a number", Value{std::int32_t{3}}},
               {"a text", Value{std::string("Player1")}},
               {"a list of numbers", Value{std::vector<std::int32_t>{1, 2, 3, 4, 5}}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.layout) {
      drive->game().store->write("zrArr", *k.layout);
      ASSERT_TRUE(drive->game().store->flush(kMinRoom));
    }
    openHub({{"dqz", 2}});
    run("tick");
    run("tap index/GAME/xlan");
    EXPECT_TRUE(shown("index/GAME/ggb"));
    EXPECT_EQ(text("index/GAME/ggb/box/wz"), kNoLayout);
    EXPECT_FALSE(shown("index/GAME/ggb/box/a1"));
    EXPECT_EQ(node("index/GAME/ggb/box/a2")["label"], "Ok");
    EXPECT_FALSE(exists("index/GAME/BISHAI"));
    run("press Ok");
    EXPECT_FALSE(shown("index/GAME/ggb"));
    EXPECT_FALSE(exists("index/GAME/BISHAI"));
    EXPECT_EQ(store()["gamedyc"], 1);
    EXPECT_EQ(career()["dqz"], 2);  // the week does not change
  }
}

TEST_F(Hub, MatchWithLayoutReloadsTheOpponentIndexAndOpensTheMatch) {
  openHub({{"dqz", 2}, {"zrArr", squadLayout()}});
  EXPECT_EQ(career()["dsint"], 5);  // the career starts with the opponent index 5
  run("tick");
  // The stored index is read as the match opens, whatever the career had
  // moved on to meanwhile: taken as it stands, and 0 when absent or of the
  // wrong type.
  const struct {
    const char* what;
    std::optional<Value> stored;
    int index;
  } cases[] = {{"absent", std::nullopt, 0},
               {"35", Value{std::int32_t{35}}, 35},
               {"a text", Value{std::string("ten")}, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.stored) {
      drive->game().store->write("dsint", *k.stored);
    } else {
      drive->game().store->remove("dsint");
    }
    ASSERT_TRUE(drive->game().store->flush(kMinRoom));
    drive->game().app.career.dsint = 99;
    run("tap index/GAME/xlan");
    EXPECT_EQ(career()["dsint"], k.index);
    EXPECT_TRUE(shown("index/GAME/BISHAI"));
    EXPECT_EQ(countOf("BISHAI"), 1);
    EXPECT_FALSE(shown("index/GAME/ggb"));
    // The week's pairings board is on top of the match; a tap anywhere takes it away.
    EXPECT_EQ(run("tap index/GAME/riqi")["target"], "index/GAME/nsc");
    EXPECT_FALSE(exists("index/GAME/nsc"));
    // The match screen goes without being played, for the next case.
    static_cast<Screen*>(drive->game().rt.root().find("index/GAME/BISHAI"))->closeScreen();
    run("tick");
    EXPECT_FALSE(exists("index/GAME/BISHAI"));
  }
}

TEST_F(Hub, AMatchAfterASaleSaysTheLineupIsShortAndOffersTheLayoutOrTheMatch) {
  openHub({{"dqz", 2}, {"zrArr", squadLayout()}});
  run("wait 600");
  // Player2 is sold and player 7 bought in his place; the layout still names Player2.
  run("press Transfer market");
  run("wait 250");
  run("press new players");
  run("tap index/GAME/ZHUI/A2");
  run("press Sell out");
  run("press Yew");
  run("press Yes");
  run("tick 31");
  run("tap index/GAME/ZHUI/card7");
  run("press Buy");
  run("press Ok");
  ASSERT_FALSE(exists("index/GAME/ZHUI"));
  const json stored = store();

  run("tap index/GAME/xlan");
  EXPECT_TRUE(shown("index/GAME/ggb"));
  EXPECT_EQ(text("index/GAME/ggb/box/wz"),
            "      Your tactical layout does not field five players of your team:\n"
            "Position 2: Player2 has left the team.\n"
            "The match would start with an empty card there. Place your team on the tactical "
            "layout, or play as it is?");
  EXPECT_EQ(node("index/GAME/ggb/box/a1")["label"], "Play anyway");
  EXPECT_EQ(node("index/GAME/ggb/box/a2")["label"], "Tactical layout");
  EXPECT_FALSE(exists("index/GAME/BISHAI"));

  // The layout: its saved view shows the empty card; nothing else happened.
  run("tap index/GAME/ggb/box/a2");
  EXPECT_FALSE(shown("index/GAME/ggb"));
  EXPECT_TRUE(shown("index/GAME/BZMV"));
  EXPECT_FALSE(exists("index/GAME/BISHAI"));
  EXPECT_EQ(store(), stored);
  EXPECT_EQ(career()["dqz"], 2);
  run("tap index/GAME/BZMV/close");
  ASSERT_FALSE(exists("index/GAME/BZMV"));

  // Play anyway: the match opens as it always did, with the empty card.
  run("tap index/GAME/xlan");
  EXPECT_TRUE(shown("index/GAME/ggb"));
  run("tap index/GAME/ggb/box/a1");
  EXPECT_FALSE(shown("index/GAME/ggb"));
  EXPECT_TRUE(shown("index/GAME/BISHAI"));
  EXPECT_TRUE(exists("index/GAME/nsc"));
  EXPECT_TRUE(exists("index/GAME/BISHAI/DUIHUA"));
  const json cards = run("match")["match"]["A"];
  EXPECT_EQ(cards[0]["hasPlayer"], true);
  EXPECT_EQ(cards[1]["hasPlayer"], false);
}

TEST_F(Hub, TheLineupNoticeNamesEveryPositionWithoutAPlayerOfItsOwn) {
  const char* const head = "      Your tactical layout does not field five players of your team:";
  const char* const ask = ". Place your team on the tactical layout, or play as it is?";
  struct Case {
    const char* what;
    json layout;
    std::string notice;  // empty: the match opens without a word
  };
  const Case cases[] = {
      {"five of the squad in any order",
       {"Player5", "Player4", "Player3", "Player2", "Player1"},
       ""},
      {"a layout stopped after three",
       {"Player1", "Player2", "Player3"},
       cat(head, "\nPosition 4: nobody is placed.\nPosition 5: nobody is placed.",
           "\nThe match would start with an empty card there", ask)},
      {"one player twice and one who left",
       {"Player1", "Player2", "Player1", "Gone", "Player5"},
       cat(head, "\nPosition 3: Player1 already plays position 1.",
           "\nPosition 4: Gone has left the team.",
           "\nThe match would start with an empty card there and with one player on two "
           "positions",
           ask)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    openHub({{"dqz", 2}, {"zrArr", k.layout}});
    run("tick");
    run("tap index/GAME/xlan");
    EXPECT_EQ(shown("index/GAME/ggb"), !k.notice.empty());
    EXPECT_EQ(exists("index/GAME/BISHAI"), k.notice.empty());
    if (!k.notice.empty()) {
      EXPECT_EQ(text("index/GAME/ggb/box/wz"), k.notice);
    }
  }
}

TEST_F(Hub, WelcomeNoticeUntilOkThenNeverAgain) {
  openHub({}, /*welcomeSeen=*/false);
  EXPECT_TRUE(shown("index/GAME/ggb"));
  const std::string welcome = text("index/GAME/ggb/box/wz");
  EXPECT_NE(welcome.find("e-mail"), std::string::npos) << welcome;
  EXPECT_EQ(welcome.substr(welcome.size() - std::string(settings::kFeedbackMail).size()),
            settings::kFeedbackMail);
  EXPECT_FALSE(shown("index/GAME/ggb/box/a1"));
  EXPECT_FALSE(store().contains("gamedyc"));

  // Tapping the hub behind the notice does nothing.
  EXPECT_EQ(run("tap index/GAME/bzan")["target"], "index/GAME/ggb");
  EXPECT_EQ(countOf("BZMV"), 0);

  run("press Ok");
  EXPECT_FALSE(shown("index/GAME/ggb"));
  EXPECT_EQ(career()["gamedyc"], 1);
  EXPECT_EQ(store()["gamedyc"], 1);

  run("restart");
  run("tap index/dq");
  run("wait 200");
  ASSERT_TRUE(exists("index/GAME"));
  EXPECT_FALSE(shown("index/GAME/ggb"));
}

TEST_F(Hub, KaiTwiceBindsNothingTwice) {
  openHub({}, /*welcomeSeen=*/false);
  HubScreen* hub = drive->game().shell->ngame;
  ASSERT_NE(hub, nullptr);
  hub->kai();
  EXPECT_EQ(hub->kaiCount, 2);
  // The welcome shows once in the one box; one Ok dismisses it.
  run("press Ok");
  EXPECT_FALSE(shown("index/GAME/ggb"));
  EXPECT_EQ(store()["gamedyc"], 1);
  hub->kai();  // gamedyc is 1 now: no notice
  EXPECT_FALSE(shown("index/GAME/ggb"));

  // Each menu button opens one screen per tap.
  run("tap index/GAME/bzan");
  EXPECT_EQ(countOf("BZMV"), 1);
}

TEST_F(Hub, MenuButtonsOpenTheirScreens) {
  openHub();
  run("tick");
  EXPECT_EQ(node("index/GAME/bzan")["label"], "Tactical layout");
  EXPECT_EQ(node("index/GAME/ryan")["label"], "Schedule");
  EXPECT_EQ(node("index/GAME/zhan")["label"], "Transfer market");
  EXPECT_EQ(node("index/GAME/phb")["label"], "Ranking List");
  EXPECT_EQ(node("index/GAME/xiaoan")["label"], "new message");

  const std::pair<const char*, const char*> screens[] = {
      {"bzan", "BZMV"}, {"ryan", "CKSC"}, {"zhan", "ZHUI"}, {"phb", "DUC"}};
  for (const auto& [button, screen] : screens) {
    SCOPED_TRACE(button);
    openHub();
    run(std::string("tap index/GAME/") + button);
    EXPECT_TRUE(shown(std::string("index/GAME/") + screen));
    EXPECT_EQ(countOf(screen), 1);
  }

  // The Ranking List closes by its own control.
  openHub();
  run("tap index/GAME/phb");
  run("tap index/GAME/DUC/box/clo");
  EXPECT_FALSE(exists("index/GAME/DUC"));
}

TEST_F(Hub, TeamMoneyAndRecordTexts) {
  openHub({{"zdmc", "龍騰戰隊"},
           {"fssl", 1234},
           {"zhiji", 1.5},
           {"gongzi", 0.1},
           {"lxcczg", 4},
           {"lxbczg", 2},
           {"scshu", 17}});
  run("tick");
  EXPECT_EQ(text("index/GAME/zdmc"), "龍騰戰隊");
  EXPECT_EQ(text("index/GAME/fstext"), "Fans：1234.");
  EXPECT_EQ(text("index/GAME/zjz"), "Transfer：:1.5  K");
  EXPECT_EQ(text("index/GAME/gzz"), "Wage:0.1  K");
  EXPECT_EQ(text("index/GAME/zgls"), "Continuous Win:4.");
  EXPECT_EQ(text("index/GAME/zglb"), "Continuous Lost:2.");
  EXPECT_EQ(text("index/GAME/zsc"), "The total victory:17.");
  // The texts follow the career on the next tick.
  drive->game().app.career.zhiji = 21.5;
  drive->game().app.career.fssl = 0;
  run("tick");
  EXPECT_EQ(text("index/GAME/zjz"), "Transfer：:21.5  K");
  EXPECT_EQ(text("index/GAME/fstext"), "Fans：0.");
}

TEST_F(Hub, MessageReaderDeletesEachMessageOnlyAfterItsTap) {
  const std::vector<std::string> queue{"First news", "Second news", "Third news"};
  openHub({{"xxArr", queue}});
  run("tick");
  EXPECT_TRUE(shown("index/GAME/xiaoan"));
  EXPECT_EQ(text("index/GAME/xiaoan/count/n"), "3");

  // In from the right over 0.2 s.
  run("tap index/GAME/xiaoan");
  EXPECT_EQ(text("index/GAME/nxiao/wz"), "First news");
  const double endX = 200;
  EXPECT_GT(node("index/GAME/nxiao")["bounds"][0].get<double>(), endX + 300);
  run("wait 100");
  EXPECT_GT(node("index/GAME/nxiao")["bounds"][0].get<double>(), endX);
  run("wait 100");
  EXPECT_EQ(node("index/GAME/nxiao")["bounds"][0], endX);

  for (std::size_t i = 0; i < queue.size(); ++i) {
    SCOPED_TRACE(cat("message ", i + 1));
    EXPECT_EQ(store()["xxArr"].size(), queue.size() - i);  // still there while it is read
    run("tap index/GAME/nxiao");
    EXPECT_FALSE(shown("index/GAME/nxiao"));
    run("wait 490");
    EXPECT_EQ(store()["xxArr"].size(), queue.size() - i);
    run("wait 10");
    EXPECT_EQ(store()["xxArr"].size(), queue.size() - i - 1);
    EXPECT_TRUE(shown("index/GAME/nxiao"));
    EXPECT_EQ(text("index/GAME/nxiao/wz"), i + 1 < queue.size() ? queue[i + 1] : "no new messages");
    // The second slide takes 0.5 s.
    run("wait 250");
    EXPECT_GT(node("index/GAME/nxiao")["bounds"][0].get<double>(), endX);
    run("wait 250");
    EXPECT_EQ(node("index/GAME/nxiao")["bounds"][0], endX);
  }
  EXPECT_EQ(store()["xxArr"], json::array());
  EXPECT_FALSE(shown("index/GAME/xiaoan"));  // nothing left to read

  // The fourth tap, on "no new messages", deletes nothing and shows nothing more.
  run("tap index/GAME/nxiao");
  run("wait 1000");
  EXPECT_FALSE(shown("index/GAME/nxiao"));
  EXPECT_EQ(career()["xxArr"], json::array());
}

TEST_F(Hub, TrainingIntroTakesThePopupFromTheReader) {
  openHub({{"xxArr", std::vector<std::string>{"First news", "Second news"}}, {"dqz", 1}});
  run("tick");
  run("tap index/GAME/xiaoan");
  run("wait 200");
  run("tap index/GAME/xlan");  // the popup is open on the first message
  EXPECT_EQ(text("index/GAME/nxiao/wz"), kIntro);
  run("wait 200");
  run("tap index/GAME/nxiao");
  EXPECT_EQ(countOf("XLZR"), 1);
  run("wait 1000");
  // The intro's tap ran instead of the reader's: nothing was deleted.
  EXPECT_EQ(store()["xxArr"].size(), 2u);
  EXPECT_FALSE(shown("index/GAME/nxiao"));
}

TEST_F(Hub, MessageTappedAwayGoesEvenWhenTheIntroOpensBeforeTheNextSlide) {
  openHub({{"xxArr", std::vector<std::string>{"First news", "Second news"}}, {"dqz", 1}});
  run("tick");
  run("tap index/GAME/xiaoan");
  run("wait 200");
  run("tap index/GAME/nxiao");  // the first message is read
  run("tap index/GAME/xlan");   // and the intro opens before the next one slides in
  run("wait 600");
  EXPECT_EQ(store()["xxArr"], json{"Second news"});
  // The intro keeps the popup; its tap still opens training.
  EXPECT_EQ(text("index/GAME/nxiao/wz"), kIntro);
  run("tap index/GAME/nxiao");
  EXPECT_EQ(countOf("XLZR"), 1);
}

TEST_F(Hub, ReopeningTheReaderBeforeTheNextSlideDeletesNoUnreadMessage) {
  const std::vector<std::string> queue{"First news", "Second news", "Third news"};
  openHub({{"xxArr", queue}});
  run("tick");
  run("tap index/GAME/xiaoan");
  run("wait 200");
  run("tap index/GAME/nxiao");  // the first message is read
  run("wait 100");
  run("tap index/GAME/xiaoan");  // the reader again, before the next one slides in
  run("wait 100");
  if (shown("index/GAME/nxiao")) run("tap index/GAME/nxiao");
  run("wait 300");
  // Only the first message went; the second is on the popup, unread.
  EXPECT_EQ(store()["xxArr"], (json{"Second news", "Third news"}));
  EXPECT_TRUE(shown("index/GAME/nxiao"));
  EXPECT_EQ(text("index/GAME/nxiao/wz"), "Second news");
  run("wait 1000");
  EXPECT_EQ(store()["xxArr"], (json{"Second news", "Third news"}));
}

TEST_F(Hub, NextMessageSlidesInBehindAScreenOpenedMeanwhile) {
  openHub({{"xxArr", std::vector<std::string>{"First news", "Second news"}}});
  run("wait 1000");  // the squad panel is up
  run("tap index/GAME/xiaoan");
  run("wait 200");
  run("tap index/GAME/nxiao");
  run("press Schedule");
  run("wait 600");
  EXPECT_EQ(store()["xxArr"], json{"Second news"});
  // The schedule stays in front and takes its taps.
  const auto& kids = drive->game().rt.root().find("index/GAME")->children();
  EXPECT_EQ(kids.back()->name, "CKSC");
  EXPECT_EQ(run("tap index/GAME/CKSC/RIQI20")["target"], "index/GAME/CKSC/RIQI20");
}

TEST_F(Hub, EmptyQueueHidesTheButton) {
  openHub();
  run("tick");
  EXPECT_FALSE(shown("index/GAME/xiaoan"));
}

TEST_F(Hub, SquadPanelOpensOnceHalfASecondAfterTheFirstTick) {
  openHub();
  EXPECT_EQ(countOf("MYZR"), 0);
  run("tick");  // the hub's first tick
  run("wait 499");
  EXPECT_EQ(countOf("MYZR"), 0);
  run("wait 1");
  EXPECT_EQ(countOf("MYZR"), 1);
  EXPECT_EQ(drive->game().shell->ngame->jiazt, 1);
  run("wait 3000");
  EXPECT_EQ(countOf("MYZR"), 1);
}

TEST_F(Hub, SquadPanelOpensBehindWhatIsAlreadyInFront) {
  // Whatever is on top when the panel comes up stays on top and takes its taps.
  const struct {
    const char* what;
    bool welcomeSeen;
    const char* opener;  // the command that puts it on top, if any
    const char* front;
    const char* press;  // a command aimed at it, and the node it must reach
    const char* target;
  } cases[] = {
      {"the welcome notice", false, "", "ggb", "press Ok", "index/GAME/ggb/box/a2"},
      // The schedule's cells under the panel's band still take their taps.
      {"the schedule opened within the first half second", true, "press Schedule", "CKSC",
       "tap index/GAME/CKSC/RIQI50", "index/GAME/CKSC/RIQI50"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    openHub({}, k.welcomeSeen);
    if (*k.opener != '\0') run(k.opener);
    run("wait 1000");
    EXPECT_EQ(countOf("MYZR"), 1);
    const auto& kids = drive->game().rt.root().find("index/GAME")->children();
    EXPECT_EQ(kids.back()->name, k.front);
    EXPECT_EQ(run(k.press)["target"], k.target);
  }
}

TEST_F(Hub, QualifierBoardSortsByPointsAsNumbersAndTiesGoToTheLaterRow) {
  // Rows 1 and 2 on 10 and 9 points (as texts "9" would beat "10"); rows 3, 5
  // and the user's row 10 tie on 2; row 4 has 1.5; the rest 0.
  openHub({{"zdjf1", 10}, {"zdjf2", 9}, {"zdjf3", 2}, {"zdjf5", 2}, {"zdjf10", 2}, {"zdjf4", 1.5}});
  const std::vector<std::string> a = career()["lsJBa"];
  run("tick");
  EXPECT_TRUE(shown("index/GAME/jfb1"));
  EXPECT_FALSE(shown("index/GAME/jfb2"));
  const struct {
    int place;
    std::string tag, points;
  } rows[] = {{1, a[0], "10"}, {2, a[1], "9"},   {3, "My team", "2"}, {4, a[4], "2"},
              {5, a[2], "2"},  {6, a[3], "1.5"}, {7, a[8], "0"},      {10, a[5], "0"}};
  for (const auto& r : rows) {
    EXPECT_EQ(place("jfb1", r.place), r.tag) << "place " << r.place;
    EXPECT_EQ(points("jfb1", r.place), r.points) << "place " << r.place;
    // The championship board shows the same ten rows in stage 0.
    EXPECT_EQ(place("jfb2", r.place), r.tag) << "place " << r.place;
  }
  for (int p = 11; p <= 16; ++p) EXPECT_EQ(place("jfb2", p), "") << "place " << p;

  // Points change: the board sorts again on the next tick.
  drive->game().app.career.zdjf[9] = 11;
  run("tick");
  EXPECT_EQ(place("jfb1", 1), "My team");
  EXPECT_EQ(points("jfb1", 1), "11");
}

TEST_F(Hub, GroupBoardInStageOneAndNothingNewAfterIt) {
  openHub({{"sj", 1}, {"dqz", 24}, {"zdjf1", 3}, {"zdjf2", 3}, {"zdjf16", 3}, {"zdjf12", 1}});
  const std::vector<std::string> b = career()["lsJBb"];
  run("tick");
  EXPECT_FALSE(shown("index/GAME/jfb1"));
  EXPECT_TRUE(shown("index/GAME/jfb2"));
  EXPECT_EQ(place("jfb2", 1), "My team");
  EXPECT_EQ(place("jfb2", 2), b[1]);
  EXPECT_EQ(place("jfb2", 3), b[0]);
  EXPECT_EQ(place("jfb2", 4), b[11]);
  EXPECT_EQ(place("jfb2", 16), b[2]);  // the first of the zeros in table order is last
  EXPECT_EQ(points("jfb2", 16), "0");

  // Stage 3 after the group: the board goes on showing the group's final
  // points, which the counters hold until week 38.
  drive->game().app.career.sj = 3;
  run("tick");
  EXPECT_EQ(place("jfb2", 1), "My team");
  EXPECT_EQ(place("jfb2", 16), b[2]);
  EXPECT_TRUE(shown("index/GAME/jfb2"));
}

// A hub opened after the group ended (a relaunch in week 37) shows the
// group's board with the group's points, never the qualifier's board.
TEST_F(Hub, RelaunchAfterTheGroupShowsTheGroupBoard) {
  openHub({{"sj", 2}, {"dqz", 37}, {"zdjf16", 30}, {"zdjf5", 28}});
  const std::vector<std::string> b = career()["lsJBb"];
  run("tick");
  EXPECT_FALSE(shown("index/GAME/jfb1"));
  EXPECT_TRUE(shown("index/GAME/jfb2"));
  EXPECT_EQ(place("jfb2", 1), "My team");
  EXPECT_EQ(place("jfb2", 2), b[4]);
}

TEST_F(Hub, FromWeek38BothBoardsHiddenAndCountersZeroInTheStore) {
  json keys{{"dqz", 38}, {"sj", 1}, {"jhspm", 4}};
  for (int k = 1; k <= 16; ++k) keys[cat("zdjf", k)] = k;
  openHub(keys);
  run("tick");
  EXPECT_FALSE(shown("index/GAME/jfb1"));
  EXPECT_FALSE(shown("index/GAME/jfb2"));
  const json s = store();
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(s[cat("zdjf", k)], 0) << k;
  EXPECT_EQ(s["jhspm"], 4);
  const json c = career();
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(c[cat("zdjf", k)], 0) << k;

  // Week 37 leaves the counters alone.
  openHub({{"dqz", 37}, {"sj", 1}, {"zdjf1", 5}});
  run("tick");
  EXPECT_EQ(store()["zdjf1"], 5);
  EXPECT_TRUE(shown("index/GAME/jfb2"));
}

TEST_F(Hub, RankingListPagesFollowTheCareer) {
  openHub({{"zdjf3", 4},
           {"zdjf10", 4},
           {"pm1", "Alpha"},
           {"pm2", "My team"},
           {"lxcczg", 3},
           {"scshu", 8},
           {"fssl", 420}});
  run("tick");
  run("tap index/GAME/phb");
  run("tick");
  // Standings: the same places as the hub's board.
  for (int p = 1; p <= 10; ++p) {
    EXPECT_EQ(text(cat("index/GAME/DUC/box/standings/team", p)), place("jfb1", p));
  }
  EXPECT_EQ(text("index/GAME/DUC/box/standings/points1"), "4 pts");
  EXPECT_FALSE(shown("index/GAME/DUC/box/standings/team11"));
  EXPECT_FALSE(shown("index/GAME/DUC/box/ranking"));

  run("tap index/GAME/DUC/box/scan");
  EXPECT_TRUE(shown("index/GAME/DUC/box/ranking"));
  EXPECT_FALSE(shown("index/GAME/DUC/box/standings"));
  EXPECT_EQ(text("index/GAME/DUC/box/ranking/pm1"), "1.  Alpha");
  EXPECT_EQ(text("index/GAME/DUC/box/ranking/pm2"), "2.  My team");
  EXPECT_EQ(text("index/GAME/DUC/box/ranking/pm3"), "");

  run("tap index/GAME/DUC/box/fsan");
  EXPECT_TRUE(shown("index/GAME/DUC/box/records"));
  EXPECT_EQ(text("index/GAME/DUC/box/records/fans"), "Fans: 420");
  EXPECT_EQ(text("index/GAME/DUC/box/records/win"), "Best winning run: 3");
  EXPECT_EQ(text("index/GAME/DUC/box/records/total"), "Total wins: 8");

  // The panel is modal: the hub behind it takes no taps.
  EXPECT_EQ(run("tap index/GAME/riqi")["target"], "index/GAME/DUC/veil");
  run("tap index/GAME/DUC/box/lsan");
  EXPECT_TRUE(shown("index/GAME/DUC/box/standings"));
  run("tap index/GAME/DUC/box/clo");
  EXPECT_FALSE(exists("index/GAME/DUC"));
}

TEST_F(Hub, RankingListReadsOnePtAndPtsForEveryOtherCount) {
  // Counts apart from each other, so each place holds one known row; the
  // five rows left on 0 take places 6 to 10.
  openHub({{"zdjf1", 1}, {"zdjf2", 0.5}, {"zdjf3", 2}, {"zdjf4", 1.5}, {"zdjf5", 11}});
  const std::vector<std::string> a = career()["lsJBa"];
  run("tick");
  run("tap index/GAME/phb");
  run("tick");
  const auto team = [&](int p) {
    return text("index/GAME/DUC/box/standings/team" + std::to_string(p));
  };
  const auto pts = [&](int p) {
    return text("index/GAME/DUC/box/standings/points" + std::to_string(p));
  };
  const struct {
    int place;
    std::string team, points;
  } rows[] = {{1, a[4], "11 pts"}, {2, a[2], "2 pts"},   {3, a[3], "1.5 pts"},
              {4, a[0], "1 pt"},   {5, a[1], "0.5 pts"}, {6, "My team", "0 pts"},
              {10, a[5], "0 pts"}};
  for (const auto& r : rows) {
    SCOPED_TRACE("place " + std::to_string(r.place));
    EXPECT_EQ(team(r.place), r.team);
    EXPECT_EQ(pts(r.place), r.points);
  }

  // The texts follow the counters: a row that falls to 1 point reads "1 pt",
  // one that rises from 1 reads "pts".
  drive->game().app.career.zdjf[4] = 1;
  drive->game().app.career.zdjf[0] = 3;
  run("tick");
  EXPECT_EQ(team(1), a[0]);
  EXPECT_EQ(pts(1), "3 pts");
  EXPECT_EQ(team(4), a[4]);
  EXPECT_EQ(pts(4), "1 pt");

  // The group's sixteen rows read the same way.
  run("tap index/GAME/DUC/box/clo");
  json group{{"sj", 1}, {"dqz", 24}};
  for (int k = 1; k <= 16; ++k) group["zdjf" + std::to_string(k)] = 0;
  group["zdjf1"] = 1;
  group["zdjf2"] = 4;
  group["zdjf16"] = 1;  // the user's row
  openHub(group);
  const std::vector<std::string> b = career()["lsJBb"];
  run("tick");
  run("tap index/GAME/phb");
  run("tick");
  EXPECT_EQ(team(1), b[1]);
  EXPECT_EQ(pts(1), "4 pts");
  EXPECT_EQ(team(2), "My team");
  EXPECT_EQ(pts(2), "1 pt");
  EXPECT_EQ(team(3), b[0]);
  EXPECT_EQ(pts(3), "1 pt");
  EXPECT_EQ(pts(16), "0 pts");
}

}  // namespace
}  // namespace fs
