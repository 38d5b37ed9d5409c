/*
 * Holds one requested dialog with its callback until a label matching one of its buttons answers
 * it.
 */
#include "driver/HeadlessPlatform.h"

#include <algorithm>

namespace fs {

void HeadlessPlatform::askDialog(const rt::DialogRequest& request,
                                 std::function<void(const std::string&)> answered) {
  dialog_ = request;
  answered_ = std::move(answered);
}

bool HeadlessPlatform::answer(const std::string& label) {
  if (!dialog_) return false;
  const auto& buttons = dialog_->buttons;
  if (std::find(buttons.begin(), buttons.end(), label) == buttons.end()) return false;
  // The callback is moved out and the dialog cleared before it runs, so a dialog it asks for in
  // turn is kept.
  auto reaction = std::move(answered_);
  dialog_.reset();
  answered_ = nullptr;
  if (reaction) reaction(label);
  return true;
}

}  // namespace fs
