#pragma once
// The button every screen uses: a tappable clip with one label `wz`. The label
// takes no taps, so a tap anywhere on the button counts.
#include <string>

#include "platform/runtime/Node.h"
#include "screens/ui/Look.h"

namespace fs {

class Button : public rt::Node {
 public:
  static constexpr const char* kNode = "ANN";  // its node name in the driver
  explicit Button(std::string name, std::string label = {}, float width = look::kButtonW,
                  float height = look::kButtonH);
  rt::TextField& wz;  // the label
  void setLabel(const std::string& text) { wz.text = text; }
  const std::string& label() const { return wz.text; }
  // Replaces whatever the button did with one reaction.
  void bind(std::function<void()> reaction);
  void place(float px, float py) {
    x = px;
    y = py;
  }
};

}  // namespace fs
