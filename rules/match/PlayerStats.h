#pragma once
// The players' numbers of a season as the career keeps them (`seasonStats`):
// one record per player who played in the season, in the order they first
// played, sold players included. Counted at each match's end from its events.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/career/Career.h"

namespace fs::match {

// One player's numbers over a season (or over one match).
struct PlayerNumbers {
  std::string name;         // the player's handle
  std::int32_t id = 0;      // his database id (0 for a legend)
  std::int32_t played = 0;  // matches played
  std::int32_t kills = 0;
  std::int32_t deaths = 0;
  std::int32_t assists = 0;  // assists and rescues, as the events tell them
  std::int32_t best = 0;     // times player of the match
  bool operator==(const PlayerNumbers&) const = default;
};

// A player's numbers as one stored record ({"name", "id", "played", "kills",
// "deaths", "assists", "best"}), and back. A record without a name text gives
// nothing; a count that is missing, not a whole number or below 0 reads as 0.
nlohmann::json toJson(const PlayerNumbers& n);
std::optional<PlayerNumbers> numbersFromJson(const nlohmann::json& j);

// The numbers of the season being played, as the career holds them.
std::vector<PlayerNumbers> seasonNumbers(const Career& c);
// The numbers as the career keeps them.
Records toRecords(const std::vector<PlayerNumbers>& numbers);

}  // namespace fs::match
