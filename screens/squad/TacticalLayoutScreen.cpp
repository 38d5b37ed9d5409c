#include "screens/squad/TacticalLayoutScreen.h"

#include <algorithm>
#include <string>

#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "rules/match/Lineup.h"
#include "screens/squad/SquadRow.h"

namespace fs {

namespace {
// The line a placed card shows above its rating, by position.
constexpr std::array<const char*, 5> kOrdinal = {"layout.first", "layout.second", "layout.third",
                                                 "layout.fourth", "layout.fifth"};

constexpr float kCardTop = 140, kCardGap = 12;
// Where the centred card row starts; the heading and the prompt line up with it.
constexpr float kCardLeft = (rt::kStageWidth - 5 * PlayerCard::kWidth - 4 * kCardGap) / 2;
constexpr float kButtonW = 160, kButtonH = 52, kButtonTop = 400;
// "Best lineup" at the right end of the card row, clear of "Reset" and "Close".
constexpr float kBestW = 180, kBestX = rt::kStageWidth - kCardLeft - kBestW;
}  // namespace

TacticalLayoutScreen::TacticalLayoutScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  text("title", tr("hub.layout"), kCardLeft, 18, 560, 40, look::kTitle);
  hint = &text("hint", "", kCardLeft, 64, 700, 48, look::kBody);
  hint->color = look::kSecondary;
  wzkp = &make<PositionPrompt>("WZKP");
  wzkp->x = rt::kStageWidth - kCardLeft - PositionPrompt::kWidth;
  wzkp->y = 14;
  wzkp->wz.text = tr("layout.promptFirst");

  // The squad's cards in slot order, left to right.
  cards = addSquadRow(*this, app_, kCardTop, kCardGap, [this](int slot) { cardFun(slot); });

  // Under the finished or saved layout.
  layoutReset = &button("reset", tr("draft.reset"), rt::kStageWidth / 2 - kButtonW - 16, kButtonTop,
                        kButtonW, kButtonH);
  layoutClose =
      &button("close", tr("ui.close"), rt::kStageWidth / 2 + 16, kButtonTop, kButtonW, kButtonH);
  layoutReset->bind([this] { resetFun(); });
  layoutClose->bind([this] { closeScreen(); });

  // The best lineup: shown on the cards first, saved only by "Use lineup",
  // whose place is Reset's; "Back" takes Close's.
  best = &button("best", app_.tr("lineup.best"), kBestX, kButtonTop, kBestW, kButtonH);
  best->bind([this] { bestFun(); });
  useBest = &button("use", app_.tr("lineup.use"), layoutReset->x, kButtonTop, kButtonW, kButtonH);
  useBest->bind([this] { useBestFun(); });
  backFromBest =
      &button("back", app_.tr("lineup.back"), layoutClose->x, kButtonTop, kButtonW, kButtonH);
  backFromBest->bind([this] { backFun(); });
  best->visible = useBest->visible = backFromBest->visible = false;

  // The record panel of a tapped player: "Ok" puts him on the position shown.
  xuans = &RecordPanel::add(*this, "XUANS", "veil",
                            {{"ok", tr("ui.ok"), [this] { okFun(); }},
                             {"close", tr("ui.close"), [this] { xuans->hide(); }}});
  xuans->showIn(app_.edition);
  xuans->addSeasonPage(app_);

  // A card that was tapped takes taps again half a second later; once the
  // layout is finished or saved the cards stay out of reach.
  watch([this] {
    if (state_ == State::Finished || state_ == State::Saved || state_ == State::Best) {
      for (PlayerCard* card : cards) card->mouseEnabled = false;
    }
  });

  // Only a list of names counts as a stored layout.
  if (stored(career_, Field::zrArr)) {
    savedLayout();
  } else {
    freshLayout();
  }
}

const Player* TacticalLayoutScreen::slotRecord(int slot) const {
  if (slot < 1 || slot > static_cast<int>(career_.heroArr.size())) return nullptr;
  return &career_.heroArr[slot - 1];
}

void TacticalLayoutScreen::freshLayout() {
  state_ = State::Intro;
  wzwc = 1;
  placed_ = {};
  // Without a stored layout nobody has a position yet.
  career_.zrArr.clear();
  showLayoutButtons(false);
  wzkp->visible = false;
  hint->text = tr("layout.hintPlacing");
  for (int k = 1; k <= 5; ++k) {
    PlayerCard& card = *cards[k - 1];
    card.alpha = 1;
    card.tx.visible = true;
    card.nml.visible = true;
    if (const Player* p = slotRecord(k)) {
      GEIZI(card, *p);
      card.ONE1();
      if (k <= static_cast<int>(career_.herodjArr.size())) card.setGrade(career_.herodjArr[k - 1]);
      card.visible = true;
      card.mouseEnabled = true;
    } else {
      // A squad short of players leaves the card out.
      card.visible = false;
      placed_[k - 1] = true;
    }
  }
  ggb.notice(tr("layout.intro"), tr("ui.ok"), [this] {
    state_ = State::Placing;
    wzkp->visible = true;
    offerBest(true);
  });
}

void TacticalLayoutScreen::savedLayout() {
  state_ = State::Saved;
  wzkp->visible = false;
  hint->text = tr("layout.hintDone");
  showLayout(career_.zrArr);
  showLayoutButtons(true);
  offerBest(true);
}

void TacticalLayoutScreen::showLayout(const std::vector<std::string>& layout) {
  for (int k = 1; k <= 5; ++k) {
    PlayerCard& card = *cards[k - 1];
    card.mouseEnabled = false;
    card.visible = true;
    int slot = 0;
    if (k <= static_cast<int>(layout.size())) {
      for (std::size_t s = 0; s < career_.heroArr.size(); ++s) {
        if (career_.heroArr[s].namea == layout[k - 1]) {
          slot = static_cast<int>(s) + 1;
          break;
        }
      }
    }
    if (slot != 0) {
      const Player& record = career_.heroArr[slot - 1];
      GEITT(card, record, record.namea, k - 1);
      // The record form of the fifth view writes its technique line its own
      // way ("Technique:  "), as the match's own cards do.
      if (k == 5) card.fivea(record);
      if (slot <= static_cast<int>(career_.herodjArr.size())) {
        card.setGrade(career_.herodjArr[slot - 1]);
      }
    } else {
      // The player named here is no longer in the team: the card stands empty.
      card.xmtext.text.clear();
      card.zhtext.text.clear();
      card.gztext.text.clear();
      card.nltext.text.clear();
      card.tx.visible = false;
      card.nml.visible = false;
      card.alpha = 0.5f;
      // A name that no squad player carries means he left; a layout that is
      // only shorter than five has places nobody was put on.
      const std::string missing = tr("layout.hintMissing");
      if (k <= static_cast<int>(layout.size())) {
        hint->text = missing;
      } else if (hint->text != missing) {
        hint->text = tr("layout.hintShort");
      }
    }
  }
}

void TacticalLayoutScreen::cardFun(int slot) {
  if (state_ != State::Placing || placed_[slot - 1]) return;
  const Player* p = slotRecord(slot);
  if (p == nullptr) return;
  sjNum = slot;
  GEIZIz(*xuans, *p);
  xuans->xianshi();
  xuans->show();
}

void TacticalLayoutScreen::okFun() {
  if (state_ != State::Placing || wzwc < 1 || wzwc > 5 || placed_[sjNum - 1]) {
    xuans->hide();
    return;
  }
  const Player* p = slotRecord(sjNum);
  if (p == nullptr) {
    xuans->hide();
    return;
  }
  PlayerCard& card = *cards[sjNum - 1];
  card.visible = false;
  placed_[sjNum - 1] = true;
  placedTexts(card, wzwc, *p);

  career_.zrArr.push_back(p->namea);
  save(career_, {Field::zrArr});

  xuans->hide();
  ++wzwc;
  bool playersLeft = false;
  for (bool done : placed_) playersLeft = playersLeft || !done;
  if (wzwc <= 5 && playersLeft) {
    for (int k = 1; k <= 5; ++k) {
      if (!placed_[k - 1]) cards[k - 1]->positionView(wzwc);
    }
    wzkp->wz.text = tr("layout.prompt", {{"position", std::to_string(wzwc)}});
  } else {
    finish();
  }
}

void TacticalLayoutScreen::finish() {
  state_ = State::Finished;
  for (int k = 1; k <= 5; ++k) {
    PlayerCard& card = *cards[k - 1];
    card.visible = slotRecord(k) != nullptr;
    card.mouseEnabled = false;
  }
  wzkp->visible = false;
  hint->text = tr("layout.hintDone");
  showLayoutButtons(true);
  offerBest(true);
}

void TacticalLayoutScreen::placedTexts(PlayerCard& card, int position, const Player& p) {
  card.zhtext.text = tr(kOrdinal[static_cast<std::size_t>(position - 1)]);
  card.gztext.text = tr("layout.rating", {{"position", std::to_string(position)},
                                          {"rating", num(match::positionValue(p, position))}});
  card.nltext.text.clear();
}

void TacticalLayoutScreen::offerBest(bool offered) {
  best->visible = offered && match::bestLineup(career_.heroArr).has_value();
}

void TacticalLayoutScreen::bestFun() {
  if (state_ != State::Placing && state_ != State::Finished && state_ != State::Saved) return;
  const auto lineup = match::bestLineup(career_.heroArr);
  if (!lineup) return;
  beforeBest_ = state_;
  state_ = State::Best;
  bestNames_ = lineup->names(career_.heroArr);
  wzkp->visible = false;
  showLayout(bestNames_);
  hint->text = app_.tr("lineup.proposal", {{"total", std::to_string(lineup->total)}});
  showLayoutButtons(false);
  offerBest(false);
  useBest->visible = backFromBest->visible = true;
}

void TacticalLayoutScreen::useBestFun() {
  if (state_ != State::Best) return;
  useBest->visible = backFromBest->visible = false;
  // The layout's one save: the whole lineup at once, as five placements would leave it.
  career_.zrArr = bestNames_;
  save(career_, {Field::zrArr});
  wzwc = 6;
  placed_.fill(true);
  savedLayout();
}

void TacticalLayoutScreen::backFun() {
  if (state_ != State::Best) return;
  useBest->visible = backFromBest->visible = false;
  if (beforeBest_ == State::Saved) {
    savedLayout();
    return;
  }
  placingView();
  if (beforeBest_ == State::Finished) {
    finish();
    return;
  }
  state_ = State::Placing;
  wzkp->visible = true;
  hint->text = tr("layout.hintPlacing");
  offerBest(true);
}

void TacticalLayoutScreen::placingView() {
  for (int k = 1; k <= 5; ++k) {
    PlayerCard& card = *cards[k - 1];
    const Player* p = slotRecord(k);
    if (p == nullptr) {
      card.visible = false;
      continue;
    }
    GEIZI(card, *p);
    if (k <= static_cast<int>(career_.herodjArr.size())) card.setGrade(career_.herodjArr[k - 1]);
    card.alpha = 1;
    card.tx.visible = true;
    card.nml.visible = true;
    if (!placed_[k - 1]) {
      card.positionView(wzwc);
      card.visible = true;
      card.mouseEnabled = true;
      continue;
    }
    // A placed player keeps the texts of his position for the finished layout.
    const auto at = std::find(career_.zrArr.begin(), career_.zrArr.end(), p->namea);
    const int position = at == career_.zrArr.end()
                             ? 1
                             : std::min(5, static_cast<int>(at - career_.zrArr.begin()) + 1);
    card.positionView(position);
    placedTexts(card, position, *p);
    card.visible = false;
  }
}

void TacticalLayoutScreen::resetFun() {
  wzwc = 1;
  wzkp->wz.text = tr("layout.promptFirst");
  career_.zrArr.clear();
  save(career_, {}, {Field::zrArr});
  freshLayout();
}

void TacticalLayoutScreen::showLayoutButtons(bool shown) {
  layoutReset->visible = shown;
  layoutClose->visible = shown;
}

}  // namespace fs
