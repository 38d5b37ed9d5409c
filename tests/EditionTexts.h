#pragma once
// What the edition tests share: whether a text holds a word of the other
// language, once the names it was given (players, teams, heroes) are taken out.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/Texts.h"

namespace fs::test {

// The text with every occurrence of the names put as "#", the longest first
// (so "Hero10" goes before "Hero1").
inline std::string withoutNames(std::string text, std::vector<std::string> names) {
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& name : names) {
    if (name.empty()) continue;
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
      text.replace(at, name.size(), "#");
      ++at;
    }
  }
  return text;
}

// Whether a text holds a Chinese character or full-width punctuation.
inline bool hasChinese(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    char32_t cp = c;
    std::size_t n = 1;
    if (c >= 0xF0) {
      cp = c & 0x07;
      n = 4;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      n = 3;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      n = 2;
    }
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xFF00 && cp <= 0xFFEF))
      return true;
    i += n;
  }
  return false;
}

// Whether a text holds a Latin letter or the original edition's backtick.
inline bool hasLatin(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '`';
  });
}

// What is wrong with a shown text in an edition, names taken out; empty when
// nothing is. English has no Chinese, no backtick, no doubled space and no
// space before a mark; 中文 has no Latin letter. The original edition is mixed.
inline std::string languageFault(std::string_view shown, text::Edition e,
                                 const std::vector<std::string>& names) {
  const std::string t = withoutNames(std::string(shown), names);
  if (e == text::Edition::English) {
    if (hasChinese(t)) return "Chinese in English";
    if (t.find('`') != std::string::npos) return "a backtick in English";
    if (t.find("  ") != std::string::npos) return "a doubled space";
    for (const char* mark : {" ,", " .", " :", " !", " ?"}) {
      if (t.find(mark) != std::string::npos) return "a space before a mark";
    }
  }
  if (e == text::Edition::Chinese && hasLatin(t)) return "Latin in 中文";
  return {};
}

}  // namespace fs::test
