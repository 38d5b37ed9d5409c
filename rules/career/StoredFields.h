#pragma once
// Readers of the fields of a record the store keeps (the season history, the
// aftermath, the reports, the reviews, the players' numbers). The store is
// outside input: a field that is missing or of another type never reads as
// something else.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace fs {

// Strict readers: false, and `out` untouched, when the field is missing or of
// another type (a whole number must fit in 32 bits).
bool readInt(const nlohmann::json& j, const char* key, std::int32_t& out);
bool readBool(const nlohmann::json& j, const char* key, bool& out);
bool readText(const nlohmann::json& j, const char* key, std::string& out);

// A field's whole number, or `otherwise` when it is missing or not a whole
// number in 32 bits.
std::int32_t wholeOr(const nlohmann::json& j, const char* key, std::int32_t otherwise = 0);
// A count: the field's whole number, or `otherwise` when it is missing, not a
// whole number in 32 bits, or below 0.
std::int32_t countOr(const nlohmann::json& j, const char* key, std::int32_t otherwise = 0);
// A field's finite number; null when it is missing, not a number or not finite.
std::optional<double> finiteNumber(const nlohmann::json& j, const char* key);

}  // namespace fs
