#pragma once
// A career file: the saved career as a file the player keeps (export) and
// brings back on this or another device (import), the same on the window and
// the page. It is JSON text,
//   {"format": "fivestack-career", "version": 1, "keys": {KEY: VALUE, ...},
//    "checksum": "sha256:HEX"}
// with every key of the career's key table that the store holds in its type,
// each value in its stored JSON form (player records as objects). The
// checksum is SHA-256 of the canonical text of the same object without the
// checksum (compact, the names of every object in order), so a file damaged
// on the way is told from a whole one, whatever its spacing.
//
// An import checks everything before it changes anything: a file that is not
// a career file, of another version, damaged, or holding a value the store
// would not give the career (a key it does not keep, a value of the wrong
// type, a squad that is not five readable player records) is refused with
// what was wrong, and the store and the career stay as they were.
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/Store.h"
#include "rules/career/Career.h"

namespace fs {

inline constexpr const char* kCareerFileFormat = "fivestack-career";  // the file's "format"
inline constexpr int kCareerFileVersion = 1;                          // the file's "version"
// The biggest file an import reads: a career takes some 40 KB.
inline constexpr std::size_t kCareerFileMaxBytes = 4u << 20;

// The saved career as a career file's text, or nothing when the store holds
// no career to keep (no squad of five readable records).
std::optional<std::string> careerFile(const Store& store);

// Why a career file was refused.
enum class CareerFileFault {
  None,          // a good file
  NotOurs,       // not a career file at all (or far too big for one)
  OtherVersion,  // a career file of another version of the format
  Damaged,       // ours, but cut short or changed: it does not parse or match its checksum
  Refused,       // whole, but holding a value the career cannot take
};

// What a career file holds, as far as a player is told before importing it.
struct CareerSummary {
  std::string team;         // the team name ("zdmc"), empty when none was typed
  std::int32_t week = 1;    // the week counter
  std::int32_t season = 1;  // the season being played
  double funds = 25;        // the transfer funds
};

struct CareerFileCheck {
  CareerFileFault fault = CareerFileFault::NotOurs;
  std::string key;                             // Refused: the key whose value was refused
  std::string why;                             // Refused: what was wrong with it
  std::int64_t version = 0;                    // OtherVersion: the file's version
  std::map<std::string, nlohmann::json> keys;  // a good file: every key it holds
  CareerSummary summary;                       // a good file: what it holds
  bool good() const { return fault == CareerFileFault::None; }
};

// Checks a career file's text without touching any store.
CareerFileCheck checkCareerFile(std::string_view text);

// What a store's saved career holds, for the question before an import.
CareerSummary summaryOf(const Career& c);

// Replaces every key the career keeps with the good file's (a key the file
// does not hold is removed) in one flush, then loads the career anew. False
// when the store could not take it (its flush failed, or an earlier change
// still waits to be written); then the store and the career are as before.
bool importCareer(Career& c, const CareerFileCheck& file);

// The name a kept career file gets: "Fivestack <team> <yyyy-mm-dd>.json",
// with anything a file name cannot hold replaced; "career" for no team name.
std::string careerFileName(std::string_view team, int year, int month, int day);

}  // namespace fs
