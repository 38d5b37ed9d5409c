#pragma once
// The headless back end: no window and no audio. Dialogs stay open until the
// driver answers them; sounds and text-input requests are recorded.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/PendingDialog.h"
#include "platform/runtime/Platform.h"

namespace fs {

class HeadlessPlatform : public rt::Platform {
 public:
  void startTextInput(const rt::Rect&) override { textInputActive = true; }
  void stopTextInput() override { textInputActive = false; }
  void playSound(const std::string& name) override { sounds.push_back(name); }
  void askDialog(const rt::DialogRequest& request,
                 std::function<void(const std::string&)> answered) override {
    dialog_.open(request, std::move(answered));
  }

  // The open dialog, if any.
  const std::optional<rt::DialogRequest>& dialog() const { return dialog_.request(); }
  // Answers the open dialog with one of its labels; false when none is open or
  // the label is not one of its buttons.
  bool answer(const std::string& label) { return dialog_.answer(label); }

  std::vector<std::string> sounds;  // every sound played, in order
  bool textInputActive = false;

 private:
  rt::PendingDialog dialog_;
};

}  // namespace fs
