#include "screens/squad/GradeUpgradeScreen.h"

#include "rules/squad/Market.h"

namespace fs {

namespace {

constexpr float kCardTop = 28, kCardGap = 12, kCardSide = 48;
constexpr float kPictureSize = 132, kPictureTop = 276;

}  // namespace

GradeUpgradeScreen::GradeUpgradeScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The player's two cards along the top; they only show him and take no taps.
  auto card = [this](const char* name) {
    auto& c = make<PlayerCard>(name, app_.rt, app_.rng);
    c.edition = app_.edition;
    c.y = kCardTop;
    c.visible = false;
    c.mouseEnabled = false;
    return &c;
  };
  A1 = card("A1");
  A2 = card("A2");

  // Under them the result picture, one of the two, then the result in words and "Done".
  auto picture = [this](const char* name) {
    auto& p = rt::addPicture(*this, name, name, 1, (rt::kStageWidth - kPictureSize) / 2,
                             kPictureTop, kPictureSize, kPictureSize);
    p.visible = false;
    return &p;
  };
  sjjt = picture("SJJT");
  jjjt = picture("JJJT");
  outcome = &text("outcome", "", 80, kPictureTop + kPictureSize + 4, rt::kStageWidth - 160, 28,
                  look::kHeading, rt::Align::Center);
  outcome->visible = false;
  done = &button("done", tr("upgrade.done"), (rt::kStageWidth - look::kActionW) / 2,
                 kPictureTop + kPictureSize + 36, look::kActionW, look::kButtonH);
  done->visible = false;
  done->bind([this] { doneFun(); });

  ggb.notice(tr("upgrade.odds"), tr("ui.ok"), [this] { startFun(); });
}

void GradeUpgradeScreen::startFun() {
  // One attempt per opening.
  if (attempted_ || closed_) return;
  attempted_ = true;
  const int index = app_.cls.huan;
  const auto& squad = career_.heroArr;
  const bool player = index >= 0 && index < static_cast<int>(squad.size());
  if (player) {
    // Both cards show the player as he is now, before the attempt.
    for (PlayerCard* c : {A1, A2}) {
      GEIZI(*c, squad[static_cast<std::size_t>(index)]);
      c->SHUZI();
      c->setGrade(market::gradeOf(career_, index));
      c->visible = true;
    }
    // One player: both cards wear the same portrait.
    A2->ramzb = A1->ramzb;
    A2->tx.gotoAndStop(A1->tx.frame());
    // They start at the two sides and meet in the middle.
    const float middle = static_cast<float>(rt::kStageWidth) / 2;
    A1->x = kCardSide;
    A2->x = rt::kStageWidth - kCardSide - PlayerCard::kWidth;
    app_.rt.tween(*A1, rt::TweenProp::X, middle - kCardGap / 2 - PlayerCard::kWidth, kGlideMs);
    app_.rt.tween(*A2, rt::TweenProp::X, middle + kCardGap / 2, kGlideMs);
  }
  // The draw is made as the cards set off, and the result shows with them.
  Changes changed;
  result_ = grade::attempt(career_, app_.rng, index, app_.cls.huanStr, changed);
  save(career_, changed);
  sjjt->visible = result_.success;
  jjjt->visible = !result_.success;
  switch (result_.payment) {
    case market::Pay::CanPay:
      if (result_.success) {
        outcome->text = tr("market.stepped", {{"before", shown(result_.before)},
                                              {"after", shown(result_.after)},
                                              {"bonus", std::to_string(result_.bonus)},
                                              {"value", num(grade::kValueStep)}});
      } else {
        outcome->text = tr("market.stays", {{"grade", shown(result_.before)}});
      }
      break;
    case market::Pay::NotEnough:
      outcome->text = tr("market.cannotBuyCard");
      break;
    case market::Pay::TopGrade:
      outcome->text = tr("upgrade.keeps");
      break;
    case market::Pay::NoPlayer:
      outcome->text = tr("upgrade.noPlayer");
      break;
  }
  outcome->visible = true;
  done->visible = true;
}

void GradeUpgradeScreen::doneFun() {
  if (closed_) return;
  closed_ = true;
  closeScreen();
  if (onClosed) onClosed(result_);
}

}  // namespace fs
