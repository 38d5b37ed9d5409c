// The record panel every screen shows: its veil and its action row from a
// table, shown and hidden together, in the popup band of its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "screens/players/RecordPanel.h"
#include "screens/ui/Layer.h"
#include "screens/ui/NoticeBox.h"

namespace fs {
namespace {

class RecordPanelTest : public ::testing::Test {
 protected:
  RecordPanelTest() {
    screen.setBounds(0, 0, rt::kStageWidth, rt::kStageHeight);
    screen.panel = rt::PanelLook{};
    screen.onTap([this] { ++screenTaps; });
    // A widget of the screen under the panel's left edge, where only the veil covers it.
    auto& widget = screen.make<rt::Node>("widget");
    widget.setBounds(0, 200, 20, 40);
    widget.panel = rt::PanelLook{};
    widget.onTap([this] { ++widgetTaps; });
  }

  RecordPanel& add(std::vector<std::string>& taps) {
    return RecordPanel::add(screen, "XUANS", "veil",
                            {{"buy", "Buy", [&taps] { taps.emplace_back("buy"); }},
                             {"close", "Close", [&taps] { taps.emplace_back("close"); }}});
  }

  static float centreX(const rt::Node& n) { return n.stageBounds().x + n.stageBounds().w / 2; }
  static float centreY(const rt::Node& n) { return n.stageBounds().y + n.stageBounds().h / 2; }

  rt::NullPlatform platform;
  rt::Runtime runtime{platform};
  rt::Node& screen = runtime.root().make<rt::Node>("screen");
  int screenTaps = 0, widgetTaps = 0;
};

TEST_F(RecordPanelTest, ButtonsFromTheTableRunTheirActionsAlongTheButtonRow) {
  std::vector<std::string> taps;
  RecordPanel& panel = add(taps);
  Button* buy = panel.button("buy");
  Button* close = panel.button("close");
  ASSERT_NE(buy, nullptr);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(panel.button("upgrade"), nullptr);
  EXPECT_EQ(buy->label(), "Buy");
  EXPECT_EQ(close->label(), "Close");
  // Left to right in table order, the last one at the page's right edge.
  EXPECT_FLOAT_EQ(buy->y, RecordPage::kButtonRow);
  EXPECT_FLOAT_EQ(close->y, RecordPage::kButtonRow);
  EXPECT_FLOAT_EQ(close->x + close->w + RecordPanel::kButtonGap, panel.w);
  EXPECT_FLOAT_EQ(buy->x + buy->w + RecordPanel::kButtonGap, close->x);

  panel.show();
  runtime.tap(centreX(*buy), centreY(*buy));
  runtime.tap(centreX(*close), centreY(*close));
  EXPECT_EQ(taps, (std::vector<std::string>{"buy", "close"}));
}

TEST_F(RecordPanelTest, ActionsSharingAPlaceStandOnOneSpotAndTheShownOneTakesTheTap) {
  // The market's row: three actions on one spot, shown one at a time, then "Close".
  std::vector<std::string> taps;
  auto note = [&taps](const char* name) { return [&taps, name] { taps.emplace_back(name); }; };
  RecordPanel& panel = RecordPanel::add(screen, "XUANS", "veil",
                                        {{"upgrade", "Upgrade", note("upgrade")},
                                         {"sell", "Sell out", note("sell"), true},
                                         {"buy", "Buy", note("buy"), true},
                                         {"close", "Close", note("close")}});
  Button* upgrade = panel.button("upgrade");
  Button* sell = panel.button("sell");
  Button* buy = panel.button("buy");
  Button* close = panel.button("close");
  ASSERT_TRUE(upgrade && sell && buy && close);
  // Two places: the shared one, then "Close" at the page's right edge.
  for (Button* shared : {sell, buy}) {
    EXPECT_FLOAT_EQ(shared->x, upgrade->x);
    EXPECT_FLOAT_EQ(shared->y, upgrade->y);
  }
  EXPECT_FLOAT_EQ(close->x + close->w + RecordPanel::kButtonGap, panel.w);
  EXPECT_FLOAT_EQ(upgrade->x + upgrade->w + RecordPanel::kButtonGap, close->x);

  panel.show();
  const float spotX = centreX(*upgrade), spotY = centreY(*upgrade);
  for (Button* shown : {upgrade, sell, buy}) {
    for (Button* b : {upgrade, sell, buy}) b->visible = b == shown;
    runtime.tap(spotX, spotY);
  }
  runtime.tap(centreX(*close), centreY(*close));
  EXPECT_EQ(taps, (std::vector<std::string>{"upgrade", "sell", "buy", "close"}));
}

TEST_F(RecordPanelTest, VeilAndPageShowAndHideTogetherAndKeepTapsFromTheScreen) {
  std::vector<std::string> taps;
  RecordPanel& panel = add(taps);
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(panel.veil().visible);
  EXPECT_EQ(runtime.tap(10, 220), screen.child("widget"));

  panel.show();
  EXPECT_TRUE(panel.shown());
  EXPECT_TRUE(panel.veil().visible);
  // Beside the page the veil takes the tap; nothing of the screen reacts.
  EXPECT_EQ(runtime.tap(10, 220), &panel.veil());
  EXPECT_EQ(widgetTaps, 1);
  EXPECT_EQ(screenTaps, 0);

  panel.hide();
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(panel.veil().visible);
  EXPECT_EQ(runtime.tap(10, 220), screen.child("widget"));
  EXPECT_EQ(widgetTaps, 2);
}

TEST_F(RecordPanelTest, SitsInThePopupBandBehindTheNoticeBox) {
  // The notice box comes first, the panel later: the box still draws in front.
  auto& ggb = screen.make<NoticeBox>();
  std::vector<std::string> taps;
  RecordPanel& panel = add(taps);
  EXPECT_EQ(panel.layer, layer::kPopup);
  EXPECT_EQ(panel.veil().layer, layer::kPopup);
  panel.show();
  ggb.notice("A word on the player.");
  Button* buy = panel.button("buy");
  EXPECT_NE(runtime.tap(centreX(*buy), centreY(*buy)), buy);
  EXPECT_TRUE(taps.empty());
  EXPECT_EQ(screen.children().back().get(), &ggb);
}

}  // namespace
}  // namespace fs
