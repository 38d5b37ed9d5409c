#pragma once
// Joins texts and whole numbers into one string: cat("Position ", n, ":") is "Position 3:".
// Screens build their node names and captions with it instead of `"text" + std::to_string(n)`,
// which is as short and appends in order into one buffer.

#include <string>
#include <string_view>
#include <type_traits>

namespace fs {

namespace cat_detail {
template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
void append(std::string& out, const T& part) {
  if constexpr (std::is_same_v<T, char>) {
    out += part;
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    out += std::to_string(part);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(part);
  } else {
    // Reals have no single written form here: callers format them first (shortest form: num()).
    static_assert(kUnsupported<T>, "cat() joins texts, characters and whole numbers only");
  }
}
}  // namespace cat_detail

template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string out;
  (cat_detail::append(out, parts), ...);
  return out;
}

}  // namespace fs
