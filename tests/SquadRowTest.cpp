// The row of squad cards A1..A5 that the training screen, the tactical layout
// and the squad panel share: slot order left to right, centred on the stage,
// and each card opens its own player's record.
#include <functional>
#include <string>

#include "GameFixture.h"

namespace fs::testing {
namespace {

class SquadRow : public GameTest {};

TEST_F(SquadRow, CardsInSlotOrderCentredEachOpeningItsPlayer) {
  struct Screen {
    std::string path;
    std::string panel;           // the record panel a card opens
    std::function<void()> open;  // from the hub to the screen
  };
  const Screen screens[] = {
      {"index/GAME/MYZR", "XUANS", [&] { run("wait 600"); }},
      {"index/GAME/XLZR", "nxuan",
       [&] {
         run("wait 600");
         training().open();
       }},
      {"index/GAME/BZMV", "XUANS",
       [&] {
         run("press Tactical layout");
         run("press Ok");
       }},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.path);
    openHub();
    s.open();
    auto card = [&](int k) { return s.path + "/A" + std::to_string(k); };
    auto x = [&](int k) { return node(card(k))["bounds"][0].get<float>(); };

    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(node(card(k))["visible"]) << "A" << k;
    // Even steps to the right, and as much room right of A5 as left of A1.
    EXPECT_GT(x(2), x(1));
    for (int k = 3; k <= 5; ++k) EXPECT_FLOAT_EQ(x(k) - x(k - 1), x(2) - x(1)) << "A" << k;
    EXPECT_FLOAT_EQ(960 - x(5) - node(card(5))["bounds"][2].get<float>(), x(1));

    run("tap " + card(4));
    EXPECT_TRUE(node(s.path + "/" + s.panel)["visible"]);
    EXPECT_EQ(node(s.path + "/" + s.panel + "/d1")["text"], "Player4");
  }
}

}  // namespace
}  // namespace fs::testing
