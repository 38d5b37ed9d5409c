/*
 * A message box over a full-stage veil, reused for one message after another. notice() and ask()
 * set the text, choose one or two buttons and bind them, then call open(), which places the
 * buttons according to a1.visible, so that flag must be set first.
 */
#include "shell/GGB.h"

#include "platform/runtime/Runtime.h"

namespace fs {

namespace {
constexpr float kBoxW = 600, kBoxH = 300, kMargin = 24, kButtonW = 180, kButtonH = 48;

rt::Node& makeBox(rt::Node& self) {
  auto& box = self.make<rt::Node>("box", "panel");
  box.panel = rt::PanelLook{rt::hex("#202A40"), rt::hex("#3BA7FF"), 12, 2};
  box.w = kBoxW;
  box.h = kBoxH;
  box.x = (rt::kStageWidth - kBoxW) / 2;
  box.y = (rt::kStageHeight - kBoxH) / 2;
  return box;
}
rt::TextField& makeText(rt::Node& box) {
  auto& t = box.make<rt::TextField>("wz");
  t.x = kMargin;
  t.y = kMargin;
  t.w = kBoxW - 2 * kMargin;
  // Leaves room for the button row and a gap of 12: 300 - 48 - 48 - 12 = 192.
  t.h = kBoxH - 2 * kMargin - kButtonH - 12;
  t.fontSize = 16;
  return t;
}
ANN& makeButton(rt::Node& box, const char* name) {
  return box.make<ANN>(name, "", kButtonW, kButtonH);
}
}  // namespace

// Members are initialised in the order the class declares them, so box must be declared before wz,
// a1 and a2, which are built inside it.
GGB::GGB(std::string n)
    : Node(std::move(n), "GGB"),
      box([this]() -> rt::Node& {
        picture = "veil";
        w = rt::kStageWidth;
        h = rt::kStageHeight;
        visible = false;
        return makeBox(*this);
      }()),
      wz(makeText(box)),
      a1(makeButton(box, "a1")),
      a2(makeButton(box, "a2")) {
  // The box itself swallows taps that miss its buttons.
  box.onTap([] {});
}

void GGB::open() {
  const float by = kBoxH - kMargin - kButtonH;
  if (a1.visible) {
    // Two buttons stand at 104 and 316, 32 apart around the middle; a single one stands at 210.
    a1.place(kBoxW / 2 - kButtonW - 16, by);
    a2.place(kBoxW / 2 + 16, by);
  } else {
    a2.place((kBoxW - kButtonW) / 2, by);
  }
  visible = true;
  bringToFront();
}

void GGB::close() { visible = false; }

void GGB::notice(const std::string& text, const std::string& label,
                 std::function<void()> followUp) {
  wz.text = text;
  a1.visible = false;
  a2.setLabel(label);
  a2.bind([this, followUp = std::move(followUp)] {
    // Closing comes first, so a follow-up that opens this box again is not hidden straight
    // afterwards. ask() keeps the same order.
    close();
    if (followUp) followUp();
  });
  open();
}

void GGB::ask(const std::string& text, const std::string& label1, std::function<void()> reaction1,
              const std::string& label2, std::function<void()> reaction2) {
  wz.text = text;
  a1.visible = true;
  a1.setLabel(label1);
  a2.setLabel(label2);
  a1.bind([this, r = std::move(reaction1)] {
    close();
    if (r) r();
  });
  a2.bind([this, r = std::move(reaction2)] {
    close();
    if (r) r();
  });
  open();
}

}  // namespace fs
