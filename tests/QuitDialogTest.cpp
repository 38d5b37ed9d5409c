// The quit dialog is the game's own notice box, in front of every screen, and
// answers by taps as well as through the driver's dialog command.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace fs {
namespace {

class QuitDialog : public testing::GameTest {};

TEST_F(QuitDialog, DrawnByTheGameInFrontOfTheHubAndAnsweredByTaps) {
  openHub();
  run("key back");
  EXPECT_TRUE(node("index/quit")["visible"].get<bool>());
  EXPECT_EQ(node("index/quit/box/title")["text"], "Shut down");
  EXPECT_EQ(node("index/quit/box/wz")["text"], "You want to quit?");
  // It stands in front of the hub: a tap on the hub's buttons reaches the dialog.
  EXPECT_EQ(run("tap index/GAME/xlan")["target"].get<std::string>().rfind("index/quit", 0), 0u);
  run("press NO!");
  EXPECT_FALSE(node("index/quit")["visible"].get<bool>());
  EXPECT_TRUE(run("dialog")["dialog"].is_null());
  run("key back");
  const nlohmann::json answer = run("press YES!");
  EXPECT_EQ(drive->exitCode(), 0) << answer.dump();
}

// The back key on the open quit dialog is its last button, "NO!": the dialog
// closes and the game goes on where it was; the next back key asks again.
TEST_F(QuitDialog, TheBackKeyOnTheOpenDialogAnswersNo) {
  openHub();
  run("key back");
  ASSERT_TRUE(node("index/quit")["visible"].get<bool>());
  EXPECT_EQ(run("dialog")["dialog"]["buttons"].back(), "NO!");
  run("key back");
  EXPECT_FALSE(node("index/quit")["visible"].get<bool>());
  EXPECT_TRUE(run("dialog")["dialog"].is_null());
  EXPECT_FALSE(drive->exitCode().has_value());
  EXPECT_EQ(run("tap index/GAME/xlan")["target"].get<std::string>().rfind("index/GAME", 0), 0u)
      << "the hub takes taps again";
  run("key back");
  EXPECT_TRUE(node("index/quit")["visible"].get<bool>());
}

}  // namespace
}  // namespace fs
