#pragma once
// The notice box: a modal box with one text `wz` and two buttons `a1` and `a2`.
// Each screen keeps one and reuses it for every notice. While it is open a
// veil in front of the screen takes every tap that misses the box.
#include <functional>
#include <string>

#include "platform/runtime/Node.h"
#include "screens/ui/Button.h"

namespace fs {

class NoticeBox : public rt::Node {
 public:
  static constexpr const char* kNode = "GGB";  // its node name in the driver
  explicit NoticeBox(std::string name = "ggb");
  rt::Node& box;         // the panel in the middle of the stage
  rt::TextField& wz;     // the notice text
  Button& a1;            // first button, hidden when only one answer is offered
  Button& a2;            // second button
  rt::TextField& title;  // a heading over the text, hidden while empty

  // Sets the heading over the text; an empty one hides it.
  void setTitle(const std::string& text);

  // Shows the box in front of its screen's widgets and popups; lays out the buttons.
  void open();
  // Takes the box off the screen.
  void close();
  bool isOpen() const { return visible; }

  // The common one-answer notice: a1 hidden, a2 labelled and bound; the
  // reaction closes the box first and then runs the follow-up, once.
  void notice(const std::string& text, const std::string& label = "Ok",
              std::function<void()> followUp = {});
  // A two-answer notice; each reaction closes the box first.
  void ask(const std::string& text, const std::string& label1, std::function<void()> reaction1,
           const std::string& label2, std::function<void()> reaction2);
};

}  // namespace fs
