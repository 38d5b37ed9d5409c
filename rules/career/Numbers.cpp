#include "rules/career/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fs {

std::string num(double v) {
  if (!std::isfinite(v)) return "0";
  if (v == 0) return "0";  // no "-0"
  // The shortest form that reads back as the same number: 25, 0.5, 21.5.
  std::array<char, 32> buf{};
#if defined(__EMSCRIPTEN__)
  // The browser build's C++ library has no to_chars for doubles: the fewest
  // decimals that read back as the same number, which is the same form for
  // the game's numbers (25, 0.5, 21.5); others in the shortest exponent form.
  if (std::fabs(v) < 1e15 && std::fabs(v) >= 1e-4) {
    for (int decimals = 0; decimals <= 17; ++decimals) {
      std::snprintf(buf.data(), buf.size(), "%.*f", decimals, v);
      if (std::strtod(buf.data(), nullptr) == v) return std::string(buf.data());
    }
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf.data(), buf.size(), "%.*g", digits, v);
    if (std::strtod(buf.data(), nullptr) == v) break;
  }
  return std::string(buf.data());
#else
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
#endif
}

}  // namespace fs
