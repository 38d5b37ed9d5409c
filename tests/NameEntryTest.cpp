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

}  // namespace
}  // namespace fs
