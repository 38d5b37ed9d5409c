#include "content/texts/TextParts.h"

namespace fs::text::parts {

// The words every screen shares: the answers of the notice box and the
// buttons that close or go back.
std::span<const Entry> ui() {
  // id, {Original, English, 中文}
  static constexpr Entry entries[] = {
      {"ui.ok", {"Ok", "OK", "确定"}},
      {"ui.confirm", {"确定", "OK", "确定"}},
      {"ui.close", {"Close", "Close", "关闭"}},
      {"ui.closeZh", {"关闭", "Close", "关闭"}},
      {"ui.cancel", {"Cancel", "Cancel", "取消"}},
      {"ui.back", {"Back", "Back", "返回"}},
      {"ui.yes", {"Yes", "Yes", "是"}},
      {"ui.tapToContinue", {"Tap to continue", "Tap to continue", "点击继续"}},
      {"ui.tapToClose", {"Tap to close", "Tap to close", "点击关闭"}},
  };
  return entries;
}

}  // namespace fs::text::parts
