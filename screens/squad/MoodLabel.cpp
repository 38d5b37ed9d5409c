#include "screens/squad/MoodLabel.h"

#include "screens/ui/Look.h"

namespace fs {

MoodLabel::MoodLabel(std::string n, float width)
    : Node(std::move(n), kNode),
      wz(rt::addText(*this, "wz", "", 6, 2, width - 12, kHeight - 2, look::kBody)) {
  w = width;
  h = kHeight;
  panel = rt::PanelLook{look::kBackground, look::kBorder, look::kSmallRadius, 1};
  mouseEnabled = false;
  mouseChildren = false;
  wz.color = look::kWarning;
  wz.wrap = false;
  rt::fitted(wz, look::kBody);  // a mood or order of any length stays on its tag
}

}  // namespace fs
