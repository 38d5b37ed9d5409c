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
  run("key back");  // a second back key opens no second dialog
  run("press NO!");
  EXPECT_FALSE(node("index/quit")["visible"].get<bool>());
  EXPECT_TRUE(run("dialog")["dialog"].is_null());
  run("key back");
  const nlohmann::json answer = run("press YES!");
  EXPECT_EQ(drive->exitCode(), 0) << answer.dump();
}

}  // namespace
}  // namespace fs
