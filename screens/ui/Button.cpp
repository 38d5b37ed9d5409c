/*
 * Builds the button with its centred label and swaps its tap reaction.
 */
#include "screens/ui/Button.h"

#include "screens/ui/Look.h"

namespace fs {

namespace {
rt::TextField& makeLabel(rt::Node& button, std::string text) {
  auto& label = button.make<rt::TextField>("wz", std::move(text));
  label.align = rt::Align::Center;
  label.wrap = false;
  label.fontSize = look::kHeading;
  label.mouseEnabled = false;
  return label;
}
}  // namespace

Button::Button(std::string n, std::string label, float width, float height)
    : Node(std::move(n), kNode), wz(makeLabel(*this, std::move(label))) {
  picture = "button";
  w = width;
  h = height;
  wz.w = width;
  wz.h = height;
  // At the default height of 48 this puts the label at y = 11.
  wz.y = (height - 26) / 2;
}

void Button::bind(std::function<void()> reaction) {
  // Cleared first, so a button bound again for a new notice does not also run its earlier
  // reaction.
  clearTapHandlers();
  onTap(std::move(reaction));
}

}  // namespace fs
