#include "screens/squad/GradeUpgradeScreen.h"

#include "platform/Cat.h"
#include "rules/squad/Market.h"

namespace fs {

namespace {

constexpr const char* kOdds =
    "Upgrading probability：Copper->Silver，100%。Silver->Gold，50%。Gold->Titanium，25%。"
    "Titanium->Diamonds，10%。Failure does not decrease。";

constexpr float kCardTop = 28, kCardGap = 12, kCardSide = 48;
constexpr float kPictureSize = 132, kPictureTop = 276;

}  // namespace

GradeUpgradeScreen::GradeUpgradeScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The player's two cards along the top; they only show him and take no taps.
  auto card = [this](const char* name) {
    auto& c = make<PlayerCard>(name, app_.rt, app_.rng);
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
  done = &button("done", "Done", (rt::kStageWidth - look::kActionW) / 2,
                 kPictureTop + kPictureSize + 36, look::kActionW, look::kButtonH);
  done->visible = false;
  done->bind([this] { doneFun(); });

  ggb.notice(kOdds, "Ok", [this] { startFun(); });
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
        outcome->text = cat(result_.before, "->", result_.after, ": every attribute +",
                            result_.bonus, ", transfer value +", num(grade::kValueStep), "  K.");
      } else {
        outcome->text = "The card stays " + result_.before + ": nothing changed.";
      }
      break;
    case market::Pay::NotEnough:
      outcome->text = "Your money can not buy this card.";
      break;
    case market::Pay::TopGrade:
      outcome->text = "The card keeps its grade: nothing changed.";
      break;
    case market::Pay::NoPlayer:
      outcome->text = "No player in this slot: nothing changed.";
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
