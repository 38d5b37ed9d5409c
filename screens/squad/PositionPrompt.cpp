#include "screens/squad/PositionPrompt.h"

#include "screens/ui/Look.h"

namespace fs {

PositionPrompt::PositionPrompt(std::string n)
    : Node(std::move(n), kNode),
      // The layout that shows the prompt writes its text, in its edition.
      wz(rt::addText(*this, "wz", "", 4, 8, kWidth - 8, kHeight - 12, look::kHeading,
                     rt::Align::Center)) {
  w = kWidth;
  h = kHeight;
  panel = look::kFrameLook;
  mouseEnabled = false;
}

}  // namespace fs
