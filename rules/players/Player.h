#pragma once
// The player record: forty named fields, thirty of them attributes numbered 1
// to 30. Records are values; copying one copies every field and the list of
// favourite heroes.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

struct Player {
  std::int32_t IDa = 0;  // database id, 1 to 120 for players on sale; 0 for a legend
  std::string namea;     // the player's handle
  std::string zd;        // team tag, or the user's team name once he joined the squad
  std::string gj;        // nationality
  // Attributes 1 to 30, in their numbered order.
  std::int32_t gank = 0;          // 1 ganking
  std::int32_t zl = 0;            // 2 middle road
  std::int32_t lsl = 0;           // 3 disadvantaged road
  std::int32_t ysl = 0;           // 4 advantaged road
  std::int32_t dxnl = 0;          // 5 farming
  std::int32_t wz1 = 0;           // 6 skill on lineup position 1
  std::int32_t wz2 = 0;           // 7 skill on lineup position 2
  std::int32_t wz3 = 0;           // 8 skill on lineup position 3
  std::int32_t wz4 = 0;           // 9 skill on lineup position 4
  std::int32_t wz5 = 0;           // 10 skill on lineup position 5
  std::int32_t js = 0;            // 11 technique
  std::int32_t ss = 0;            // 12 hand speed
  std::int32_t yp = 0;            // 13 anticipation
  std::int32_t jy = 0;            // 14 work rate
  std::int32_t zda = 0;           // 15 calm
  std::int32_t ym = 0;            // 16 aggression
  std::int32_t zz = 0;            // 17 concentration
  std::int32_t jd = 0;            // 18 decisions
  std::int32_t fs = 0;            // 19 defense
  std::int32_t jg = 0;            // 20 attack
  std::int32_t tdhz = 0;          // 21 teamwork
  std::int32_t xltl = 0;          // 22 training
  std::int32_t lh = 0;            // 23 agility
  std::int32_t nl = 0;            // 24 stamina
  std::int32_t jl = 0;            // 25 excitation
  std::int32_t syx = 0;           // 26 suitability
  std::int32_t yzl = 0;           // 27 determination
  std::int32_t xxl = 0;           // 28 flair
  std::int32_t ldl = 0;           // 29 leadership
  std::int32_t yex = 0;           // 30 ambition
  double yux = 0;                 // wage, in money units
  std::vector<std::string> scyx;  // favourite heroes
  double zhf = 0;                 // transfer fee, in money units
  std::int32_t pzz = 0;           // ability, computed when a database row is loaded
  std::int32_t fssl = 0;          // fans he brings to a club that signs him
  std::string dazhao;             // special skill

  bool operator==(const Player&) const = default;

  // Attribute by its number 1 to 30; null outside that range.
  std::int32_t* attr(int number);
  const std::int32_t* attr(int number) const;
  // The ability: the sum of attributes 1 to 29 divided by 29, cut to its whole part.
  std::int32_t computeAbility() const;
};

inline constexpr int kAttributeCount = 30;

struct AttributeInfo {
  int number;         // 1 to 30
  const char* field;  // the record's field name
  const char* label;  // the label the training screen shows
  std::int32_t Player::*member;
};

// The thirty attributes in number order; entry k-1 is attribute k.
const std::array<AttributeInfo, kAttributeCount>& attributes();

// The record under its field names, as the store and the driver keep it.
nlohmann::json toJson(const Player& p);
// A record from its field names; a missing field or one of the wrong type makes
// the whole record unreadable.
std::optional<Player> playerFromJson(const nlohmann::json& j);
// A list of records in their stored form, and back: one unreadable record
// spoils the whole list.
std::vector<nlohmann::json> toJson(const std::vector<Player>& list);
std::optional<std::vector<Player>> playersFromJson(const std::vector<nlohmann::json>& list);

}  // namespace fs
