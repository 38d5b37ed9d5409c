#include "screens/squad/DrawPanel.h"

#include <string>

#include "platform/Cat.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
template <class Clip>
Clip& clip(rt::Node& parent, const char* name, rt::Runtime& rt, float x) {
  auto& c = parent.make<Clip>(name, rt);
  c.x = x;
  c.y = 46;
  return c;
}

Button& knob(rt::Node& parent, const char* name, const char* text, float x) {
  auto& b = parent.make<Button>(name, text, 180, 52);
  b.place(x, 156);
  return b;
}

constexpr float kClipColumn = 116;  // width of the column under each clip
}  // namespace

DrawPanel::DrawPanel(rt::Runtime& rt)
    : Node(kNode, kNode),
      sjan(knob(*this, "sjan", "Upgrade", 300)),
      ss(rt::addText(*this, "ss", "Rise:1", 20, 178, kClipColumn, 28, look::kHeading,
                     rt::Align::Center)),
      xj(rt::addText(*this, "xj", "Reduce:1", 20 + kClipColumn + 8, 178, kClipColumn, 28,
                     look::kHeading, rt::Align::Center)),
      sjts(rt::addText(*this, "sjts", "Upgrade the success rate of 100%", 300, 56, 600, 28,
                       look::kHeading)),
      sjt(clip<SJJT>(*this, "sjt", rt, 20 + (kClipColumn - DrawClip::kWidth) / 2)),
      jjt(clip<JJJT>(*this, "jjt", rt,
                     20 + kClipColumn + 8 + (kClipColumn - DrawClip::kWidth) / 2)),
      fqan(knob(*this, "fqan", "Complete", 500)) {
  panel = look::kSheetLook;
  setBounds(kX, kY, kWidth, kHeight);
  ss.color = look::kSuccess;
  xj.color = look::kFailure;
  sjts.color = look::kWarning;
  rt::addText(*this, "title", "Upgrade card", 28, 14, 240, 28, look::kHeading);
  rt::addText(*this, "rule",
              "Every success adds one more rise to the card and makes the next attempt harder. "
              "One failure loses the whole card.",
              300, 92, 600, 48, look::kBody)
      .color = look::kSecondary;
  fqan.visible = false;
}

void DrawPanel::counts(int rises, int drops) {
  ss.text = cat("Rise:", rises);
  xj.text = cat("Reduce:", drops);
}

void DrawPanel::playClips() {
  sjt.play();
  jjt.play();
}

void DrawPanel::stopClips() {
  sjt.stop();
  jjt.stop();
}

}  // namespace fs
