/*
 * Builds the training screen's draw panel and gives its owner simple calls to update it. The
 * constructor places the texts, clips and buttons and exposes them as references; it binds no
 * button actions, so the owner does that. Afterwards counts() rewrites the two totals, and
 * playClips() and stopClips() drive both clips as a pair.
 */
#include "screens/squad/DrawPanel.h"

#include <string>

#include "platform/Cat.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
// Works for any clip type that can be made from a name and a runtime.
template <class Clip>
Clip& clip(rt::Node& parent, const char* name, rt::Runtime& rt, float x) {
  auto& c = parent.make<Clip>(name, rt);
  c.x = x;
  c.y = 46;
  return c;
}

Button& knob(rt::Node& parent, const char* name, const std::string& text, float x) {
  auto& b = parent.make<Button>(name, text, 180, 52);
  b.place(x, 156);
  return b;
}

constexpr float kClipColumn = 116;  // width of the column under each clip
}  // namespace

// The member edition is declared after the controls and so is set last; the initialisers before it
// must use the parameter e. Each 92-wide clip is centred in its 116-wide column, which puts them
// at x 32 and 156.
DrawPanel::DrawPanel(rt::Runtime& rt, text::Edition e)
    : Node(kNode, kNode),
      sjan(knob(*this, "sjan", text::get(e, "training.upgrade"), 300)),
      ss(rt::addText(*this, "ss", text::get(e, "training.rises", {{"n", "1"}}), 20, 178,
                     kClipColumn, 28, look::kHeading, rt::Align::Center)),
      xj(rt::addText(*this, "xj", text::get(e, "training.drops", {{"n", "1"}}),
                     20 + kClipColumn + 8, 178, kClipColumn, 28, look::kHeading,
                     rt::Align::Center)),
      sjts(rt::addText(*this, "sjts", text::get(e, "training.firstHint"), 300, 56, 600, 28,
                       look::kHeading)),
      sjt(clip<SJJT>(*this, "sjt", rt, 20 + (kClipColumn - DrawClip::kWidth) / 2)),
      jjt(clip<JJJT>(*this, "jjt", rt,
                     20 + kClipColumn + 8 + (kClipColumn - DrawClip::kWidth) / 2)),
      fqan(knob(*this, "fqan", text::get(e, "training.complete"), 500)),
      edition(e) {
  panel = look::kSheetLook;
  setBounds(kX, kY, kWidth, kHeight);
  ss.color = look::kSuccess;
  xj.color = look::kFailure;
  sjts.color = look::kWarning;
  rt::addText(*this, "title", text::get(e, "training.card"), 28, 14, 240, 28, look::kHeading);
  rt::addText(*this, "rule", text::get(e, "training.rule"), 300, 92, 600, 48, look::kBody).color =
      look::kSecondary;
  // Hidden until the owner shows it; no method here changes it again.
  fqan.visible = false;
}

void DrawPanel::counts(int rises, int drops) {
  ss.text = text::get(edition, "training.rises", {{"n", std::to_string(rises)}});
  xj.text = text::get(edition, "training.drops", {{"n", std::to_string(drops)}});
}

// Started in one call so that the clips run in step; a clip still playing begins again.
void DrawPanel::playClips() {
  sjt.play();
  jjt.play();
}

// A clip does not end by itself, so this call is what returns both to frame 1 and frees their
// frame listeners.
void DrawPanel::stopClips() {
  sjt.stop();
  jjt.stop();
}

}  // namespace fs
