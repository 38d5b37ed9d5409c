#pragma once
// Whether every text on the stage belongs to the edition shown: a text of the
// table in that edition (its placeholders taking any value), a name (a
// player, a team, a team tag, a hero, the user's team, the game's name and
// feedback address) or a number, and, names taken out, no word of the other
// language (tests/EditionTexts.h). A text a screen builds of several lines is
// read line by line when it does not read whole.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/HeroPools.h"
#include "content/PressTexts.h"
#include "content/TeamTables.h"
#include "content/Texts.h"
#include "driver/Driver.h"
#include "platform/BuildSettings.h"
#include "platform/Cat.h"
#include "platform/runtime/Node.h"
#include "rules/career/Career.h"
#include "rules/players/PlayerDatabase.h"
#include "tests/EditionTexts.h"

namespace fs::test {

// Nodes whose texts the edition check leaves out: none, every screen's texts
// are in the table. A test may name some of its own.
inline const std::vector<std::string> kTextsNotYetInTheTable = {};

// Every name the game may draw: the database's players with their teams and
// favourite heroes, the hero pools, the league tags and the quiz's past winners, the career's own
// team and squad, the game's name and the feedback address.
inline std::vector<std::string> namesOf(const Career& c) {
  std::set<std::string> names;
  auto add = [&](const std::string& n) {
    if (!n.empty()) names.insert(n);
  };
  auto addPlayer = [&](const Player& p) {
    add(p.namea);
    add(p.zd);
    for (const auto& hero : p.scyx) add(hero);
  };
  for (int id = 1; id <= 160; ++id) {
    if (const Player* p = databaseRow(id)) addPlayer(*p);
  }
  for (int k = 1; k <= content::kHeroPoolCount; ++k) {
    for (const auto& hero : content::heroPool(k)) add(hero);
  }
  // "My team" is a text of the table, not a name.
  for (const auto& tag : content::lsJBa()) {
    if (tag != content::lsJBa().back()) add(tag);
  }
  for (const auto& tag : content::lsJBb()) {
    if (tag != content::lsJBb().back()) add(tag);
  }
  add(content::kFixedTeamTag);
  for (const auto& tag : content::quizTeamTags()) add(tag);
  add(c.ZDMC);
  add(c.dsmc);
  for (const Player& p : c.heroArr) addPlayer(p);
  // The layout names players, who may have left the team since.
  for (const auto& name : c.zrArr) add(name);
  add("Fivestack");
  // Each edition's button in the language choice bears its own name.
  for (text::Edition e : text::kEditions) add(std::string(text::editionName(e)));
  add(settings::kFeedbackMail);
  return {names.begin(), names.end()};
}

// Whether a text, names taken out, is only names, numbers and the marks
// between them ("Zerathon,Ashkarrow", "+3", "25", "12%").
inline bool onlyNamesAndNumbers(std::string_view shown, const std::vector<std::string>& names) {
  const std::string rest = withoutNames(std::string(shown), names);
  return std::all_of(rest.begin(), rest.end(), [](char ch) {
    return (ch >= '0' && ch <= '9') ||
           std::string_view("#+-.,%/ \n").find(ch) != std::string_view::npos;
  });
}

// Whether a text reads as an entry of the table in the edition with fixed
// words of its own: an entry made of placeholders only reads as anything.
inline bool inTable(text::Edition e, std::string_view shown) {
  const auto r = text::read(e, shown);
  if (!r) return false;
  const std::string_view own = r->entry->in(e);
  const std::vector<std::string> names = text::placeholders(own);  // the args point into these
  std::vector<text::Arg> empty;
  for (const auto& name : names) empty.push_back({name, ""});
  return !text::fill(own, empty).empty();
}

inline bool readsInEdition(text::Edition e, std::string_view shown,
                           const std::vector<std::string>& names) {
  return inTable(e, shown) || onlyNamesAndNumbers(shown, names);
}

// What is wrong with one drawn text in the edition; empty when nothing is.
inline std::string drawnTextFault(text::Edition e, const std::string& shown,
                                  const std::vector<std::string>& names) {
  if (std::all_of(shown.begin(), shown.end(), [](char ch) { return ch == ' ' || ch == '\n'; }))
    return {};
  if (std::string lang = languageFault(shown, e, names); !lang.empty()) return lang;
  if (readsInEdition(e, shown, names)) return {};
  // A text of several lines, each line a text of its own.
  if (shown.find('\n') != std::string::npos) {
    bool every = true;
    std::size_t from = 0;
    while (every && from <= shown.size()) {
      std::size_t end = shown.find('\n', from);
      if (end == std::string::npos) end = shown.size();
      const std::string_view line = std::string_view(shown).substr(from, end - from);
      every = line.empty() || readsInEdition(e, line, names);
      from = end + 1;
    }
    if (every) return {};
  }
  return "not a text of the table in " + std::string(text::editionName(e));
}

// Whether a node lies under one of the nodes left out of the check.
inline bool leftOut(const std::string& path, const std::vector<std::string>& exempt) {
  return std::any_of(exempt.begin(), exempt.end(), [&](const std::string& root) {
    return path == root || path.rfind(root + "/", 0) == 0;
  });
}

// Every shown text on the stage that does not belong to the edition, with
// its path; the nodes under `exempt` are left out.
inline std::vector<std::string> drawnTextFaults(
    const rt::Node& root, text::Edition e, const std::vector<std::string>& names,
    const std::vector<std::string>& exempt = kTextsNotYetInTheTable) {
  std::vector<std::string> faults;
  auto walk = [&](auto& self, const rt::Node& n, float alpha) -> void {
    if (!n.visible) return;
    alpha *= n.alpha;
    if (alpha <= 0) return;
    const std::string path = Driver::pathOf(n);
    if (leftOut(path, exempt)) return;
    if (const auto* t = dynamic_cast<const rt::TextField*>(&n)) {
      if (const std::string why = drawnTextFault(e, t->text, names); !why.empty())
        faults.push_back(cat(path, ": \"", t->text, "\" ", why));
    }
    for (const auto& c : n.children()) self(self, *c, alpha);
  };
  walk(walk, root, 1);
  return faults;
}

}  // namespace fs::test
