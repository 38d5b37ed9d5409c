/*
 * Supplies the edition names as table rows; the Chinese one reads "中文" in every column, while the
 * others are translated.
 */
#include "content/texts/TextParts.h"

namespace fs::text::parts {

std::span<const Entry> general() {
  // id, {Original, English, 中文}
  static constexpr Entry entries[] = {
      {"edition.original", {"Original", "Original", "原版"}},
      {"edition.english", {"English", "English", "英文"}},
      {"edition.chinese", {"中文", "中文", "中文"}},
  };
  return entries;
}

}  // namespace fs::text::parts
