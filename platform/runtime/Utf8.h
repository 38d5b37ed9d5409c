#pragma once
// Decoding UTF-8 text one character at a time, shared by text fields and the painter.
#include <cstddef>
#include <string_view>

namespace fs::rt {

// Decodes the sequence at s[i] into cp and returns its length in bytes; 0 when
// it is not a valid UTF-8 character (a stray or cut-off byte, an overlong
// form, a surrogate or a value past U+10FFFF).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp);

}  // namespace fs::rt
