/*
 * Shows a placeholder banner and interstitial as nodes of one top layer under the stage root. Each
 * is built on first use and afterwards only shown or hidden, so the pointers stay null until then.
 * Every interstitial showing uses up a ready flag, which a load sets through a runtime timer.
 */
#include "platform/ads/Ads.h"

namespace fs {

namespace {
constexpr float kBannerW = 320, kBannerH = 32;
constexpr int kAdsLayer = 1000;
}  // namespace

Ads::Ads(rt::Runtime& rt) : rt_(rt) {
  auto ads = std::make_unique<rt::Node>("ads");
  ads->layer = kAdsLayer;  // over everything the game shows
  layer_ = &rt_.root().addChild(std::move(ads));
  layer_->w = rt::kStageWidth;
  layer_->h = rt::kStageHeight;
}

void Ads::showBanner(const std::string& bannerUnit) {
  if (banner_ == nullptr) {
    banner_ = &layer_->make<rt::Node>("banner", "banner");
    banner_->picture = "banner";
    banner_->w = kBannerW;
    banner_->h = kBannerH;
    banner_->x = (rt::kStageWidth - kBannerW) / 2;
    banner_->y = rt::kStageHeight - kBannerH;
    // The placeholder has no effect on the game: it takes no taps.
    banner_->mouseEnabled = false;
    auto& unit = banner_->make<rt::TextField>("unit", bannerUnit);
    unit.visible = false;
  }
  banner_->visible = true;
}

bool Ads::bannerShown() const { return banner_ != nullptr && banner_->shownOnStage(); }

void Ads::loadInterstitial(const std::string& unit) {
  unit_ = unit;
  rt_.after(
      0, [this] { ready_ = true; }, layer_);
}

bool Ads::showInterstitial() {
  if (!ready_) return false;
  ready_ = false;
  if (interstitial_ == nullptr) {
    interstitial_ = &layer_->make<rt::Node>("interstitial", "interstitial");
    interstitial_->picture = "interstitial";
    interstitial_->w = rt::kStageWidth;
    interstitial_->h = rt::kStageHeight;
    auto& close = interstitial_->make<rt::Node>("close", "button");
    close.picture = "button";
    close.w = 120;
    close.h = 44;
    // 136 is the button's width of 120 plus a 16 unit margin, matching the one above it.
    close.x = rt::kStageWidth - 136;
    close.y = 16;
    auto& label = close.make<rt::TextField>("wz", "Close");
    label.w = close.w;
    label.h = close.h;
    label.y = 10;
    label.align = rt::Align::Center;
    // Closing only hides the node, so the next showing reuses it, button included.
    close.onTap([this] { interstitial_->visible = false; });
  }
  interstitial_->visible = true;
  // The banner shares this layer and may have been added later, so the order is renewed at each
  // showing.
  interstitial_->bringToFront();
  return true;
}

bool Ads::interstitialShown() const {
  return interstitial_ != nullptr && interstitial_->shownOnStage();
}

}  // namespace fs
