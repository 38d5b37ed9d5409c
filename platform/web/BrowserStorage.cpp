/*
 * Passes the item store's reads, writes and removals straight to the page's storage calls; it
 * caches nothing, so an absent item stays nullopt and a failed write false.
 */
#include "platform/web/BrowserStorage.h"

#include "platform/web/Page.h"

namespace fs::web {

bool BrowserStorage::available() const { return page::storageAvailable(); }
std::optional<std::string> BrowserStorage::get(const std::string& name) const {
  return page::storageGet(name);
}
bool BrowserStorage::set(const std::string& name, const std::string& text) {
  return page::storageSet(name, text);
}
void BrowserStorage::remove(const std::string& name) { page::storageRemove(name); }
std::size_t BrowserStorage::usedUnits() const { return page::storageUsedUnits(); }

}  // namespace fs::web
