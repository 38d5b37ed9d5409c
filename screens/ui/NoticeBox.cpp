#include "screens/ui/NoticeBox.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Utf8.h"
#include "screens/ui/Layer.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
constexpr float kBoxW = 600, kBoxH = 300;
constexpr float kMargin = look::kMargin, kButtonW = look::kActionW, kButtonH = look::kButtonH;

rt::Node& makeBox(rt::Node& self) {
  auto& box = self.make<rt::Node>("box", "panel");
  box.panel = look::kPopupLook;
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
  t.h = kBoxH - 2 * kMargin - kButtonH - 12;
  t.fontSize = look::kBody;
  return rt::fitted(t, look::kBody);  // what the tallest box still cannot hold is cut with "…"
}
// About how many lines a text takes in the box: wide (Chinese) characters
// count a full em, others a little over half, rounded up with one line spare.
int estimatedLines(const std::string& text, float width, float size) {
  int lines = 0;
  float run = 0;
  auto endParagraph = [&] {
    lines += std::max(1, static_cast<int>(std::ceil(run / width)));
    run = 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t len = std::max<std::size_t>(1, rt::decodeUtf8(text, i, cp));
    i += len;
    if (cp == U'\n') {
      endParagraph();
      continue;
    }
    run += (cp >= 0x2E80 ? 1.0f : 0.6f) * size;
  }
  endParagraph();
  return lines + 1;
}

Button& makeButton(rt::Node& box, const char* name) {
  return box.make<Button>(name, "", kButtonW, kButtonH);
}
}  // namespace

NoticeBox::NoticeBox(std::string n)
    : Node(std::move(n), kNode),
      box(makeBox(*this)),
      wz(makeText(box)),
      a1(makeButton(box, "a1")),
      a2(makeButton(box, "a2")),
      title(box.make<rt::TextField>("title")) {
  title.setBounds(kMargin, 18, kBoxW - 2 * kMargin, 30);
  title.fontSize = look::kHeading;
  title.color = look::kWarning;
  title.wrap = false;
  rt::fitted(title, look::kBody);
  title.visible = false;
  // The node itself is the veil over the whole stage, in the notice band.
  picture = "veil";
  layer = layer::kNotice;
  w = rt::kStageWidth;
  h = rt::kStageHeight;
  visible = false;
  // The box itself swallows taps that miss its buttons.
  box.onTap([] {});
}

void NoticeBox::open() {
  // The box grows with its text, from a small notice to most of the stage.
  constexpr float kLineH = 1.45f;
  const int lines = estimatedLines(wz.text, wz.w, wz.fontSize);
  const float textH = static_cast<float>(lines) * wz.fontSize * kLineH;
  const float head = title.visible ? 36 : 0;  // room for the heading over the text
  box.h = std::clamp(2 * kMargin + head + textH + 12 + kButtonH, 200.0f, rt::kStageHeight - 40.0f);
  box.y = (rt::kStageHeight - box.h) / 2;
  wz.y = kMargin + head;
  wz.h = box.h - 2 * kMargin - head - kButtonH - 12;
  const float by = box.h - kMargin - kButtonH;
  if (a1.visible) {
    a1.place(kBoxW / 2 - kButtonW - 16, by);
    a2.place(kBoxW / 2 + 16, by);
  } else {
    a2.place((kBoxW - kButtonW) / 2, by);
  }
  visible = true;
  bringToFront();
}

void NoticeBox::close() { visible = false; }

void NoticeBox::setTitle(const std::string& text) {
  title.text = text;
  title.visible = !text.empty();
}

void NoticeBox::notice(const std::string& text, const std::string& label,
                       std::function<void()> followUp) {
  wz.text = text;
  a1.visible = false;
  a2.setLabel(label);
  a2.bind([this, followUp = std::move(followUp)] {
    close();
    if (followUp) followUp();
  });
  open();
}

void NoticeBox::ask(const std::string& text, const std::string& label1,
                    std::function<void()> reaction1, const std::string& label2,
                    std::function<void()> reaction2) {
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
