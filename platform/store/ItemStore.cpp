#include "platform/store/ItemStore.h"

#include <algorithm>
#include <string_view>

namespace fs {

namespace {

// Deepest nesting the item may have: one level for the object of keys, then
// the values, which go three deep (a squad: list, record, list of heroes). An
// item nested far deeper cannot be ours, and copying it could run the stack out.
constexpr int kMaxNesting = 65;

bool nestingWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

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
  committed_.clear();
  staged_.clear();
  itemUnits_ = 0;
  try {
    if (!storage_.available()) return Opened::Unavailable;
    const std::string name = kItemName;
    const std::optional<std::string> text = storage_.get(name);
    bool damaged = false;
    if (text) {
      nlohmann::json j;
      if (nestingWithin(*text, kMaxNesting)) {
        j = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
      }
      if (!j.is_object()) {
        damaged = true;
      } else {
        for (auto& [key, value] : j.items()) committed_[key] = value;
        itemUnits_ = utf16Units(name) + utf16Units(*text);
      }
    }
    if (damaged) {
      // Kept under the first free name beside it, never deleted: the copy must
      // land before the item goes. Where even that is refused, the item stays
      // as it is and the game plays without saving.
      committed_.clear();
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
    committed_.clear();
    staged_.clear();
    open_ = false;
    return Opened::Unavailable;
  }
}

std::optional<nlohmann::json> ItemStore::readJson(const std::string& key) const {
  if (auto s = staged_.find(key); s != staged_.end()) return s->second;
  if (auto c = committed_.find(key); c != committed_.end()) return c->second;
  return std::nullopt;
}

void ItemStore::write(const std::string& key, const Value& value) {
  nlohmann::json j = valueToJson(value);
  auto c = committed_.find(key);
  if (c != committed_.end() && c->second == j) {
    staged_.erase(key);  // the item holds this value already
    return;
  }
  staged_[key] = std::move(j);
}

void ItemStore::remove(const std::string& key) {
  if (!committed_.contains(key)) {
    staged_.erase(key);
    return;
  }
  staged_[key] = std::nullopt;
}

bool ItemStore::flush(std::size_t minRoom) {
  if (staged_.empty()) return true;
  if (!open_ || readOnly_) return false;
  nlohmann::json item = nlohmann::json::object();
  for (const auto& [key, value] : committed_) {
    auto s = staged_.find(key);
    if (s == staged_.end()) {
      item[key] = value;
    } else if (s->second) {
      item[key] = *s->second;
    }
  }
  for (const auto& [key, value] : staged_) {
    if (value && !committed_.contains(key)) item[key] = *value;
  }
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
  for (auto& [key, value] : staged_) {
    if (value) {
      committed_[key] = std::move(*value);
    } else {
      committed_.erase(key);
    }
  }
  staged_.clear();
  return true;
}

std::vector<std::string> ItemStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : committed_) {
    auto s = staged_.find(key);
    if (s == staged_.end() || s->second) out.push_back(key);
  }
  for (const auto& [key, value] : staged_) {
    if (value && !committed_.contains(key)) out.push_back(key);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace fs
