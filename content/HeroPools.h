#pragma once
#include <string>
#include <vector>
namespace fs::content { const std::vector<std::string>& heroPool(int k); }
