#include "screens/career/StoreOpen.h"

namespace fs {

OpenedStore openSaveStore(const std::string& folder) {
  return openSaveStore(std::make_unique<SqliteStore>(), folder);
}

OpenedStore openSaveStore(std::unique_ptr<SqliteStore> disk, const std::string& folder) {
  OpenedStore out;
  switch (disk->open(folder)) {
    case OpenResult::Opened:
      out.store = std::move(disk);
      out.status = StoreStatus::Opened;
      return out;
    case OpenResult::RecoveredFromDamage:
      out.movedAside = disk->movedAsidePath().filename().string();
      out.store = std::move(disk);
      out.status = StoreStatus::RecoveredDamage;
      return out;
    case OpenResult::ReadOnly:
      // The career is read from the file; its flushes fail and keep what is
      // staged, so the session plays on in memory.
      out.store = std::move(disk);
      out.status = StoreStatus::ReadOnly;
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
