#include "platform/runtime/PendingDialog.h"

#include <algorithm>

namespace fs::rt {

void PendingDialog::open(const DialogRequest& request, Answered answered) {
  request_ = request;
  answered_ = std::move(answered);
}

bool PendingDialog::answer(const std::string& label, const std::function<void()>& closed) {
  if (!request_) return false;
  const auto& buttons = request_->buttons;
  if (std::find(buttons.begin(), buttons.end(), label) == buttons.end()) return false;
  // Closed before the reaction runs, so a dialog the reaction opens stays open.
  Answered reaction = std::move(answered_);
  request_.reset();
  answered_ = nullptr;
  if (closed) closed();
  if (reaction) reaction(label);
  return true;
}

}  // namespace fs::rt
