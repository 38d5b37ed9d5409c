#pragma once
#include <array>
#include <string>
namespace fs::content {
const std::array<std::string, 10>& lsJBa();
const std::array<std::string, 16>& lsJBb();
inline const char* const kFixedTeamTag = "AAA";
}
