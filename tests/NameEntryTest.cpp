// The name entry as a new player meets it: a hint that reads as a hint, the
// length against its limit, Enter to confirm, and a name of spaces refused.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "screens/ui/Look.h"

namespace fs {
namespace {

class NameEntry : public testing::GameTest {
 protected:
  void open() {
    run("tap index/newa");
    run("wait 200");
  }
  std::string text(const std::string& path) { return node(path)["text"]; }
  bool shown(const std::string& path) { return node(path)["visible"].get<bool>(); }
  rt::Color colour(const std::string& path) {
    return static_cast<rt::TextField*>(drive->game().rt.root().find(path))->color;
  }
};

TEST_F(NameEntry, HintCountEnterAndSpaces) {
  open();
  // Before the first tap the field shows its hint in the hint's colour.
  EXPECT_EQ(text("index/BEGIN/zdmc"), "Tap here to name your team");
  EXPECT_EQ(colour("index/BEGIN/zdmc"), look::kSecondary);
  run("tap index/BEGIN/zdmc");
  run("tick");
  EXPECT_EQ(text("index/BEGIN/zdmc"), "");
  EXPECT_TRUE(shown("index/BEGIN/placeholder")) << "an empty field shows the hint";
  EXPECT_EQ(text("index/BEGIN/count"), "0 / 16");

  // Typing: the typed name in the text colour, the hint gone, the count; at
  // the limit the count says so.
  run("type index/BEGIN/zdmc Sixteen letters!!!!");
  run("tick");
  EXPECT_EQ(text("index/BEGIN/zdmc"), "Sixteen letters!");
  EXPECT_EQ(colour("index/BEGIN/zdmc"), look::kText);
  EXPECT_FALSE(shown("index/BEGIN/placeholder"));
  EXPECT_EQ(text("index/BEGIN/count"), "16 / 16");
  EXPECT_EQ(colour("index/BEGIN/count"), look::kWarning);

  // Enter confirms like the button; Cancel empties the field and the hint is back.
  run("key enter");
  EXPECT_TRUE(shown("index/BEGIN/ggb"));
  run("press Cancel");
  run("tick");
  EXPECT_EQ(text("index/BEGIN/zdmc"), "");
  EXPECT_TRUE(shown("index/BEGIN/placeholder"));
  EXPECT_FALSE(shown("index/BEGIN/qd"));
  run("key enter");  // nothing to confirm
  EXPECT_FALSE(shown("index/BEGIN/ggb"));

  // A name of spaces only is refused with a notice.
  run("type index/BEGIN/zdmc    ");
  run("tick");
  ASSERT_TRUE(shown("index/BEGIN/qd"));
  run("press 确定");
  EXPECT_NE(text("index/BEGIN/ggb/box/wz").find("not a space"), std::string::npos);
  run("press Ok");
  EXPECT_FALSE(exists("index/BEGIN/CRD"));
  EXPECT_EQ(career()["ZDMC"], "");
}

// The back end hears of a new career once, when the draft has written it
// (the browser asks then to keep its storage), and not when one is continued.
TEST_F(NameEntry, TellsTheBackEndOnceTheNewCareerIsWritten) {
  int founded = 0;
  std::size_t squadStored = 0;
  std::string nameStored;
  const auto listen = [&] {
    drive->game().app.onCareerFounded = [&] {
      ++founded;
      const Store& s = *drive->game().store;
      squadStored = s.readRecords("heroarr").value_or(Records{}).size();
      nameStored = s.readText("zdmc").value_or("");
    };
  };
  listen();
  openDraft("Nightfall");
  for (int id : {3, 8, 13, 18}) buy(id);
  EXPECT_EQ(founded, 0) << "four players found no career";
  openRecord(23);
  run("press Buy");
  run("tick 3");
  EXPECT_EQ(founded, 1);
  EXPECT_EQ(squadStored, 5u);
  EXPECT_EQ(nameStored, "Nightfall");
  ASSERT_TRUE(exists("index/GAME"));
  run("wait 2000");
  EXPECT_EQ(founded, 1) << "the hub founds nothing more";

  // Continued after a restart, the career is not founded again.
  run("restart");
  founded = 0;
  listen();
  run("tap index/dq");
  run("wait 1200");
  ASSERT_TRUE(exists("index/GAME"));
  EXPECT_EQ(founded, 0);
}

}  // namespace
}  // namespace fs
