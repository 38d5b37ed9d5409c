// The founding draft hands over to the hub through the name entry and the
// start menu over a few frame ticks. Whatever the user taps in those ticks,
// exactly one hub opens, on the career the draft saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace fs {
namespace {

class HandOver : public testing::GameTest {
 protected:
  ~HandOver() override { drive.reset(); }  // before the extra store folders go
  // Everything but the frame tick that completes the draft.
  void buyFive() {
    openDraft("Copper Kites");
    for (int id : {3, 8, 13, 18, 23}) buy(id);
  }
  int hubs() {
    int n = 0;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
      if (j.value("name", "") == "GAME") ++n;
      if (j.contains("children"))
        for (const auto& c : j["children"]) walk(c);
    };
    walk(run("tree")["tree"]);
    return n;
  }
  std::vector<std::unique_ptr<testing::TempDir>> dirs;
  // One hub, on the career the draft completed, and that career in the store.
  void expectOneWholeCareer() {
    run("wait 1000");
    EXPECT_EQ(hubs(), 1);
    const nlohmann::json c = career();
    EXPECT_EQ(c["ZDMC"], "Copper Kites");
    EXPECT_EQ(c["heroArr"].size(), 5u);
    EXPECT_EQ(node("index/GAME/zdmc")["text"], "Copper Kites");
    const nlohmann::json s = store();
    EXPECT_EQ(s["zdmc"], "Copper Kites");
    EXPECT_EQ(s["heroarr"].size(), 5u);
    EXPECT_EQ(s["zdArr"].size(), 249u);
    for (const auto& id : s["zdArr"]) {
      EXPECT_GE(id.get<int>(), 1);
      EXPECT_LE(id.get<int>(), kPoolSize);
    }
  }
};

// Each replay starts right after the fifth purchase; the commands are the
// taps a user can make while the hand-over runs (a refused tap may fail).
TEST_F(HandOver, TapsDuringTheHandOverNeverOpenASecondHubOrDraft) {
  const std::vector<std::vector<std::string>> replays = {
      {"tick 1", "tick 1", "press Continue", "wait 200"},
      {"tick 1", "tick 1", "press New game", "tick 1", "wait 200"},
      {"tick 1", "press 确定", "press Ok", "press Ok", "tap index/BEGIN/CRD/card7", "press Buy"},
      {"tick 1", "press 确定", "press Cancel", "press 确定", "press Ok", "tick 2"},
  };
  for (std::size_t r = 0; r < replays.size(); ++r) {
    SCOPED_TRACE("replay " + std::to_string(r + 1));
    if (r > 0) {
      drive.reset();
      dirs.push_back(std::make_unique<testing::TempDir>());
      drive = std::make_unique<Driver>(dirs.back()->path, 7);
    }
    buyFive();
    for (const auto& line : replays[r]) send(line);
    expectOneWholeCareer();
  }
}

}  // namespace
}  // namespace fs
