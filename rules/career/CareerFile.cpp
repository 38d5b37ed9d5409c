#include "rules/career/CareerFile.h"

#include <cmath>
#include <cstdio>

#include "content/Texts.h"
#include "rules/career/Checksum.h"
#include "rules/players/Player.h"

namespace fs {

namespace {

constexpr const char* kChecksumTag = "sha256:";
// Deeper than any value of ours (a running match's record nests six deep):
// a file nested past it is no career file, and parsing it could run the stack out.
constexpr int kMaxNesting = 32;

using nlohmann::json;

// The canonical text the checksum is taken of: the object without its
// checksum, compact, in nlohmann's order of names (sorted).
std::string canonical(const json& format, const json& version, const json& keys) {
  const json body{{"format", format}, {"version", version}, {"keys", keys}};
  return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The text id of why a value is not of the type its key keeps.
const char* notOfType(ValueType t) {
  switch (t) {
    case ValueType::Integer:
      return "file.notWholeNumber";
    case ValueType::Real:
      return "file.notNumber";
    case ValueType::Text:
      return "file.notText";
    case ValueType::Texts:
      return "file.notTexts";
    case ValueType::Integers:
      return "file.notWholeNumbers";
    case ValueType::Records:
      return "file.notRecords";
  }
  return "file.notValue";
}

// Whether every number in a value is finite: the store could not keep another.
bool finite(const json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (j.is_array() || j.is_object()) {
    for (const json& e : j) {
      if (!finite(e)) return false;
    }
  }
  return true;
}

// The squad as the career loads it: five records that all read as players.
bool wholeSquad(const json& squad) {
  const auto records = valueFromJson(squad, ValueType::Records);
  if (!records) return false;
  const auto players = playersFromJson(std::get<Records>(*records));
  return players && players->size() == 5;
}

CareerFileCheck refused(std::string key, std::string why) {
  CareerFileCheck out;
  out.fault = CareerFileFault::Refused;
  out.key = std::move(key);
  out.why = std::move(why);
  return out;
}

CareerFileCheck fault(CareerFileFault f) {
  CareerFileCheck out;
  out.fault = f;
  return out;
}

}  // namespace

std::optional<std::string> careerFile(const Store& store) {
  json keys = json::object();
  for (const std::string& key : keptKeys()) {
    if (auto v = store.read(key, *keyType(key))) keys[key] = valueToJson(*v);
  }
  if (!keys.contains("heroarr") || !wholeSquad(keys["heroarr"])) return std::nullopt;
  const json format = kCareerFileFormat, version = kCareerFileVersion;
  // Written with its format first and its checksum last, for a reader's eye.
  nlohmann::ordered_json file;
  file["format"] = format;
  file["version"] = version;
  file["keys"] =
      nlohmann::ordered_json::parse(keys.dump(-1, ' ', false, json::error_handler_t::replace));
  file["checksum"] = kChecksumTag + sha256Hex(canonical(format, version, keys));
  return file.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

CareerFileCheck checkCareerFile(std::string_view text) {
  if (text.size() > kCareerFileMaxBytes || !jsonNestingWithin(text, kMaxNesting)) {
    return fault(CareerFileFault::NotOurs);
  }
  const json file = json::parse(text, nullptr, false);
  if (file.is_discarded()) {
    // A career file cut short still names its format near its start.
    const bool ours = text.find(std::string("\"") + kCareerFileFormat + "\"") != std::string::npos;
    return fault(ours ? CareerFileFault::Damaged : CareerFileFault::NotOurs);
  }
  if (!file.is_object()) return fault(CareerFileFault::NotOurs);
  const auto format = file.find("format");
  if (format == file.end() || *format != kCareerFileFormat) return fault(CareerFileFault::NotOurs);
  const auto version = file.find("version");
  if (version == file.end() || !version->is_number_integer()) {
    return fault(CareerFileFault::Damaged);
  }
  if (*version != kCareerFileVersion) {
    CareerFileCheck out = fault(CareerFileFault::OtherVersion);
    out.version = version->get<std::int64_t>();
    return out;
  }
  const auto keys = file.find("keys");
  const auto checksum = file.find("checksum");
  if (keys == file.end() || !keys->is_object() || checksum == file.end() ||
      !checksum->is_string() || file.size() != 4) {
    return fault(CareerFileFault::Damaged);
  }
  if (*checksum != kChecksumTag + sha256Hex(canonical(*format, *version, *keys))) {
    return fault(CareerFileFault::Damaged);
  }

  // Whole and ours: every value must be one the career takes.
  MemoryStore scratch;
  for (const auto& [key, value] : keys->items()) {
    const std::optional<ValueType> type = keyType(key);
    if (!type) return refused(key, text::original("file.unknownKey"));
    const std::optional<Value> v = valueFromJson(value, *type);
    if (!v || !finite(value)) return refused(key, text::original(notOfType(*type)));
    scratch.write(key, *v);
  }
  if (!keys->contains("heroarr")) return refused("heroarr", text::original("file.noSquad"));
  if (!wholeSquad((*keys)["heroarr"]))
    return refused("heroarr", text::original("file.notFivePlayers"));
  scratch.flush(kMinRoom);

  CareerFileCheck out;
  out.fault = CareerFileFault::None;
  for (const auto& [key, value] : keys->items()) out.keys.emplace(key, value);
  Career loaded(scratch);
  kaishi(loaded);
  out.summary = summaryOf(loaded);
  return out;
}

CareerSummary summaryOf(const Career& c) { return CareerSummary{c.ZDMC, c.dqz, c.season, c.zhiji}; }

bool importCareer(Career& c, const CareerFileCheck& file) {
  if (!file.good()) return false;
  Store& store = c.kksa;
  // An earlier change that could not be written stays the store's to retry:
  // the import would be flushed with it, so it waits.
  if (!store.flush(kMinRoom)) return false;
  for (const std::string& key : keptKeys()) {
    const auto it = file.keys.find(key);
    if (it == file.keys.end()) {
      store.remove(key);
      continue;
    }
    const std::optional<Value> v = valueFromJson(it->second, *keyType(key));
    if (!v) {
      store.dropStaged();
      return false;
    }
    store.write(key, *v);
  }
  if (!store.flush(kMinRoom)) {
    store.dropStaged();
    return false;
  }
  reload(c);
  return true;
}

std::string careerFileName(std::string_view team, int year, int month, int day) {
  std::string name;
  for (const char ch : team) {
    const auto u = static_cast<unsigned char>(ch);
    // Separators, the characters some systems refuse, and control characters.
    const bool bad =
        u < 0x20 || u == 0x7f || std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
    name.push_back(bad ? '_' : ch);
  }
  // Longer names than a team name takes are cut on a character's edge.
  constexpr std::size_t kMaxName = 48;
  if (name.size() > kMaxName) {
    std::size_t cut = kMaxName;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  while (!name.empty() && (name.front() == ' ' || name.front() == '.')) name.erase(0, 1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  if (name.empty()) name = "career";
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  return "Fivestack " + name + " " + date + ".json";
}

}  // namespace fs
