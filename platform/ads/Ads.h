#pragma once
// The advertising layer: load, ready and show like a real ad service, drawing
// a placeholder banner at the bottom centre and a placeholder interstitial.
// Its nodes live in a layer "ads" above every screen.
#include <string>

#include "platform/runtime/Runtime.h"

namespace fs {

class Ads {
 public:
  explicit Ads(rt::Runtime& rt);
  // Initialises the service with the banner unit and shows the banner.
  void showBanner(const std::string& bannerUnit);
  // Requests an interstitial; it is ready on the next frame tick.
  void loadInterstitial(const std::string& unit);
  bool interstitialReady() const { return ready_; }
  // Shows a ready interstitial over the game until its close button is tapped.
  // Returns false when none is ready.
  bool showInterstitial();
  bool bannerShown() const;
  bool interstitialShown() const;

 private:
  rt::Runtime& rt_;
  rt::Node* layer_ = nullptr;
  rt::Node* banner_ = nullptr;
  rt::Node* interstitial_ = nullptr;
  bool ready_ = false;
  std::string unit_;
};

}  // namespace fs
