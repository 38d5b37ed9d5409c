#include "screens/squad/TacticalLayoutScreen.h"

#include <string>

#include "platform/Cat.h"
#include "platform/store/Store.h"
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

  // The record panel of a tapped player: "Ok" puts him on the position shown.
  xuans = &RecordPanel::add(*this, "XUANS", "veil",
                            {{"ok", tr("ui.ok"), [this] { okFun(); }},
                             {"close", tr("ui.close"), [this] { xuans->hide(); }}});
  xuans->showIn(app_.edition);

  // A card that was tapped takes taps again half a second later; once the
  // layout is finished or saved the cards stay out of reach.
  watch([this] {
    if (state_ == State::Finished || state_ == State::Saved) {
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
  });
}

void TacticalLayoutScreen::savedLayout() {
  state_ = State::Saved;
  wzkp->visible = false;
  hint->text = tr("layout.hintDone");
  const auto& layout = career_.zrArr;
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
  showLayoutButtons(true);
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
  card.zhtext.text = tr(kOrdinal[wzwc - 1]);
  card.gztext.text = tr("layout.rating",
                        {{"position", std::to_string(wzwc)}, {"rating", num(*p->attr(5 + wzwc))}});
  card.nltext.text.clear();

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
