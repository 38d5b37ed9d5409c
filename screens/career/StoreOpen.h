#pragma once
// Opening the save store for a game, from a store on disk that the caller
// made (a test makes one that may not write its file).
#include <memory>
#include <string>

#include "platform/store/SqliteStore.h"
#include "screens/career/Game.h"

namespace fs {

// Opens `disk` in the folder and tells how it came up; falls back to a store
// in memory when the folder's store is held by another game or cannot be
// opened. A store that can be read but not written is kept: the career is
// played from it, and nothing of the session is saved.
OpenedStore openSaveStore(std::unique_ptr<SqliteStore> disk, const std::string& folder);

}  // namespace fs
