#include "rules/career/Career.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "content/TeamTables.h"
#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "rules/career/StoredFields.h"

namespace fs {

Career::Career(Store& store)
    : lsJBa(content::lsJBa()), lsJBb(content::lsJBb()), dsmc(content::kFixedTeamTag), kksa(store) {
  dyzt.fill(kMoodGeneralAtStart);
}

ClassFields::ClassFields() {
  heroSJ.IDa = 1;
  heroSJ.zd = content::kFixedTeamTag;
  heroSJ.gj = "China";
}

namespace {

// One stored key: its name, the career field it keeps (with the name the
// driver shows), its value type, whether a new game removes it, and how the
// field is written and read back. A numbered field has one entry per key.
struct KeySpec {
  std::string key;
  std::string fieldName;
  Field field;
  ValueType type;
  bool removedByNewGame;
  std::function<Value(const Career&)> get;
  std::function<void(Career&, const Value&)> load;  // null for the keys with a rule of their own
};

template <class T>
std::function<Value(const Career&)> from(T Career::*member) {
  return [member](const Career& c) { return Value(c.*member); };
}
template <class T>
std::function<void(Career&, const Value&)> into(T Career::*member) {
  return [member](Career& c, const Value& v) { c.*member = std::get<T>(v); };
}

// The season history in its stored form: one object per season.
Value historyValue(const Career& c) {
  Records out;
  out.reserve(c.seasonHistory.size());
  for (const SeasonStory& s : c.seasonHistory) {
    out.push_back({{"season", s.season},
                   {"week", s.week},
                   {"qualifier", s.qualifier},
                   {"group", s.group},
                   {"round", s.round},
                   {"won", s.roundWon},
                   {"prize", s.prize}});
  }
  return out;
}

void loadHistory(Career& c, const Value& v) {
  c.seasonHistory.clear();
  for (const nlohmann::json& entry : std::get<Records>(v)) {
    SeasonStory s;
    s.season = wholeOr(entry, "season");
    s.week = wholeOr(entry, "week");
    s.qualifier = wholeOr(entry, "qualifier");
    s.group = wholeOr(entry, "group");
    s.round = wholeOr(entry, "round");
    s.roundWon = wholeOr(entry, "won");
    if (const auto prize = finiteNumber(entry, "prize")) s.prize = *prize;
    c.seasonHistory.push_back(s);
  }
}

const std::vector<KeySpec>& keyTable() {
  static const std::vector<KeySpec> table = [] {
    using F = Field;
    using T = ValueType;
    std::vector<KeySpec> t{
        {"zdmc", "ZDMC", F::ZDMC, T::Text, true, from(&Career::ZDMC), into(&Career::ZDMC)},
        {"heroarr", "heroArr", F::heroArr, T::Records, false,
         [](const Career& c) { return Value(toJson(c.heroArr)); }, nullptr},
        {"herodjArr", "herodjArr", F::herodjArr, T::Texts, true, from(&Career::herodjArr), nullptr},
        {"zrArr", "zrArr", F::zrArr, T::Texts, true, from(&Career::zrArr), into(&Career::zrArr)},
        {"fssl", "fssl", F::fssl, T::Integer, true, from(&Career::fssl), into(&Career::fssl)},
        {"xxArr", "xxArr", F::xxArr, T::Texts, true, from(&Career::xxArr), into(&Career::xxArr)},
        {"zhiji", "zhiji", F::zhiji, T::Real, true, from(&Career::zhiji), into(&Career::zhiji)},
        {"gongzi", "gongzi", F::gongzi, T::Real, true, from(&Career::gongzi),
         into(&Career::gongzi)},
        {"dqz", "dqz", F::dqz, T::Integer, true, from(&Career::dqz), into(&Career::dqz)},
        {"sj", "sj", F::sj, T::Integer, true, from(&Career::sj), into(&Career::sj)},
        {"gamedyc", "gamedyc", F::gamedyc, T::Integer, false, from(&Career::gamedyc),
         into(&Career::gamedyc)},
        {"xlcs", "xlcs", F::xlcs, T::Integer, true, from(&Career::xlcs), into(&Career::xlcs)},
        {"dsint", "dsint", F::dsint, T::Integer, true, from(&Career::dsint), into(&Career::dsint)},
        {"zdArr", "zdArr", F::zdArr, T::Integers, true, from(&Career::zdArr), nullptr},
        {"jhspm", "jhspm", F::jhspm, T::Integer, true, from(&Career::jhspm), into(&Career::jhspm)},
        {"tidsarr", "tidsArr", F::tidsArr, T::Texts, true, from(&Career::tidsArr),
         into(&Career::tidsArr)},
        {"tijs", "tijs", F::tijs, T::Integer, true, from(&Career::tijs), into(&Career::tijs)},
        {"lxcc", "lxcc", F::lxcc, T::Integer, true, from(&Career::lxcc), into(&Career::lxcc)},
        {"lxbc", "lxbc", F::lxbc, T::Integer, true, from(&Career::lxbc), into(&Career::lxbc)},
        {"lxcczg", "lxcczg", F::lxcczg, T::Integer, true, from(&Career::lxcczg),
         into(&Career::lxcczg)},
        {"lxbczg", "lxbczg", F::lxbczg, T::Integer, true, from(&Career::lxbczg),
         into(&Career::lxbczg)},
        {"scshu", "scshu", F::scshu, T::Integer, false, from(&Career::scshu), into(&Career::scshu)},
        {"matchclose", "matchClose", F::matchClose, T::Integers, true, from(&Career::matchClose),
         into(&Career::matchClose)},
        {"seasonhistory", "seasonHistory", F::seasonHistory, T::Records, true, historyValue,
         loadHistory},
        {"season", "season", F::season, T::Integer, true, from(&Career::season),
         into(&Career::season)},
        {"runningmatch", "runningMatch", F::runningMatch, T::Records, true,
         from(&Career::runningMatch), into(&Career::runningMatch)},
        {"aftermatch", "afterMatch", F::afterMatch, T::Records, true, from(&Career::afterMatch),
         into(&Career::afterMatch)},
        {"matchreports", "matchReports", F::matchReports, T::Records, true,
         from(&Career::matchReports), into(&Career::matchReports)},
        {"seasonstats", "seasonStats", F::seasonStats, T::Records, true, from(&Career::seasonStats),
         into(&Career::seasonStats)},
        {"seasonreviews", "seasonReviews", F::seasonReviews, T::Records, true,
         from(&Career::seasonReviews), into(&Career::seasonReviews)},
        {"leaguerecord", "leagueRecord", F::leagueRecord, T::Records, true,
         from(&Career::leagueRecord), into(&Career::leagueRecord)},
        {"readmessages", "readMessages", F::readMessages, T::Texts, true,
         from(&Career::readMessages), into(&Career::readMessages)},
        {"seasonrecord", "seasonRecord", F::seasonRecord, T::Records, true,
         from(&Career::seasonRecord), into(&Career::seasonRecord)},
    };
    // The numbered fields: entry k-1 of the career's array under key name + k.
    auto numbered = [&t](const std::string& name, Field field, ValueType type, int count,
                         auto member) {
      for (int k = 1; k <= count; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const std::string key = name + std::to_string(k);
        t.push_back({key, key, field, type, true,
                     [member, i](const Career& c) { return Value((c.*member)[i]); },
                     [member, i](Career& c, const Value& v) {
                       using E = typename std::decay_t<decltype(c.*member)>::value_type;
                       (c.*member)[i] = std::get<E>(v);
                     }});
      }
    };
    numbered("dyzt", F::dyzt, T::Text, 5, &Career::dyzt);
    numbered("zdjf", F::zdjf, T::Real, 16, &Career::zdjf);
    numbered("pm", F::pm, T::Text, 10, &Career::pm);
    return t;
  }();
  return table;
}

std::vector<std::int32_t> freshPool() {
  std::vector<std::int32_t> pool(kPoolSize);
  for (int s = 0; s < kPoolSize; ++s) pool[s] = s + 1;
  return pool;
}

bool flushStore(Career& c) { return c.kksa.flush(kMinRoom); }

}  // namespace

std::optional<ValueType> keyType(const std::string& key) {
  for (const auto& k : keyTable()) {
    if (k.key == key) return k.type;
  }
  return std::nullopt;
}

std::vector<std::string> keptKeys() {
  std::vector<std::string> out;
  for (const auto& k : keyTable()) out.push_back(k.key);
  return out;
}

nlohmann::json keptFieldsJson(const Career& c) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& k : keyTable()) j[k.fieldName] = valueToJson(k.get(c));
  return j;
}

namespace {
const KeySpec* firstKeyOf(Field f) {
  for (const auto& k : keyTable()) {
    if (k.field == f) return &k;
  }
  return nullptr;
}
}  // namespace

bool stored(const Career& c, Field f) {
  const KeySpec* k = firstKeyOf(f);
  return k != nullptr && c.kksa.read(k->key, k->type).has_value();
}

std::optional<std::int32_t> storedInteger(const Career& c, Field f) {
  const KeySpec* k = firstKeyOf(f);
  if (k == nullptr || k->type != ValueType::Integer) return std::nullopt;
  return c.kksa.readInt(k->key);
}

void Changes::write(Field f) {
  std::erase(removed, f);
  if (std::find(written.begin(), written.end(), f) == written.end()) written.push_back(f);
}

void Changes::remove(Field f) {
  std::erase(written, f);
  if (std::find(removed.begin(), removed.end(), f) == removed.end()) removed.push_back(f);
}

namespace {
template <class Written, class Removed>
bool saveAll(Career& c, const Written& written, const Removed& removed) {
  for (const auto& k : keyTable()) {
    for (Field f : written) {
      if (f == k.field) c.kksa.write(k.key, k.get(c));
    }
    for (Field f : removed) {
      if (f == k.field) c.kksa.remove(k.key);
    }
  }
  return flushStore(c);
}
}  // namespace

bool save(Career& c, std::initializer_list<Field> written, std::initializer_list<Field> removed) {
  return saveAll(c, written, removed);
}

bool save(Career& c, const Changes& changes) {
  if (changes.empty()) return true;
  return saveAll(c, changes.written, changes.removed);
}

void kaishi(Career& c) {
  Store& store = c.kksa;
  for (const auto& k : keyTable()) {
    if (!k.load) continue;
    if (auto v = store.read(k.key, k.type)) k.load(c, *v);
  }
  // The squad: a stored list that is not a whole squad is discarded, unless the
  // hub has already been reached once in this store.
  // A list with one unreadable record is no squad at all.
  std::optional<std::vector<Player>> squad;
  if (auto records = store.readRecords("heroarr")) squad = playersFromJson(*records);
  if (squad) {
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
    c.herodjArr.assign(5, kCopper);
  }
  // A store from before the season was counted: the season is the last
  // entry's while that entry was last updated at or before this week (the
  // week counter goes back only at a turnover), else the next one.
  if (c.season < 1) c.season = 1;  // a stored count below the first season
  if (!store.readInt("season")) {
    const auto& history = c.seasonHistory;
    if (history.empty()) {
      c.season = 1;
    } else {
      const std::int32_t last = history.back().season;
      const bool current = history.back().week <= c.dqz;
      c.season = current || last == std::numeric_limits<std::int32_t>::max() ? last : last + 1;
    }
  }
  if (auto pool = store.readInts("zdArr")) {
    c.zdArr = std::move(*pool);
  } else {
    // A fresh pool of 1 to 249. Appending it to what the pool held would make
    // a second load (Continue after a start with no stored pool) double it.
    c.zdArr = freshPool();
  }
}

void reload(Career& c) {
  const Career start(c.kksa);  // a career as the program starts it; reads nothing
  for (const auto& k : keyTable()) {
    if (k.load) k.load(c, k.get(start));
  }
  // The three keys with a load rule of their own: the squad stays when the
  // store holds none, and the grades and the pool are always set.
  c.heroArr.clear();
  c.dsArr.clear();
  c.dsmc = start.dsmc;
  kaishi(c);
}

void clear(Career& c) {
  c.heroArr.clear();
  c.herodjArr.assign(5, kCopper);
  c.ZDMC.clear();
  c.xxArr.clear();
  c.zrArr.clear();
  c.dsArr.clear();
  c.zdArr.clear();
  c.tidsArr.clear();
  c.seasonHistory.clear();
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
  c.matchClose.clear();
  c.runningMatch.clear();
  c.afterMatch.clear();
  c.matchReports.clear();
  c.seasonStats.clear();
  c.seasonReviews.clear();
  c.leagueRecord.clear();
  c.readMessages.clear();
  c.seasonRecord.clear();
  c.season = 1;
  c.fssl = 0;
  c.dsint = 5;
  c.dsmc = content::kFixedTeamTag;
  c.Lsjb = 1;
  c.dyzt.fill(kMoodGeneral);
  for (const auto& k : keyTable()) {
    if (k.removedByNewGame) c.kksa.remove(k.key);
  }
  c.zdArr = freshPool();
  flushStore(c);
}

}  // namespace fs
