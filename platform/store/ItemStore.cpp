#include "platform/store/ItemStore.h"

#include <algorithm>
#include <string_view>

namespace fs {

namespace {

// Deepest nesting the item may have: one level for the object of keys, then
// the values, which go three deep (a squad: list, record, list of heroes). An
// item nested far deeper cannot be ours, and copying it could run the stack out.
constexpr int kMaxNesting = 65;

}  // namespace

std::size_t utf16Units(const std::string& utf8) {
  std::size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
  }
  return units;
}

ItemStore::Opened ItemStore::open() noexcept {
  open_ = false;
  readOnly_ = false;
  movedAside_.clear();
  values_.clear();
  itemUnits_ = 0;
  try {
    if (!storage_.available()) return Opened::Unavailable;
    const std::string name = kItemName;
    const std::optional<std::string> text = storage_.get(name);
    bool damaged = false;
    if (text) {
      nlohmann::json j;
      if (jsonNestingWithin(*text, kMaxNesting)) {
        j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
      }
      if (!j.is_object()) {
        damaged = true;
      } else {
        for (auto& [key, value] : j.items()) values_.load(key, value);
        itemUnits_ = utf16Units(name) + utf16Units(*text);
      }
    }
    if (damaged) {
      // Kept under the first free name beside it, never deleted: the copy must
      // land before the item goes. Where even that is refused, the item stays
      // as it is and the game plays without saving.
      values_.clear();
      std::string aside;
      for (int n = 1; n < 1000 && aside.empty(); ++n) {
        std::string candidate = name + kDamagedTag + std::to_string(n);
        if (!storage_.get(candidate)) aside = std::move(candidate);
      }
      if (aside.empty() || !storage_.set(aside, *text)) return Opened::Unavailable;
      storage_.remove(name);
      movedAside_ = aside;
    }
    // One small real write tells whether the storage takes writes at all.
    if (!storage_.set(kProbeName, "1")) {
      readOnly_ = true;
    } else {
      storage_.remove(kProbeName);
    }
    open_ = true;
    if (damaged) return Opened::RecoveredFromDamage;
    return readOnly_ ? Opened::ReadOnly : Opened::Opened;
  } catch (...) {
    values_.clear();
    open_ = false;
    return Opened::Unavailable;
  }
}

std::optional<nlohmann::json> ItemStore::readJson(const std::string& key) const {
  return values_.read(key);
}

void ItemStore::write(const std::string& key, const Value& value) {
  values_.write(key, valueToJson(value));
}

void ItemStore::remove(const std::string& key) { values_.remove(key); }

bool ItemStore::flush(std::size_t minRoom) {
  if (!values_.pending()) return true;
  if (!open_ || readOnly_) return false;
  const nlohmann::json item = values_.merged();
  const std::string text = item.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::string name = kItemName;
  const std::size_t units = utf16Units(name) + utf16Units(text);
  const std::size_t others = storage_.usedUnits() - std::min(storage_.usedUnits(), itemUnits_);
  const std::size_t after = others + units;
  // Two bytes a code unit, as the quota counts them.
  if (after > kQuotaUnits || (kQuotaUnits - after) * 2 < minRoom) return false;
  if (!storage_.set(name, text)) return false;
  ++itemWrites_;
  itemUnits_ = units;
  values_.commit();
  return true;
}

std::vector<std::string> ItemStore::keys() const { return values_.keys(); }

}  // namespace fs
