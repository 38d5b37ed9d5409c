#pragma once
// The save store: a flat map from a key to one typed value. A write stages the
// value; a flush with a minimum room commits every staged key at once. A value
// equal to the stored one is not written again.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fs {

// A list of records, each an object of named fields (the squad's player records).
using Records = std::vector<nlohmann::json>;

using Value = std::variant<std::int32_t, double, std::string, std::vector<std::string>,
                           std::vector<std::int32_t>, Records>;

enum class ValueType { Integer, Real, Text, Texts, Integers, Records };

// The plain JSON form of a value (numbers, strings, arrays, records as objects).
nlohmann::json valueToJson(const Value& v);
// A value of the given type from plain JSON; a value of another shape is absent.
// A real accepts any number; an integer needs a whole number in 32 bits.
std::optional<Value> valueFromJson(const nlohmann::json& j, ValueType type);

class Store {
 public:
  virtual ~Store() = default;
  // The stored (or staged) value of the key in its plain JSON form, or null when absent.
  virtual std::optional<nlohmann::json> readJson(const std::string& key) const = 0;
  // Stages a write; the flush commits it.
  virtual void write(const std::string& key, const Value& value) = 0;
  // Stages a removal; a removed key is absent.
  virtual void remove(const std::string& key) = 0;
  // Commits every staged key in one step when at least minRoom bytes of room
  // are left. On failure nothing is committed and the staged keys stay staged.
  virtual bool flush(std::size_t minRoom) = 0;
  // Every key that holds a value, staged ones included, in key order.
  virtual std::vector<std::string> keys() const = 0;
  // Forgets every staged write and removal: the store reads as its last
  // flush left it.
  virtual void dropStaged() = 0;
  // Upkeep the store leaves for a moment that costs the player nothing: the
  // game calls it after a frame has been shown, and while it waits for input.
  // Nothing to do for most stores.
  virtual void rest() {}

  // Typed read: absent when the key holds nothing or a value of another type.
  std::optional<Value> read(const std::string& key, ValueType type) const;
  std::optional<std::int32_t> readInt(const std::string& key) const;
  std::optional<double> readReal(const std::string& key) const;
  std::optional<std::string> readText(const std::string& key) const;
  std::optional<std::vector<std::string>> readTexts(const std::string& key) const;
  std::optional<std::vector<std::int32_t>> readInts(const std::string& key) const;
  std::optional<Records> readRecords(const std::string& key) const;
  bool has(const std::string& key) const { return readJson(key).has_value(); }
};

// Whether JSON text nests no deeper than `limit` arrays and objects. A stored
// text nested far deeper than any value of ours cannot be ours, and parsing or
// copying it could run the stack out.
bool jsonNestingWithin(std::string_view text, int limit);

// The values a store holds in memory: the committed ones, with the writes and
// removals staged over them until they are committed. Only real changes stay
// staged: a write of the committed value, or a removal of a key that holds
// nothing, cancels whatever was staged for the key. A committed key may hold
// a value that could not be read: it reads as absent, and a removal still
// takes it away.
class StagedValues {
 public:
  // A staged change: the new value, or nothing for a removal.
  using Staged = std::map<std::string, std::optional<nlohmann::json>>;

  std::optional<nlohmann::json> read(const std::string& key) const;
  void write(const std::string& key, nlohmann::json value);
  void remove(const std::string& key);
  // Every key that holds a value, staged ones included, in key order.
  std::vector<std::string> keys() const;
  bool pending() const { return !staged_.empty(); }
  std::size_t pendingCount() const { return staged_.size(); }
  // The committed values with the staged changes applied, as one object.
  nlohmann::json merged() const;
  // The staged changes become the committed values.
  void commit();
  // Everything goes: committed and staged.
  void clear();
  // The staged changes go; the committed values stay.
  void dropStaged() { staged_.clear(); }
  // Sets a committed value, as a store does when it reads its file; nothing
  // for a key whose value could not be read.
  void load(const std::string& key, std::optional<nlohmann::json> value) {
    committed_[key] = std::move(value);
  }
  // The changes a flush is to commit, in key order.
  const Staged& staged() const { return staged_; }
  // Whether the committed values hold the key, readable or not.
  bool holds(const std::string& key) const { return committed_.contains(key); }

 private:
  std::map<std::string, std::optional<nlohmann::json>> committed_;
  Staged staged_;
};

// A store held in memory only: for tests, and for a game whose store is open elsewhere.
class MemoryStore : public Store {
 public:
  std::optional<nlohmann::json> readJson(const std::string& key) const override;
  void write(const std::string& key, const Value& value) override;
  void remove(const std::string& key) override;
  bool flush(std::size_t minRoom) override;
  std::vector<std::string> keys() const override;
  void dropStaged() override { values_.dropStaged(); }
  int flushes = 0;          // flushes that committed something
  int writesCommitted = 0;  // keys committed by those flushes

 private:
  StagedValues values_;
};

}  // namespace fs
