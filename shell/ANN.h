#pragma once
// The button every screen uses: a tappable clip with one label `wz`. The label
// takes no taps, so a tap anywhere on the button counts.
#include <string>

#include "platform/runtime/Node.h"
#include "shell/Look.h"

namespace fs {

class ANN : public rt::Node {
 public:
  explicit ANN(std::string name, std::string label = {}, float width = look::kButtonW,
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
