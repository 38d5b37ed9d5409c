/*
 * Gives the player record its numbered attributes, its ability and its JSON form. One table ties
 * each attribute's number to its field name and struct member, and attribute lookup, saving and
 * loading all go through it, so they cannot disagree about a field. Loading is all or nothing: a
 * record is returned only once every field has been read with the right type.
 */
#include "rules/players/Player.h"

namespace fs {

const std::array<AttributeInfo, kAttributeCount>& attributes() {
  // Row k must hold attribute k, because attr() indexes by number - 1 without looking at the
  // number column. The field names double as JSON keys, so changing one makes records saved under
  // the old name unreadable.
  static const std::array<AttributeInfo, kAttributeCount> table{{
      {1, "gank", "GANK", &Player::gank},
      {2, "zl", "Middle Rd", &Player::zl},
      {3, "lsl", "Disadvantages Rd", &Player::lsl},
      {4, "ysl", "Advantages Rd", &Player::ysl},
      {5, "dxnl", "Farm", &Player::dxnl},
      {6, "wz1", "Position 1", &Player::wz1},
      {7, "wz2", "Position 2", &Player::wz2},
      {8, "wz3", "Position 3", &Player::wz3},
      {9, "wz4", "Position 4", &Player::wz4},
      {10, "wz5", "Position 5", &Player::wz5},
      {11, "js", "Technique", &Player::js},
      {12, "ss", "Hand speed", &Player::ss},
      {13, "yp", "Anticipation", &Player::yp},
      {14, "jy", "Work Rate", &Player::jy},
      {15, "zda", "Calm", &Player::zda},
      {16, "ym", "Aggression", &Player::ym},
      {17, "zz", "Concentration", &Player::zz},
      {18, "jd", "Decisions", &Player::jd},
      {19, "fs", "Defense", &Player::fs},
      {20, "jg", "Attack", &Player::jg},
      {21, "tdhz", "Teamwork", &Player::tdhz},
      {22, "xltl", "Training", &Player::xltl},
      {23, "lh", "Aglity", &Player::lh},
      {24, "nl", "Stamina", &Player::nl},
      {25, "jl", "Excitation", &Player::jl},
      {26, "syx", "Suitability", &Player::syx},
      {27, "yzl", "Determination", &Player::yzl},
      {28, "xxl", "Flair", &Player::xxl},
      {29, "ldl", "Leadership", &Player::ldl},
      {30, "yex", "Ambition", &Player::yex},
  }};
  return table;
}

std::int32_t* Player::attr(int number) {
  if (number < 1 || number > kAttributeCount) return nullptr;
  // The member pointer picks the field inside this record, so the caller can write through the
  // result; it stays valid only as long as the record does.
  return &(this->*attributes()[number - 1].member);
}

const std::int32_t* Player::attr(int number) const {
  // Casting const away is harmless here because the other overload only computes an address, and
  // the result becomes const again on return.
  return const_cast<Player*>(this)->attr(number);
}

std::int32_t Player::computeAbility() const {
  std::int64_t sum = 0;
  // Attribute 30, yex, is left out of both the sum and the divisor. A sum of 2000 gives 68, since
  // 29 * 69 is already 2001. The 64-bit sum cannot overflow, whatever the 32-bit values are.
  for (int k = 1; k <= 29; ++k) sum += *attr(k);
  return static_cast<std::int32_t>(sum / 29);  // C++ division cuts toward zero
}

nlohmann::json toJson(const Player& p) {
  nlohmann::json j = nlohmann::json::object();
  j["IDa"] = p.IDa;
  j["namea"] = p.namea;
  j["zd"] = p.zd;
  j["gj"] = p.gj;
  for (const auto& a : attributes()) j[a.field] = p.*a.member;
  j["yux"] = p.yux;
  j["scyx"] = p.scyx;
  j["zhf"] = p.zhf;
  // The ability is saved as it stands and read back the same way, without being recomputed from
  // the attributes.
  j["pzz"] = p.pzz;
  j["fssl"] = p.fssl;
  j["dazhao"] = p.dazhao;
  return j;
}

namespace {
// Accepts only JSON integers, so 5.0 fails, and leaves out untouched on failure.
bool readInt(const nlohmann::json& j, const char* key, std::int32_t& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return false;
  // The largest 64-bit unsigned value, for example, would turn into -1 and pass the range check
  // below.
  if (it->is_number_unsigned() &&
      it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) {
    return false;  // a huge unsigned number would wrap as a signed one
  }
  const auto v = it->get<std::int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}
bool readReal(const nlohmann::json& j, const char* key, double& out) {
  // Whole numbers pass too, so a wage stored as 300 reads as 300.0.
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return false;
  out = it->get<double>();
  return true;
}
bool readText(const nlohmann::json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}
}  // namespace

std::optional<Player> playerFromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  Player p;
  bool ok = readInt(j, "IDa", p.IDa) && readText(j, "namea", p.namea) && readText(j, "zd", p.zd) &&
            readText(j, "gj", p.gj);
  // Once ok is false the short circuit skips the remaining reads. The partly filled record does no
  // harm, because it is dropped below.
  for (const auto& a : attributes()) ok = ok && readInt(j, a.field, p.*a.member);
  ok = ok && readReal(j, "yux", p.yux) && readReal(j, "zhf", p.zhf) && readInt(j, "pzz", p.pzz) &&
       readInt(j, "fssl", p.fssl) && readText(j, "dazhao", p.dazhao);
  if (!ok) return std::nullopt;
  auto heroes = j.find("scyx");
  // An empty hero array is valid; a missing one, or a single entry that is not text, rejects the
  // record.
  if (heroes == j.end() || !heroes->is_array()) return std::nullopt;
  for (const auto& h : *heroes) {
    if (!h.is_string()) return std::nullopt;
    p.scyx.push_back(h.get<std::string>());
  }
  return p;
}

std::vector<nlohmann::json> toJson(const std::vector<Player>& list) {
  std::vector<nlohmann::json> out;
  out.reserve(list.size());
  for (const auto& p : list) out.push_back(toJson(p));
  return out;
}

std::optional<std::vector<Player>> playersFromJson(const std::vector<nlohmann::json>& list) {
  std::vector<Player> out;
  out.reserve(list.size());
  for (const auto& j : list) {
    auto p = playerFromJson(j);
    // Returning nothing here, instead of skipping the entry, keeps a damaged list from passing as
    // a shorter one.
    if (!p) return std::nullopt;
    out.push_back(std::move(*p));
  }
  return out;
}

}  // namespace fs
