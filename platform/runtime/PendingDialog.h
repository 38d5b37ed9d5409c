#pragma once
// A native dialog that waits for its answer. The back ends whose dialog does
// not stop the game (the headless driver, the browser page) keep the open
// dialog here until one of its buttons is chosen.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Platform.h"

namespace fs::rt {

class PendingDialog {
 public:
  using Answered = std::function<void(const std::string&)>;

  // Opens the dialog in place of any still open, whose reaction is dropped.
  void open(const DialogRequest& request, Answered answered);
  // The open dialog, if any.
  const std::optional<DialogRequest>& request() const { return request_; }
  // Answers the open dialog with one of its labels: closes it, runs `closed`
  // (where the back end takes its own dialog away), then the reaction, which
  // may open the next dialog. False, and the dialog stays as it was, when none
  // is open or the label is not one of its buttons.
  bool answer(const std::string& label, const std::function<void()>& closed = {});

 private:
  std::optional<DialogRequest> request_;
  Answered answered_;
};

}  // namespace fs::rt
