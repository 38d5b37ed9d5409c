#include "screens/squad/TrainingScreen.h"

#include <algorithm>
#include <utility>

#include "rules/season/Turnover.h"
#include "rules/squad/Training.h"

namespace fs {

namespace {
constexpr double kAttemptMs = 2000;
constexpr double kSlideMs = 500;
constexpr float kCardTop = 12, kCardGap = 20;

const char* labelOf(int number) { return attributes()[static_cast<std::size_t>(number - 1)].label; }

}  // namespace

TrainingScreen::TrainingScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The card's attribute order, drawn once.
  order = training::drawOrder(app_.rng);

  // The squad's cards, slot order left to right, in their training view.
  cards = addSquadRow(*this, app_, kCardTop, kCardGap, [this](int slot) { cardFun(slot); });
  for (std::size_t k = 0; k < cards.size(); ++k) {
    PlayerCard& card = *cards[k];
    card.mouseChildren = false;  // a tap anywhere on the card is the card's
    // A squad short of players leaves the card out.
    card.visible = k < career_.heroArr.size();
    showCard(static_cast<int>(k) + 1);
    if (k < career_.herodjArr.size()) card.setGrade(career_.herodjArr[k]);
  }

  // The draw panel slides in from the left.
  sjkp = &make<DrawPanel>(app.rt, app_.edition);
  sjkp->counts(app_.cls.sjInt, app_.cls.jjInt);
  sjkp->sjan.onTap([this] { sjanFun(); });
  sjkp->fqan.onTap([this] { fqanFun(); });
  sjkp->x = -DrawPanel::kWidth;
  app_.rt.tween(*sjkp, rt::TweenProp::X, DrawPanel::kX, kSlideMs);

  // The record panel of a tapped player: "Upgrade" applies the card to him.
  nxuan = &RecordPanel::add(*this, "nxuan", "nxuanveil",
                            {{"upgrade", tr("training.upgrade"), [this] { upgradeFun(); }},
                             {"close", tr("ui.close"), [this] { closeFun(); }}});
  nxuan->showIn(app_.edition);

  watch([this] { frameFun(); });
}

TrainingScreen::~TrainingScreen() {
  // However the screen goes, the next training starts a fresh card.
  app_.cls.sjInt = 1;
  app_.cls.jjInt = 1;
}

int TrainingScreen::rises() const { return training::risesOf(app_.cls.sjInt); }

void TrainingScreen::showCard(int slot) {
  if (slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  PlayerCard& card = *cards[static_cast<std::size_t>(slot - 1)];
  GEIZI(card, career_.heroArr[static_cast<std::size_t>(slot - 1)]);
  card.XLZ();
}

void TrainingScreen::frameFun() {
  sjkp->counts(app_.cls.sjInt, app_.cls.jjInt);
  // While an attempt is being decided the buttons that act on the card wait.
  const float dim = attempting_ ? 0.5f : 1.0f;
  sjkp->sjan.alpha = dim;
  sjkp->fqan.alpha = dim;
  nxuan->button("upgrade")->alpha = dim;
  if (nxuan->shown()) {
    // The lamps follow the card as it is now.
    // Lamps the card leaves alone stay on frame 3, drawn grey here: on this
    // screen they mean "unchanged", not a low value.
    for (int k = 1; k <= kAttributeCount; ++k) {
      nxuan->lamp(k).gotoAndStop(3);
      nxuan->lamp(k).filter = rt::ColorFilter{0, -25};
    }
    const int s = rises();
    for (int i = 0; i < s; ++i) {
      rt::Node& lamp = nxuan->lamp(order[static_cast<std::size_t>(i)]);
      lamp.gotoAndStop(kLampRise);
      lamp.filter.reset();
    }
    rt::Node& drop = nxuan->lamp(order[static_cast<std::size_t>(s)]);
    drop.gotoAndStop(kLampDrop);
    drop.filter.reset();
  }
}

void TrainingScreen::showNotice(const std::string& text, std::function<void()> followUp) {
  ggb.notice(text, tr("ui.ok"), std::move(followUp));
  const float home = (rt::kStageWidth - ggb.box.w) / 2;
  ggb.box.x = -ggb.box.w;
  app_.rt.tween(ggb.box, rt::TweenProp::X, home, kSlideMs);
}

void TrainingScreen::sjanFun() {
  if (attempting_ || applied_ || weekEnded_) return;
  attempting_ = true;
  sjkp->playClips();
  app_.rt.after(
      kAttemptMs, [this] { attemptFun(); }, this);
}

void TrainingScreen::attemptFun() {
  attempting_ = false;
  sjkp->stopClips();
  if (!applied_ && !weekEnded_) resolve();
  frameFun();  // the counts and the buttons at once
}

void TrainingScreen::resolve() {
  Changes changed;
  const training::Attempt tried = training::attempt(career_, app_.rng, app_.cls.sjInt, changed);
  save(career_, changed);
  if (!tried.hint.empty()) sjkp->sjts.text = shown(tried.hint);
  switch (tried.result) {
    case training::Result::Success:
      if (tried.remind) {
        showNotice(tr("training.reminder", {{"n", std::to_string(app_.cls.sjInt)}}), {});
      }
      sjkp->fqan.visible = true;
      return;
    case training::Result::Failure:
      showNotice(tr("training.failed"), [this] { lostFun(); });
      return;
    case training::Result::NoDraw:
      return;
  }
}

void TrainingScreen::fqanFun() {
  if (attempting_ || applied_ || weekEnded_) return;
  showNotice(tr("training.completeNotice"), [this] { openGrid(); });
}

void TrainingScreen::openGrid() {
  sjkp->visible = false;
  if (sjck == nullptr) sjck = &make<CardList>(app_.edition);
  const int s = rises();
  std::vector<std::string> up;
  for (int i = 0; i < s; ++i) up.emplace_back(labelOf(order[static_cast<std::size_t>(i)]));
  sjck->fill(up, labelOf(order[static_cast<std::size_t>(s)]));
}

void TrainingScreen::cardFun(int slot) {
  if (weekEnded_ || slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  sjNum = slot;
  GEIZIz(*nxuan, career_.heroArr[static_cast<std::size_t>(slot - 1)]);
  nxuan->sjxsFun();
  nxuan->show();
  frameFun();  // the lamps at once
}

void TrainingScreen::closeFun() {
  nxuan->hide();
  sjNum = 0;
}

void TrainingScreen::upgradeFun() {
  if (attempting_ || applied_ || weekEnded_) return;
  const int slot = sjNum;
  if (slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return;
  // The panel holds this player's record; it comes back through the scratch
  // record as a copy of its own, and the card is applied to that copy.
  const Player trained = training::applied(sjFun(*nxuan, app_.cls.heroSJ), order, app_.cls.sjInt);
  Changes changed;
  if (!training::apply(career_, slot, trained, changed)) return;
  // The applied card and the end of the week are one change in one flush: a
  // stop while the summary is up finds the week trained once and ended once.
  endTrainingWeek(career_, changed);
  save(career_, changed);
  applied_ = true;
  closeFun();
  showCard(slot);
  summary = training::summary(trained, order, app_.cls.sjInt, app_.edition);
  showNotice(summary, [this] { leave(); });
}

void TrainingScreen::lostFun() {
  if (weekEnded_) return;
  // The lost card ends the week at the notice's OK.
  Changes changed;
  endTrainingWeek(career_, changed);
  save(career_, changed);
  leave();
}

void TrainingScreen::leave() {
  if (weekEnded_) return;
  weekEnded_ = true;
  app_.cls.sjInt = 1;
  app_.cls.jjInt = 1;
  closeScreen();
}

}  // namespace fs
