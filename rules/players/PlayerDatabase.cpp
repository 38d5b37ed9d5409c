/*
 * Turns the content rows into player records once and serves them by id. The first lookup builds a
 * table indexed by id, with empty entries where no row exists, and all later lookups read it
 * through entryOf(). Each entry also remembers whether its row sets IDa, which FUZHI needs when it
 * loads over an existing record.
 */
#include "rules/players/PlayerDatabase.h"

#include <string_view>
#include <vector>

#include "content/PlayerRows.h"

namespace fs {

namespace {

// Splits at commas without trimming. Empty text gives no heroes and a trailing comma adds none,
// but "a,,b" gives an empty name in the middle.
std::vector<std::string> splitHeroes(std::string_view joined) {
  std::vector<std::string> heroes;
  while (!joined.empty()) {
    const auto comma = joined.find(',');
    heroes.emplace_back(joined.substr(0, comma));
    if (comma == std::string_view::npos) break;
    joined.remove_prefix(comma + 1);
  }
  return heroes;
}

Player recordOf(const content::PlayerRow& row) {
  Player p;
  p.IDa = row.setsIDa ? row.id : 0;
  p.namea = row.namea;
  p.zd = row.zd;
  p.gj = row.gj;
  for (const auto& a : attributes()) {
    p.*a.member = row.attributes[static_cast<std::size_t>(a.number - 1)];
  }
  p.yux = row.yux;
  p.scyx = splitHeroes(row.scyx);
  p.zhf = row.zhf;
  p.fssl = row.fssl;
  p.dazhao = row.dazhao;
  // Has to follow the attribute loop, since the ability is computed from those values.
  p.pzz = p.computeAbility();
  return p;
}

struct Entry {
  bool setsIDa;
  Player record;
};

// Index by id: entry id holds the row with that id, if any. Built once, on first use.
const std::vector<std::optional<Entry>>& table() {
  static const std::vector<std::optional<Entry>> byId = [] {
    std::vector<std::optional<Entry>> t(content::kLastLegendId + 1);
    for (const auto& row : content::playerRows()) {
      // The id is used directly as the index, so row ids must lie from 0 to kLastLegendId; a
      // repeated id would keep the later row.
      t[static_cast<std::size_t>(row.id)] = Entry{row.setsIDa, recordOf(row)};
    }
    return t;
  }();
  return byId;
}

const Entry* entryOf(int id) {
  const auto& t = table();
  if (id < 0 || static_cast<std::size_t>(id) >= t.size() || !t[static_cast<std::size_t>(id)]) {
    return nullptr;
  }
  return &*t[static_cast<std::size_t>(id)];
}

}  // namespace

const Player* databaseRow(int id) {
  const Entry* e = entryOf(id);
  return e ? &e->record : nullptr;
}

bool rowSetsId(int id) {
  const Entry* e = entryOf(id);
  return e != nullptr && e->setsIDa;
}

void FUZHI(Player& into, int dh) {
  if (const Entry* e = entryOf(dh)) {
    // The assignment below replaces the whole record, IDa included, so the old id is saved first.
    const std::int32_t keptId = into.IDa;
    into = e->record;
    if (!e->setsIDa) into.IDa = keptId;
  }
  into.pzz = into.computeAbility();
}

}  // namespace fs
