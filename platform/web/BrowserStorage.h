#pragma once
// The browser's own storage (localStorage) as the item store's storage.
#include "platform/store/ItemStore.h"

namespace fs::web {

class BrowserStorage : public ItemStorage {
 public:
  bool available() const override;
  std::optional<std::string> get(const std::string& name) const override;
  bool set(const std::string& name, const std::string& text) override;
  void remove(const std::string& name) override;
  std::size_t usedUnits() const override;
};

}  // namespace fs::web
