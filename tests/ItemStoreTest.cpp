// The store of the browser build on one item of the browser's storage, run
// here on a storage in memory that can refuse writes like a full or locked one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/store/ItemStore.h"

namespace fs {
namespace {

// Holds the items in a map and lets a test steer it through its public fields. It outlives the
// stores built on it, so a second ItemStore on the same object acts as a later visit to the page.
class FakeStorage : public ItemStorage {
 public:
  bool available() const override { return usable; }
  std::optional<std::string> get(const std::string& name) const override {
    auto it = items.find(name);
    // A missing item is nullopt and not an empty text, since an item that exists but is empty
    // counts as damaged in the tests below.
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  bool set(const std::string& name, const std::string& text) override {
    // A refused write returns before the map and the counter are touched, so the earlier text of
    // the item survives.
    if (refuse) return false;
    items[name] = text;
    ++sets;
    return true;
  }
  // Works even while refuse is set, so a store that removed an item it could not copy would be
  // caught. Removing an unknown name does nothing.
  void remove(const std::string& name) override { items.erase(name); }
  std::size_t usedUnits() const override {
    std::size_t n = extraUnits;
    // Names take room as well as texts: an item "ab" holding "xyz" adds 5 units.
    for (const auto& [k, v] : items) n += utf16Units(k) + utf16Units(v);
    return n;
  }

  std::map<std::string, std::string> items;
  bool usable = true;
  bool refuse = false;
  // Counts only the writes that were accepted.
  int sets = 0;
  std::size_t extraUnits = 0;  // room other pages of the site took
};

TEST(ItemStore, KeepsTypedValuesAcrossOpens) {
  FakeStorage storage;
  {
    // This store ends with the block, so the one opened after it can get its values only from the
    // storage.
    ItemStore store(storage);
    ASSERT_EQ(store.open(), ItemStore::Opened::Opened);
    store.write("zdmc", std::string("天启 Five"));
    store.write("qian", std::int32_t{500});
    store.write("bl", 0.25);
    store.write("heroes", std::vector<std::string>{"a", "b"});
    store.write("Arr", Records{nlohmann::json{{"namea", "Lin"}}});
    EXPECT_EQ(store.readInt("qian"), 500);  // staged values read at once
    ASSERT_TRUE(store.flush(5000));
    EXPECT_EQ(store.itemWrites(), 1u);  // every key of the flush in one item
  }
  ItemStore again(storage);
  ASSERT_EQ(again.open(), ItemStore::Opened::Opened);
  EXPECT_EQ(again.readText("zdmc"), "天启 Five");
  EXPECT_EQ(again.readInt("qian"), 500);
  EXPECT_EQ(again.readReal("bl"), 0.25);
  EXPECT_EQ(again.readTexts("heroes"), (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(again.readRecords("Arr"));
  // The keys come sorted by their bytes, which puts the capital of "Arr" before the small letters.
  EXPECT_EQ(again.keys(), (std::vector<std::string>{"Arr", "bl", "heroes", "qian", "zdmc"}));
  // A value of another type reads as absent, as does a real where a whole number is wanted.
  EXPECT_FALSE(again.readInt("zdmc"));
  EXPECT_FALSE(again.readInt("bl"));
  EXPECT_FALSE(again.readText("qian"));
}

TEST(ItemStore, UnchangedValuesAreNotWrittenAgain) {
  FakeStorage storage;
  ItemStore store(storage);
  ASSERT_EQ(store.open(), ItemStore::Opened::Opened);
  store.write("qian", std::int32_t{500});
  ASSERT_TRUE(store.flush(5000));
  // Taken after the first flush, so the comparison at the end covers only the flushes that follow.
  const int sets = storage.sets;
  store.write("qian", std::int32_t{500});
  EXPECT_TRUE(store.flush(5000));
  store.write("qian", std::int32_t{600});
  // The last staged value is the stored one again, so the flush has nothing to write although
  // write was called twice.
  store.write("qian", std::int32_t{500});  // undone before the flush
  EXPECT_TRUE(store.flush(5000));
  // Removing a key that was never there is no change either, and the flush still succeeds.
  store.remove("nothing");
  EXPECT_TRUE(store.flush(5000));
  EXPECT_EQ(storage.sets, sets);
  EXPECT_EQ(store.itemWrites(), 1u);
}

TEST(ItemStore, AFailedFlushCommitsNothingAndKeepsItsWrites) {
  FakeStorage storage;
  ItemStore store(storage);
  ASSERT_EQ(store.open(), ItemStore::Opened::Opened);
  store.write("qian", std::int32_t{500});
  ASSERT_TRUE(store.flush(5000));
  // A copy, not a reference, because a reference would follow the item and the comparisons below
  // would always hold.
  const std::string before = storage.items.at(ItemStore::kItemName);

  store.write("qian", std::int32_t{300});
  store.write("zdmc", std::string("Team"));
  storage.refuse = true;  // the storage is full
  EXPECT_FALSE(store.flush(5000));
  EXPECT_EQ(storage.items.at(ItemStore::kItemName), before);
  EXPECT_EQ(store.readInt("qian"), 300);  // still staged, still read

  storage.refuse = false;
  // The storage itself would accept this write, as refuse is off and set checks no quota. The
  // flush can fail only because the store compares usedUnits with its quota before writing.
  storage.extraUnits = ItemStore::kQuotaUnits - 100;  // the rest of the site left too little room
  EXPECT_FALSE(store.flush(5000));
  EXPECT_EQ(storage.items.at(ItemStore::kItemName), before);

  storage.extraUnits = 0;
  ASSERT_TRUE(store.flush(5000));  // the next flush lands both writes together
  ItemStore again(storage);
  ASSERT_EQ(again.open(), ItemStore::Opened::Opened);
  EXPECT_EQ(again.readInt("qian"), 300);
  EXPECT_EQ(again.readText("zdmc"), "Team");
}

TEST(ItemStore, AnUnreadableItemIsKeptAsideAndANewStoreOpens) {
  using namespace std::string_literals;
  struct Case {
    const char* what;
    // A std::string carries its length, so the case with a NUL keeps the text behind it. That
    // literal needs its s suffix, as a plain one would end at the NUL.
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", "{\"qian\": 5"},
      {"not an object", "[1, 2, 3]"},
      {"nested past any value of ours", std::string(200, '[') + std::string(200, ']')},
      {"empty", ""},
      {"holding a NUL", "{\"qian\": 5\0, \"zdmc\": \"Team\"}"s},
  };
  for (const Case& c : cases) {
    FakeStorage storage;
    storage.items[ItemStore::kItemName] = c.text;
    // The first name is already taken, so the store has to move on to number 2 and must not
    // overwrite the earlier damaged text.
    storage.items["zanbrel.damaged-1"] = "an earlier one";
    ItemStore store(storage);
    EXPECT_EQ(store.open(), ItemStore::Opened::RecoveredFromDamage) << c.what;
    EXPECT_EQ(store.movedAsideName(), "zanbrel.damaged-2") << c.what;
    EXPECT_EQ(storage.items.at("zanbrel.damaged-2"), c.text) << c.what;
    EXPECT_EQ(storage.items.at("zanbrel.damaged-1"), "an earlier one") << c.what;
    // The damaged text now lives only under its new name, so the store starts without keys and can
    // flush as usual.
    EXPECT_FALSE(storage.items.contains(ItemStore::kItemName)) << c.what;
    EXPECT_TRUE(store.keys().empty()) << c.what;
    store.write("qian", std::int32_t{1});
    EXPECT_TRUE(store.flush(5000)) << c.what;
  }
}

TEST(ItemStore, AnItemThatCannotBeKeptAsideIsLeftAlone) {
  FakeStorage storage;
  storage.items[ItemStore::kItemName] = "garbage";
  // With writes refused the copy cannot be made, and the item is then the only one left. Opening
  // has to give up rather than clear it for a new store.
  storage.refuse = true;
  ItemStore store(storage);
  EXPECT_EQ(store.open(), ItemStore::Opened::Unavailable);
  EXPECT_EQ(storage.items.at(ItemStore::kItemName), "garbage");
  EXPECT_FALSE(store.isOpen());
}

TEST(ItemStore, AStorageThatRefusesWritesIsReadOnly) {
  FakeStorage storage;
  storage.items[ItemStore::kItemName] = R"({"qian":700})";
  // Refused writes alone do not stop the opening: this item can be read, so the result is
  // ReadOnly, where the unreadable one above gave Unavailable.
  storage.refuse = true;
  ItemStore store(storage);
  EXPECT_EQ(store.open(), ItemStore::Opened::ReadOnly);
  EXPECT_EQ(store.readInt("qian"), 700);
  store.write("qian", std::int32_t{800});
  EXPECT_FALSE(store.flush(5000));
  EXPECT_EQ(store.readInt("qian"), 800);  // the session plays on in memory
  EXPECT_EQ(storage.items.at(ItemStore::kItemName), R"({"qian":700})");

  FakeStorage off;
  // Only available() reports this; get and set of the fake would still work, so the store has to
  // ask it first.
  off.usable = false;
  ItemStore none(off);
  EXPECT_EQ(none.open(), ItemStore::Opened::Unavailable);
  none.write("qian", std::int32_t{1});
  EXPECT_FALSE(none.flush(5000));
}

TEST(ItemStore, CountsRoomInUtf16Units) {
  EXPECT_EQ(utf16Units("abc"), 3u);
  // Six bytes in UTF-8 but one unit for each character, so counting bytes would overstate the room
  // used.
  EXPECT_EQ(utf16Units("战队"), 2u);
  EXPECT_EQ(utf16Units("\xF0\x9F\x8E\xAE"), 2u);  // outside the basic plane: a surrogate pair
}

}  // namespace
}  // namespace fs
