#pragma once
// One running game: the runtime, the save store, the random source, the
// advertising layer, the application context and the shell screen. The window
// program and the headless driver each make one on their own back end.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/Ads.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/Store.h"
#include "rules/career/Random.h"
#include "screens/ui/App.h"

namespace fs {

class StartMenu;

// The save store opened for a game, with how it came up.
struct OpenedStore {
  std::unique_ptr<Store> store;
  StoreStatus status = StoreStatus::Opened;
  std::string movedAside;  // where a damaged file was kept
};

// Opens the store "zanbrel" in a folder; falls back to a store in memory when
// the folder's store is held by another game or cannot be opened.
OpenedStore openSaveStore(const std::string& folder);

class Game {
 public:
  Game(rt::Platform& platform, OpenedStore opened, std::uint64_t seed);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  rt::Runtime rt;
  std::unique_ptr<Store> store;
  Random rng;
  Ads ads;
  App app;
  StartMenu* shell = nullptr;
};

}  // namespace fs
