#include "rules/match/PlayerStats.h"

namespace fs::match {

namespace {

std::int32_t count(const nlohmann::json& j, const char* field) {
  const auto it = j.find(field);
  if (it == j.end() || !it->is_number_integer()) return 0;
  const auto v = it->get<std::int64_t>();
  if (v < 0 || v > INT32_MAX) return 0;
  return static_cast<std::int32_t>(v);
}

}  // namespace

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
  n.id = count(j, "id");
  n.played = count(j, "played");
  n.kills = count(j, "kills");
  n.deaths = count(j, "deaths");
  n.assists = count(j, "assists");
  n.best = count(j, "best");
  return n;
}

std::vector<PlayerNumbers> seasonNumbers(const Career& c) {
  std::vector<PlayerNumbers> out;
  for (const auto& record : c.seasonStats) {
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
