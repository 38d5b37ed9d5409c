// A new career's first weeks, played by taps from the start menu: the draft,
// the welcome notice, the join messages, training week 1, the refused match of
// week 2 without a layout, the layout, and the match of week 2.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Cat.h"

namespace fs {
namespace {

using nlohmann::json;

class FirstWeeks : public testing::GameTest {};

TEST_F(FirstWeeks, FromTheStartMenuToTheFirstMatch) {
  foundCareer("星火", {3, 8, 13, 18, 23});
  ASSERT_TRUE(exists("index/GAME"));
  run("tick");
  EXPECT_EQ(node("index/GAME/zdmc")["text"], "星火");

  // The welcome notice first; its Ok is remembered in the store.
  EXPECT_TRUE(node("index/GAME/ggb")["visible"]);
  run("press Ok");
  EXPECT_EQ(store()["gamedyc"], 1);

  // Five join messages wait; each is read and tapped away.
  run("wait 600");
  ASSERT_TRUE(node("index/GAME/xiaoan")["visible"]);
  run("press new message");
  run("wait 250");
  for (int left = 5; left > 0; --left) {
    EXPECT_NE(
        node("index/GAME/nxiao/wz")["text"].get<std::string>().find("Already transfer to星火"),
        std::string::npos);
    run("tap index/GAME/nxiao");
    run("wait 1100");
    EXPECT_EQ(store()["xxArr"].size(), static_cast<std::size_t>(left - 1));
  }
  EXPECT_EQ(node("index/GAME/nxiao/wz")["text"], "no new messages");
  run("tap index/GAME/nxiao");
  run("wait 600");

  // Week 1 is a training week; a lost card still ends it.
  EXPECT_EQ(node("index/GAME/riqi/a2")["text"], "No1Week");
  training().loseCard();
  run("wait 1000");
  EXPECT_FALSE(exists("index/GAME/XLZR"));
  EXPECT_EQ(career()["dqz"], 2);
  EXPECT_EQ(store()["dqz"], 2);

  // Week 2 is a match week, but no layout is saved yet.
  run("tick");
  EXPECT_EQ(node("index/GAME/xlan")["label"], "Match");
  EXPECT_EQ(node("index/GAME/xldz")["text"],
            "The next match:" + career()["lsJBa"][0].get<std::string>());
  run("press Match");
  EXPECT_EQ(node("index/GAME/ggb/box/wz")["text"],
            "You don't have a basic team arrangement, please click on the <Tactical layout> button "
            "to decorate a team.");
  run("press Ok");
  EXPECT_FALSE(exists("index/GAME/BISHAI"));

  // The layout: five placements, each saved at once.
  run("press Tactical layout");
  run("press Ok");  // its introduction
  for (int position = 1; position <= 5; ++position) {
    // The first card still shown is the next player to place.
    std::string card;
    for (int k = 1; k <= 5 && card.empty(); ++k) {
      const std::string path = cat("index/GAME/BZMV/A", k);
      if (node(path)["visible"].get<bool>()) card = path;
    }
    ASSERT_FALSE(card.empty());
    run("tick 31");
    run("tap " + card);
    run("press Ok");
    EXPECT_EQ(store()["zrArr"].size(), static_cast<std::size_t>(position));
  }
  run("press Close");
  EXPECT_FALSE(exists("index/GAME/BZMV"));

  // With a layout the match opens.
  run("press Match");
  EXPECT_TRUE(exists("index/GAME/BISHAI"));

  // A relaunch finds the whole career.
  run("restart");
  run("tap index/dq");
  run("wait 1200");
  json c = career();
  EXPECT_EQ(c["ZDMC"], "星火");
  EXPECT_EQ(c["dqz"], 2);
  EXPECT_EQ(c["zrArr"].size(), 5u);
  EXPECT_TRUE(c["xxArr"].empty());
  EXPECT_EQ(c["xlcs"], 1);
}

}  // namespace
}  // namespace fs
