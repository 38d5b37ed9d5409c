#pragma once
// The two fixed team tables of the leagues. Each lists the opponents' team tags in a fixed
// order and ends with "My team", the user's own row; the pairing tables and the point counters
// refer to the entries by index, and the player database's team blocks follow the same order.
#include <array>
#include <string>

namespace fs::content {

// Qualifier team table `lsJBa`: nine opponent tags of 2 to 6 characters, then "My team".
const std::array<std::string, 10>& lsJBa();
// Championship team table `lsJBb`: fifteen opponent tags of 2 to 11 characters, then "My team".
const std::array<std::string, 16>& lsJBb();

// The tag a career starts with as its league opponent `dsmc` and as the team of the scratch
// record: the first qualifier opponent.
inline constexpr const char* kFixedTeamTag = "QX";

}  // namespace fs::content
