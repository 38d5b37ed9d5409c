/*
 * Reads single fields out of stored JSON records, checking the type before taking the value. The
 * strict readers report a failure and leave the output alone. wholeOr and countOr build on readInt
 * and put a fallback in place of a bad field, while finiteNumber answers with an empty optional.
 */
#include "rules/career/StoredFields.h"

#include <cmath>

#include "platform/store/Store.h"

namespace fs {

bool readInt(const nlohmann::json& j, const char* key, std::int32_t& out) {
  const auto it = j.find(key);
  if (it == j.end()) return false;
  const auto v = valueFromJson(*it, ValueType::Integer);
  if (!v) return false;
  out = std::get<std::int32_t>(*v);
  return true;
}

bool readBool(const nlohmann::json& j, const char* key, bool& out) {
  const auto it = j.find(key);
  // A number 1 or a text "true" is refused, since only a JSON boolean passes.
  if (it == j.end() || !it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

bool readText(const nlohmann::json& j, const char* key, std::string& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

std::int32_t wholeOr(const nlohmann::json& j, const char* key, std::int32_t otherwise) {
  std::int32_t v = otherwise;
  return j.is_object() && readInt(j, key, v) ? v : otherwise;
}

std::int32_t countOr(const nlohmann::json& j, const char* key, std::int32_t otherwise) {
  // The -1 marks a field that is missing or no whole number, so it meets the fallback together
  // with real negatives.
  const std::int32_t v = wholeOr(j, key, -1);
  return v < 0 ? otherwise : v;
}

std::optional<double> finiteNumber(const nlohmann::json& j, const char* key) {
  if (!j.is_object()) return std::nullopt;
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return std::nullopt;
  const double v = it->get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace fs
