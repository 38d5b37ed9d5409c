/*
 * Opens the save store of a folder and falls back to one in memory, so the result holds a store
 * whatever open reports. The status tells the caller which case it was.
 */
#include "platform/store/SqliteStore.h"
#include "shell/Game.h"

namespace fs {

OpenedStore openSaveStore(const std::string& folder) {
  OpenedStore out;
  auto disk = std::make_unique<SqliteStore>();
  switch (disk->open(folder)) {
    case OpenResult::Opened:
      out.store = std::move(disk);
      out.status = StoreStatus::Opened;
      return out;
    case OpenResult::RecoveredFromDamage:
      // The name is read before the move on the next line, which leaves disk empty.
      out.movedAside = disk->movedAsidePath().filename().string();
      out.store = std::move(disk);
      out.status = StoreStatus::RecoveredDamage;
      return out;
    case OpenResult::OpenElsewhere:
      // Another game has the career: play on in memory and leave its file alone.
      out.store = std::make_unique<MemoryStore>();
      out.status = StoreStatus::OpenElsewhere;
      return out;
    case OpenResult::Failed:
      break;
  }
  out.store = std::make_unique<MemoryStore>();
  out.status = StoreStatus::Unavailable;
  return out;
}

}  // namespace fs
