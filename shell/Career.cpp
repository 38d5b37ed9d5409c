/*
 * Loads, resets and saves a career through one table of stored keys. kaishi() loads by that table,
 * clear() removes by it and keyTypeIndex() looks types up in it. The squad, the grades and the
 * number pool have no loader there, because kaishi() reads them itself with their own fallbacks.
 * Without a store, loading does nothing, a reset changes memory only and flushStore() returns
 * false.
 */
#include "shell/Career.h"

#include <functional>

#include "content/TeamTables.h"
#include "platform/Cat.h"
#include "platform/store/Store.h"

namespace fs {

Career::Career() : lsJBa(content::lsJBa()), lsJBb(content::lsJBb()), dsmc(content::kFixedTeamTag) {
  dyzt.fill(kMoodGeneralAtStart);
}

ClassFields::ClassFields() {
  heroSJ.IDa = 1;
  heroSJ.zd = content::kFixedTeamTag;
  heroSJ.gj = "China";
}

namespace {

// One stored key: its name, its value type, whether a new game removes it, and
// how the career field takes a stored value.
struct KeySpec {
  std::string key;
  ValueType type;
  bool removedByNewGame;
  // Empty for the keys kaishi() reads by itself. Calling an empty std::function throws, so it is
  // tested before use.
  std::function<void(Career&, const Value&)> load;
};

template <class T>
std::function<void(Career&, const Value&)> into(T Career::*field) {
  // std::get throws when the value holds another type, so the ValueType in a table row must match
  // the type of the field it names.
  return [field](Career& c, const Value& v) { c.*field = std::get<T>(v); };
}

const std::vector<KeySpec>& keyTable() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<KeySpec> table = [] {
    std::vector<KeySpec> t{
        {"zdmc", ValueType::Text, true, into(&Career::ZDMC)},
        {"heroarr", ValueType::Players, false, nullptr},
        {"herodjArr", ValueType::Texts, true, nullptr},
        {"zrArr", ValueType::Texts, true, into(&Career::zrArr)},
        {"fssl", ValueType::Integer, true, into(&Career::fssl)},
        {"xxArr", ValueType::Texts, true, into(&Career::xxArr)},
        {"zhiji", ValueType::Real, true, into(&Career::zhiji)},
        {"gongzi", ValueType::Real, true, into(&Career::gongzi)},
        {"dqz", ValueType::Integer, true, into(&Career::dqz)},
        {"sj", ValueType::Integer, true, into(&Career::sj)},
        {"gamedyc", ValueType::Integer, false, into(&Career::gamedyc)},
        {"xlcs", ValueType::Integer, true, into(&Career::xlcs)},
        {"dsint", ValueType::Integer, true, into(&Career::dsint)},
        {"zdArr", ValueType::Integers, true, nullptr},
        {"jhspm", ValueType::Integer, true, into(&Career::jhspm)},
        {"tidsarr", ValueType::Texts, true, into(&Career::tidsArr)},
        {"tijs", ValueType::Integer, true, into(&Career::tijs)},
        {"lxcc", ValueType::Integer, true, into(&Career::lxcc)},
        {"lxbc", ValueType::Integer, true, into(&Career::lxbc)},
        {"lxcczg", ValueType::Integer, true, into(&Career::lxcczg)},
        {"lxbczg", ValueType::Integer, true, into(&Career::lxbczg)},
        {"scshu", ValueType::Integer, false, into(&Career::scshu)},
    };
    // Numbered keys start at 1 and the arrays at 0, so "dyzt1" fills dyzt[0]. Each loader captures
    // k by value because it runs long after the loop has ended.
    for (int k = 1; k <= 5; ++k) {
      t.push_back({cat("dyzt", k), ValueType::Text, true,
                   [k](Career& c, const Value& v) { c.dyzt[k - 1] = std::get<std::string>(v); }});
    }
    for (int k = 1; k <= 16; ++k) {
      t.push_back({cat("zdjf", k), ValueType::Real, true,
                   [k](Career& c, const Value& v) { c.zdjf[k - 1] = std::get<double>(v); }});
    }
    for (int k = 1; k <= 10; ++k) {
      t.push_back({cat("pm", k), ValueType::Text, true,
                   [k](Career& c, const Value& v) { c.pm[k - 1] = std::get<std::string>(v); }});
    }
    return t;
  }();
  return table;
}

std::vector<std::int32_t> freshPool() {
  std::vector<std::int32_t> pool(kPoolSize);
  // Slot 0 holds 1 and the last slot holds kPoolSize, so 0 is not in the pool.
  for (int s = 0; s < kPoolSize; ++s) pool[s] = s + 1;
  return pool;
}

}  // namespace

// The result is the key's ValueType as a number; a key that is not in the table gives nullopt,
// which differs from the type numbered 0.
std::optional<int> keyTypeIndex(const std::string& key) {
  for (const auto& k : keyTable()) {
    if (k.key == key) return static_cast<int>(k.type);
  }
  return std::nullopt;
}

// The null test comes first, so flush() is not reached without a store; false can therefore mean
// no store or a flush that returned false.
bool flushStore(Career& c) { return c.kksa != nullptr && c.kksa->flush(kMinRoom); }

void kaishi(Career& c) {
  if (c.kksa == nullptr) return;
  Store& store = *c.kksa;
  for (const auto& k : keyTable()) {
    if (!k.load) continue;
    // A key that yields no value leaves its field untouched, so the career keeps whatever it held
    // before the load.
    if (auto v = store.read(k.key, k.type)) k.load(c, *v);
  }
  // The squad: a stored list that is not a whole squad is discarded, unless the
  // hub has already been reached once in this store.
  if (auto squad = store.readPlayers("heroarr")) {
    c.heroArr = std::move(*squad);
    if (c.heroArr.size() != 5 && !store.readInt("gamedyc")) {
      store.remove("heroarr");
      flushStore(c);
      c.heroArr.clear();
    }
  }
  if (auto grades = store.readTexts("herodjArr")) {
    c.herodjArr = std::move(*grades);
  } else {
    // Five grades, one for each place in a whole squad.
    c.herodjArr.assign(5, kCopper);
  }
  if (auto pool = store.readInts("zdArr")) {
    c.zdArr = std::move(*pool);
  } else {
    // A fresh pool of 1 to 249. Appending it to what the pool held would make
    // a second load (Continue after a start with no stored pool) double it.
    c.zdArr = freshPool();
  }
}

// Resets memory first, then removes stored keys instead of writing the starting values. A later
// kaishi() finds those keys gone and keeps the fields as they are, while grades and pool get their
// fallbacks.
void clear(Career& c) {
  c.heroArr.clear();
  c.herodjArr.assign(5, kCopper);
  c.ZDMC.clear();
  c.xxArr.clear();
  c.zrArr.clear();
  c.dsArr.clear();
  c.zdArr.clear();
  c.tidsArr.clear();
  c.pm.fill(std::string());
  c.zhiji = 25;
  c.gongzi = 5;
  c.dqz = 1;
  c.sj = 0;
  c.zdjf.fill(0);
  c.lxcc = c.lxbc = c.lxcczg = c.lxbczg = 0;
  c.gamedyc = 0;
  c.xlcs = 0;
  c.tijs = 0;
  c.jhspm = 0;
  c.fssl = 0;
  c.dsint = 5;
  c.dsmc = content::kFixedTeamTag;
  c.Lsjb = 1;
  c.dyzt.fill(kMoodGeneral);
  if (c.kksa != nullptr) {
    for (const auto& k : keyTable()) {
      // Rows marked false, such as "scshu", stay in the store.
      if (k.removedByNewGame) c.kksa->remove(k.key);
    }
  }
  c.zdArr = freshPool();
  // Flushed once, after all the removals, not once for each key.
  flushStore(c);
}

}  // namespace fs
