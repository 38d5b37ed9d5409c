#pragma once
// The save store "zanbrel" kept in one item of a key-value storage that holds
// texts by name: the browser's own storage (localStorage) in the browser
// build, a map in the tests. The item holds every key of the store as one JSON
// object, so a flush writes one item: it lands whole or not at all. It keeps
// the rules of the store on disk (docs/store.md, docs/web.md): typed reads
// with a wrong type read as absent, unchanged values not written again, a
// flush with nothing staged that touches nothing, a failed flush that keeps
// everything staged, and an item that cannot be read kept aside under another
// name and reported.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace fs {

// Texts by name, as the browser's storage keeps them.
class ItemStorage {
 public:
  virtual ~ItemStorage() = default;
  // False when the storage cannot be used at all (switched off, refused).
  virtual bool available() const = 0;
  virtual std::optional<std::string> get(const std::string& name) const = 0;
  // False when the storage refused the write (full); the item is then as before.
  virtual bool set(const std::string& name, const std::string& text) = 0;
  virtual void remove(const std::string& name) = 0;
  // The room every item takes, names included, in UTF-16 code units (what
  // browsers count against their quota).
  virtual std::size_t usedUnits() const = 0;
};

// The length of UTF-8 text in UTF-16 code units.
std::size_t utf16Units(const std::string& utf8);

class ItemStore : public Store {
 public:
  static constexpr const char* kItemName = "zanbrel";         // the item that holds the store
  static constexpr const char* kDamagedTag = ".damaged-";     // kept aside: zanbrel.damaged-<n>
  static constexpr const char* kProbeName = "zanbrel.probe";  // written once at open
  // The room this store assumes it may take in all, in UTF-16 code units: the
  // smallest quota of the browsers we know (5 MB of UTF-16 text, counted low).
  static constexpr std::size_t kQuotaUnits = 2'500'000;

  enum class Opened {
    Opened,               // the store as the last flush left it, or a new empty one
    RecoveredFromDamage,  // the item could not be read: it was kept aside, a new store opened
    ReadOnly,             // the career was read, but the storage refuses writes
    Unavailable,          // the storage cannot be used; nothing was read or written
  };

  explicit ItemStore(ItemStorage& storage) : storage_(storage) {}

  // Reads the item. Anything staged before is dropped. Never throws.
  Opened open() noexcept;
  bool isOpen() const { return open_; }
  bool readOnly() const { return readOnly_; }
  // Where an unreadable item was kept (zanbrel.damaged-<n>); empty when none was.
  const std::string& movedAsideName() const { return movedAside_; }

  std::optional<nlohmann::json> readJson(const std::string& key) const override;
  void write(const std::string& key, const Value& value) override;
  void remove(const std::string& key) override;
  // Writes the item once with every staged change, provided minRoom bytes of
  // the assumed quota are left after it. Nothing staged: true at once. False
  // when not open, read only, short of room or refused by the storage; then
  // nothing is committed and everything stays staged.
  bool flush(std::size_t minRoom) override;
  std::vector<std::string> keys() const override;
  void dropStaged() override { values_.dropStaged(); }

  std::size_t itemWrites() const { return itemWrites_; }  // times the item was written

 private:
  ItemStorage& storage_;
  bool open_ = false;
  bool readOnly_ = false;
  std::string movedAside_;
  std::size_t itemUnits_ = 0;  // the room the item takes now, its name included
  StagedValues values_;        // the item's values, with the writes staged over them
  std::size_t itemWrites_ = 0;
};

}  // namespace fs
