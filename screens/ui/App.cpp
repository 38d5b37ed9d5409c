/*
 * Sets up the shared context over services it only refers to, and loads and stores the edition
 * setting.
 */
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
      damagedFile(std::move(movedAside)),
      edition(storedEdition(store)) {
  // Pool k sits at index k - 1, so pool 1 fills hero[0] and pool 5 fills hero[4].
  for (int k = 1; k <= 5; ++k) cls.hero[k - 1] = content::heroPool(k);
}

text::Edition storedEdition(const Store& store) {
  const std::optional<std::int32_t> stored = store.readInt(kEditionKey);
  return stored ? text::editionOf(*stored).value_or(text::Edition::Original)
                : text::Edition::Original;
}

void App::chooseEdition(text::Edition chosen) {
  // Set before the store is touched, so the choice holds even when the flush below fails.
  edition = chosen;
  Store& store = career.kksa;
  store.write(kEditionKey, static_cast<std::int32_t>(chosen));
  // A store that cannot be written keeps the choice for this run only.
  if (!store.flush(kMinRoom)) store.dropStaged();
}

}  // namespace fs
