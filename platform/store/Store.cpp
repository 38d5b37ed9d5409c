/*
 * Converts typed values to and from plain JSON and keeps staged changes apart from committed ones
 * in memory. A write goes through valueToJson into StagedValues; a typed read fetches the JSON
 * through the virtual readJson, then checks it against the requested type in valueFromJson. Reads
 * and key listings let a staged entry hide the committed one, and commit folds the staged entries
 * in. MemoryStore is a thin layer over StagedValues whose flush is just that commit.
 */
#include "platform/store/Store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace fs {

namespace {

// A whole number that fits in 32 bits. A number written as 5.0 is still whole.
std::optional<std::int32_t> intFromJson(const nlohmann::json& j) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // Unsigned goes first because is_number_integer is also true for unsigned numbers:
  // 18446744073709551615 read as int64 would become -1 and pass the range test below.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(hi)) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // The range is tested before the cast, since casting a double outside int32 is undefined. 5.0
    // passes, 5.5 fails the trunc test and 2147483648.0 fails the upper bound.
    if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d > hi) return std::nullopt;
    return static_cast<std::int32_t>(d);
  }
  return std::nullopt;
}

}  // namespace

nlohmann::json valueToJson(const Value& v) {
  return std::visit(
      [](const auto& x) -> nlohmann::json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Records>) {
          // Starting from array() makes an empty list come out as [] and not null, which
          // listFromJson would refuse.
          nlohmann::json a = nlohmann::json::array();
          for (const auto& r : x) a.push_back(r);
          return a;
        } else {
          return nlohmann::json(x);
        }
      },
      v);
}

namespace {

// Every element through `one`, or nothing when any element does not fit.
template <typename T, typename Decode>
std::optional<std::vector<T>> listFromJson(const nlohmann::json& j, Decode one) {
  if (!j.is_array()) return std::nullopt;
  std::vector<T> out;
  out.reserve(j.size());
  for (const auto& e : j) {
    std::optional<T> v = one(e);
    // One bad element drops the whole list, so a caller never gets a shortened one: [1, 2.5] read
    // as Integers is absent, not [1].
    if (!v) return std::nullopt;
    out.push_back(std::move(*v));
  }
  return out;
}

std::optional<std::string> textFromJson(const nlohmann::json& j) {
  if (!j.is_string()) return std::nullopt;
  return j.get<std::string>();
}

// Wraps a decoded value of one alternative into a Value. Built in place: GCC
// otherwise warns of an uninitialised variant under the sanitizers.
template <typename T>
std::optional<Value> wrap(std::optional<T>&& v) {
  std::optional<Value> out;
  if (v) out.emplace(std::in_place_type<T>, std::move(*v));
  return out;
}

}  // namespace

// The requested type decides the alternative, not the JSON: 5 reads as Integer or as Real, and []
// fits all three list types.
std::optional<Value> valueFromJson(const nlohmann::json& j, ValueType type) {
  switch (type) {
    case ValueType::Integer:
      return wrap(intFromJson(j));
    case ValueType::Real:
      return wrap(j.is_number() ? std::optional<double>(j.get<double>()) : std::nullopt);
    case ValueType::Text:
      return wrap(textFromJson(j));
    case ValueType::Texts:
      return wrap(listFromJson<std::string>(j, textFromJson));
    case ValueType::Integers:
      return wrap(listFromJson<std::int32_t>(j, intFromJson));
    case ValueType::Records:
      return wrap(listFromJson<nlohmann::json>(j, [](const nlohmann::json& e) {
        return e.is_object() ? std::optional<nlohmann::json>(e) : std::nullopt;
      }));
  }
  return std::nullopt;
}

std::optional<Value> Store::read(const std::string& key, ValueType type) const {
  auto j = readJson(key);
  if (!j) return std::nullopt;
  return valueFromJson(*j, type);
}

namespace {
// T must be the alternative valueFromJson builds for `type`; with a mismatched pair std::get
// throws bad_variant_access.
template <typename T>
std::optional<T> readAs(const Store& s, const std::string& key, ValueType type) {
  auto v = s.read(key, type);
  if (!v) return std::nullopt;
  return std::get<T>(std::move(*v));
}
}  // namespace

std::optional<std::int32_t> Store::readInt(const std::string& key) const {
  return readAs<std::int32_t>(*this, key, ValueType::Integer);
}
std::optional<double> Store::readReal(const std::string& key) const {
  return readAs<double>(*this, key, ValueType::Real);
}
std::optional<std::string> Store::readText(const std::string& key) const {
  return readAs<std::string>(*this, key, ValueType::Text);
}
std::optional<std::vector<std::string>> Store::readTexts(const std::string& key) const {
  return readAs<std::vector<std::string>>(*this, key, ValueType::Texts);
}
std::optional<std::vector<std::int32_t>> Store::readInts(const std::string& key) const {
  return readAs<std::vector<std::int32_t>>(*this, key, ValueType::Integers);
}
std::optional<Records> Store::readRecords(const std::string& key) const {
  return readAs<Records>(*this, key, ValueType::Records);
}

// Counts open brackets in one pass with no recursion, so deep input costs no stack here. With
// limit 1, "[1,2]" passes and "[[1]]" fails at its second bracket. It doesn't check that brackets
// match or that the text is valid JSON.
bool jsonNestingWithin(std::string_view text, int limit) {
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

std::optional<nlohmann::json> StagedValues::read(const std::string& key) const {
  // A staged removal is found here too and returns its empty optional, which keeps the committed
  // value from showing through.
  if (auto s = staged_.find(key); s != staged_.end()) return s->second;
  if (auto c = committed_.find(key); c != committed_.end()) return c->second;
  return std::nullopt;
}

void StagedValues::write(const std::string& key, nlohmann::json value) {
  auto c = committed_.find(key);
  // JSON numbers compare by value across their kinds, so 5.0 written over a committed 5 counts as
  // unchanged. A committed key without a readable value never matches, so a write to it is always
  // staged.
  if (c != committed_.end() && c->second && *c->second == value) {
    staged_.erase(key);  // back to what is committed: nothing to commit
    return;
  }
  staged_[key] = std::move(value);
}

void StagedValues::remove(const std::string& key) {
  // Tests for the key, not for a value, so that an unreadable entry still gets its removal staged.
  // A key that was only staged just loses its staged write.
  if (!committed_.contains(key)) {
    staged_.erase(key);
    return;
  }
  staged_[key] = std::nullopt;
}

std::vector<std::string> StagedValues::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : committed_) {
    auto s = staged_.find(key);
    if (s != staged_.end() ? s->second.has_value() : value.has_value()) out.push_back(key);
  }
  for (const auto& [key, value] : staged_) {
    // Committed keys were settled by the first loop; skipping them here keeps an overwritten key
    // from being listed twice.
    if (value && !committed_.contains(key)) out.push_back(key);
  }
  // Each map is in order but the joined list may not be: committed "b" and staged "a" give b, a
  // before the sort.
  std::sort(out.begin(), out.end());
  return out;
}

nlohmann::json StagedValues::merged() const {
  nlohmann::json all = nlohmann::json::object();
  for (const auto& [key, value] : committed_) {
    if (value) all[key] = *value;
  }
  for (const auto& [key, value] : staged_) {
    if (value) {
      all[key] = *value;
    } else {
      all.erase(key);
    }
  }
  return all;
}

// Values are moved out of staged_, so its entries are spent until the clear at the end. A removal
// erases the key itself, after which holds() is false for it.
void StagedValues::commit() {
  for (auto& [key, value] : staged_) {
    if (value)
      committed_[key] = std::move(value);
    else
      committed_.erase(key);
  }
  staged_.clear();
}

void StagedValues::clear() {
  committed_.clear();
  staged_.clear();
}

std::optional<nlohmann::json> MemoryStore::readJson(const std::string& key) const {
  return values_.read(key);
}

void MemoryStore::write(const std::string& key, const Value& value) {
  values_.write(key, valueToJson(value));
}

void MemoryStore::remove(const std::string& key) { values_.remove(key); }

bool MemoryStore::flush(std::size_t /*minRoom*/) {
  if (!values_.pending()) return true;
  ++flushes;
  // Counted before commit(), which empties the staged map.
  writesCommitted += static_cast<int>(values_.pendingCount());
  values_.commit();
  return true;
}

std::vector<std::string> MemoryStore::keys() const { return values_.keys(); }

}  // namespace fs
