#pragma once
// The narrow interface between the game and a back end: text input, sound and
// native dialogs. Drawing goes the other way: a back end draws the runtime's
// draw list. The SDL window and the headless driver each implement it; a
// browser back end would too.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/DrawList.h"

namespace fs::rt {

struct DialogRequest {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // An editable field got or lost the focus: an input method may open over rect.
  virtual void startTextInput(const Rect& rect) = 0;
  virtual void stopTextInput() = 0;
  // Plays a short sound by name ("didong").
  virtual void playSound(const std::string& name) = 0;
  // Shows the native modal dialog; answered is called with the chosen label,
  // at once where the dialog blocks, or later where it does not.
  virtual void askDialog(const DialogRequest& request,
                         std::function<void(const std::string&)> answered) = 0;
};

// A back end that does nothing: for tests of the scene alone.
class NullPlatform : public Platform {
 public:
  void startTextInput(const Rect&) override {}
  void stopTextInput() override {}
  void playSound(const std::string&) override {}
  void askDialog(const DialogRequest&, std::function<void(const std::string&)>) override {}
};

}  // namespace fs::rt
