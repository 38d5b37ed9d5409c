#include "shell/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace fs {

std::string num(double v) {
  if (!std::isfinite(v)) return "0";
  if (v == 0) return "0";  // no "-0"
  // The shortest form that reads back as the same number: 25, 0.5, 21.5.
  std::array<char, 32> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
}

}  // namespace fs
