// The draft's grid at a glance: the page it shows, the players already
// signed, the ones out of reach with what is missing, and what is left to
// spend beside an open record panel.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace fs {
namespace {

class DraftGrid : public testing::GameTest {
 protected:
  std::string text(const std::string& path) { return node(path)["text"]; }
  bool shown(const std::string& path) { return node(path)["visible"].get<bool>(); }
};

TEST_F(DraftGrid, PagesSignedPlayersShortfallsAndWhatIsLeft) {
  openDraft("Grid Kites");
  const std::string first = text(draft("page"));
  ASSERT_EQ(first.rfind("Page 1 / ", 0), 0u) << first;
  run("press Next");
  ++page;
  EXPECT_EQ(text(draft("page")).rfind("Page 2 / ", 0), 0u);
  run("press Previous");
  --page;

  // A signed player is marked on his card.
  buy(3);
  EXPECT_TRUE(shown(draft("card3/short")));
  EXPECT_EQ(text(draft("card3/short/wz")), "Signed");
  EXPECT_FALSE(shown(draft("card1/short")));

  // With little money left, the cards say what is missing.
  drive->game().app.career.zhiji = 0.5;
  run("press Next");
  run("press Previous");
  EXPECT_TRUE(shown(draft("card1/short")));
  EXPECT_EQ(text(draft("card1/short/wz")).rfind("Transfer short", 0), 0u);

  // The record panel keeps what is left in sight.
  openRecord(2);
  EXPECT_EQ(text(draft("nxuan/left")).rfind("Left to spend: 0.5  K", 0), 0u);
}

}  // namespace
}  // namespace fs
