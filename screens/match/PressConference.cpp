#include "screens/match/PressConference.h"

#include "platform/Cat.h"

namespace fs {

namespace {
constexpr float kPanelX = 40, kPanelY = 24, kPanelW = 880, kPanelH = 440;
constexpr float kAnswerX = 220, kAnswerY = 196, kAnswerW = 640, kAnswerH = 54, kAnswerGap = 10;
constexpr int kReporterFace = 4, kManagerFace = 9;
}  // namespace

PressConference::PressConference(App& app)
    : Screen(app, kNode), conference_(app.career, app.cls, app.rng, app.edition) {
  // The conference room: one panel with the two faces on the left, the
  // heading and the question on top and the four answers below.
  rt::addPanel(*this, "room", look::kSheetLook, kPanelX, kPanelY, kPanelW, kPanelH);
  sm = &text("sm", "", kPanelX + 24, kPanelY + 16, kPanelW - 48, 34, look::kTitle);
  sm->color = look::kWarning;
  jz = &rt::addPicture(*this, "jz", "portrait", 13, kPanelX + 28, kPanelY + 72, 120, 120);
  jz->gotoAndStop(kReporterFace);
  wj = &rt::addPicture(*this, "wj", "portrait", 13, kPanelX + 28, kPanelY + 280, 120, 120);
  wj->gotoAndStop(kManagerFace);
  text("reporter", app_.tr("press.reporter"), kPanelX + 28, kPanelY + 196, 120, 22, look::kCaption,
       rt::Align::Center)
      .color = look::kSecondary;
  text("manager", app_.tr("press.manager"), kPanelX + 28, kPanelY + 404, 120, 22, look::kCaption,
       rt::Align::Center)
      .color = look::kSecondary;
  // A question or answer with a long name in it shrinks or is cut to stay in its box.
  wz = &rt::fitted(text("wz", "", kAnswerX, kPanelY + 64, kAnswerW, 116, look::kHeading),
                   look::kBody);

  for (int i = 1; i <= 4; ++i) {
    auto& clip = make<rt::Node>(cat("a", i), "HUIDA");
    clip.panel = rt::PanelLook{look::kRaised, look::kAccent, look::kRadius, 1};
    clip.setBounds(kAnswerX, kAnswerY + (i - 1) * (kAnswerH + kAnswerGap), kAnswerW, kAnswerH);
    clip.mouseChildren = false;  // the answer's text does not catch the tap
    rt::fitted(rt::addText(clip, "wz", "", 16, 8, kAnswerW - 32, kAnswerH - 12, look::kBody),
               look::kBody);
    clip.onTap([this, i] { answerFun(i); });
    a[static_cast<std::size_t>(i - 1)] = &clip;
  }
  ggb = &noticeBox();
  show();
}

void PressConference::show() {
  sm->text = conference_.heading();
  const PressQuestion& q = conference_.question();
  wz->text = q.text;
  for (std::size_t i = 0; i < a.size(); ++i) {
    static_cast<rt::TextField*>(a[i]->child("wz"))->text = q.answers[i];
  }
}

void PressConference::answerFun(int i) {
  if (conference_.over()) return;
  Changes changed;
  if (!conference_.answer(i, changed)) return;
  save(career_, changed);
  if (conference_.over()) {
    ggb->notice(app_.tr("press.closing"), app_.tr("press.close"), [this] { closeScreen(); });
    return;
  }
  show();
}

}  // namespace fs
