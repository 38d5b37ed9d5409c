#include "screens/career/Game.h"

#include "platform/BuildSettings.h"
#include "screens/career/StartMenu.h"

namespace fs {

Game::Game(rt::Platform& platform, OpenedStore opened, std::uint64_t seed)
    : rt(platform),
      store(std::move(opened.store)),
      rng(seed),
      ads(rt),
      app(rt, *store, rng, ads, opened.status, std::move(opened.movedAside)) {
  shell = &rt.root().make<StartMenu>(app);
  ads.showBanner(settings::kBannerUnit);
}

Game::~Game() {
  // Screens refer to the context; take them down before it goes.
  rt.clearStage();
}

}  // namespace fs
