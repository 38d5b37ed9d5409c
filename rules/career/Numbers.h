#pragma once
// How the game writes numbers: money, points and counts in their shortest form.
#include <string>

namespace fs {

// Formats a number in its shortest decimal form: 25, 0.5, 21.5.
std::string num(double v);

}  // namespace fs
