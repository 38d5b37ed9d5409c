// The advertising layer: the banner at the bottom centre above every screen,
// and the interstitial's load, ready and show.
#include <gtest/gtest.h>

#include "platform/ads/Ads.h"

namespace fs {
namespace {

TEST(Ads, BannerSitsAboveScreensAndTakesNoTaps) {
  rt::NullPlatform platform;
  rt::Runtime rt(platform);
  Ads ads(rt);
  auto& screen = rt.root().make<rt::Node>("screen");
  screen.w = rt::kStageWidth;
  screen.h = rt::kStageHeight;
  screen.panel = rt::PanelLook{};
  ads.showBanner("unit-1");
  EXPECT_TRUE(ads.bannerShown());
  EXPECT_EQ(rt.root().children().back()->name, "ads");
  const rt::Rect b = rt.root().find("ads/banner")->stageBounds();
  EXPECT_FLOAT_EQ(b.x + b.w / 2, rt::kStageWidth / 2.0f);
  EXPECT_FLOAT_EQ(b.y + b.h, rt::kStageHeight);
  EXPECT_EQ(rt.tap(b.x + 5, b.y + 5), &screen);  // the tap goes through to the game
}

TEST(Ads, InterstitialShowsOnlyOnceLoadedAndClosesByItsButton) {
  rt::NullPlatform platform;
  rt::Runtime rt(platform);
  Ads ads(rt);
  EXPECT_FALSE(ads.showInterstitial());
  ads.loadInterstitial("unit-2");
  EXPECT_FALSE(ads.interstitialReady());
  rt.runFrames(1);
  EXPECT_TRUE(ads.interstitialReady());
  EXPECT_TRUE(ads.showInterstitial());
  EXPECT_TRUE(ads.interstitialShown());
  EXPECT_FALSE(ads.interstitialReady());  // one load, one show
  const rt::Rect close = rt.root().find("ads/interstitial/close")->stageBounds();
  rt.tap(close.x + close.w / 2, close.y + close.h / 2);
  EXPECT_FALSE(ads.interstitialShown());
}

}  // namespace
}  // namespace fs
