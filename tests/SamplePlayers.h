#pragma once
// The players the tests and benches build their squads from, as records and in
// their stored form. Player <id> is "Player<id>" of "Team", with every attribute
// and his ability at one value.
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/Cat.h"
#include "rules/players/Player.h"

namespace fs::testing {

// A sample player as a record; every attribute and the ability are `value`.
inline Player samplePlayer(int id, int value = 70) {
  Player p;
  p.IDa = id;
  p.namea = cat("Player", id);
  p.zd = "Team";
  p.gj = "China";
  for (const auto& a : attributes()) p.*a.member = value;
  p.yux = 0.5;
  p.scyx = {"Hero A", "Hero B"};
  p.zhf = 3;
  p.pzz = value;
  p.fssl = 5000;
  p.dazhao = "游走";
  return p;
}

// The same player in his stored form, written field by field as the store
// holds him, so that what a test puts in the store does not lean on the
// game's own writing of records.
inline nlohmann::json samplePlayerJson(int id, int value = 70) {
  nlohmann::json p{{"IDa", id},    {"namea", cat("Player", id)},
                   {"zd", "Team"}, {"gj", "China"},
                   {"yux", 0.5},   {"scyx", {"Hero A", "Hero B"}},
                   {"zhf", 3},     {"pzz", value},
                   {"fssl", 5000}, {"dazhao", "游走"}};
  for (const auto& a : attributes()) p[a.field] = value;
  return p;
}

// A sample player whose attributes all differ (attribute k is 10 + k + id) and
// whose fee has a fraction, so a field read into another's place, or a real
// read as a whole number, shows.
inline Player numberedPlayer(int id) {
  Player p = samplePlayer(id);
  for (int k = 1; k <= kAttributeCount; ++k) *p.attr(k) = 10 + k + id;
  p.zhf = 21.5;
  p.pzz = p.computeAbility();
  return p;
}

// A squad of n sample players, player i with every attribute at 60 + 5i (65
// to 85 for the five of a whole squad).
inline std::vector<Player> sampleSquad(int n = 5) {
  std::vector<Player> squad;
  for (int i = 1; i <= n; ++i) squad.push_back(samplePlayer(i, 60 + i * 5));
  return squad;
}

inline nlohmann::json sampleSquadJson(int n = 5) {
  nlohmann::json squad = nlohmann::json::array();
  for (int i = 1; i <= n; ++i) squad.push_back(samplePlayerJson(i, 60 + i * 5));
  return squad;
}

// A whole squad in its stored form whose five players have every attribute at `value`.
inline nlohmann::json evenSquadJson(int value) {
  nlohmann::json squad = nlohmann::json::array();
  for (int i = 1; i <= 5; ++i) squad.push_back(samplePlayerJson(i, value));
  return squad;
}

}  // namespace fs::testing
