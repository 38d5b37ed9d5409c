#include "screens/ui/App.h"

#include "content/HeroPools.h"

namespace fs {

App::App(rt::Runtime& runtime, Store& store, Random& random, Ads& adService, StoreStatus status,
         std::string movedAside)
    : rt(runtime),
      rng(random),
      ads(adService),
      career(store),
      storeStatus(status),
      damagedFile(std::move(movedAside)) {
  for (int k = 1; k <= 5; ++k) cls.hero[k - 1] = content::heroPool(k);
}

}  // namespace fs
