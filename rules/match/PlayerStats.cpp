/*
 * Converts season records between stored JSON and PlayerNumbers. Reading goes through
 * numbersFromJson, which rejects a record only for its shape or name and reads the counts
 * leniently; writing goes through toJson with the same seven keys.
 */
#include "rules/match/PlayerStats.h"

#include "rules/career/StoredFields.h"

namespace fs::match {

nlohmann::json toJson(const PlayerNumbers& n) {
  return {{"name", n.name},     {"id", n.id},           {"played", n.played}, {"kills", n.kills},
          {"deaths", n.deaths}, {"assists", n.assists}, {"best", n.best}};
}

std::optional<PlayerNumbers> numbersFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto name = j.find("name");
  if (name == j.end() || !name->is_string()) return std::nullopt;
  PlayerNumbers n;
  n.name = name->get<std::string>();
  n.id = countOr(j, "id");
  n.played = countOr(j, "played");
  n.kills = countOr(j, "kills");
  n.deaths = countOr(j, "deaths");
  n.assists = countOr(j, "assists");
  n.best = countOr(j, "best");
  return n;
}

std::vector<PlayerNumbers> seasonNumbers(const Career& c) {
  std::vector<PlayerNumbers> out;
  for (const auto& record : c.seasonStats) {
    // An unreadable record is skipped, not reported, so the result can be shorter than
    // seasonStats, and a list written back from it through toRecords no longer holds that record.
    if (auto n = numbersFromJson(record)) out.push_back(std::move(*n));
  }
  return out;
}

Records toRecords(const std::vector<PlayerNumbers>& numbers) {
  Records out;
  out.reserve(numbers.size());
  for (const auto& n : numbers) out.push_back(toJson(n));
  return out;
}

}  // namespace fs::match
