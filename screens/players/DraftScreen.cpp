#include "screens/players/DraftScreen.h"

#include <cmath>

#include "platform/Cat.h"
#include "rules/career/Draft.h"
#include "rules/players/BuyList.h"

namespace fs {

namespace {
constexpr float kCardScale = 0.85f, kGridTop = 52, kGap = 16;

}  // namespace

DraftScreen::DraftScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The money and squad lines along the top.
  zhsx = &text("zhsx", "", 24, 12, 300, 30, look::kHeading);
  gzsx = &text("gzsx", "", 340, 12, 280, 30, look::kHeading);
  ygrdy = &text("ygrdy", "", 640, 12, 300, 30, look::kHeading);
  // The page buttons of the grid of candidates; the grid comes with the intro's Ok.
  pages_.emplace(
      *this, app_, CandidatePages::Layout{kCardScale, kGridTop, kGap},
      CandidatePages::PageButton{"previous", tr("draft.previous")},
      CandidatePages::PageButton{"next", tr("draft.next")},
      [this](const PlayerCard& card) { cardFun(card); },
      [this](const PlayerCard& card) { return markFun(card); });
  previous = &pages_->backButton();
  next = &pages_->forwardButton();

  // The record panel of the chosen player.
  nxuan = &RecordPanel::add(*this, "nxuan", "nxuanveil",
                            {{"buy", tr("draft.buy"), [this] { buyFun(); }},
                             {"close", tr("ui.close"), [this] { nxuan->hide(); }}});
  nxuan->showIn(app_.edition);
  left_ = &rt::addText(*nxuan, "left", "", 620, 104, 300, 24, look::kBody);
  left_->color = look::kAccent;

  ggb.notice(tr("draft.intro"), tr("ui.ok"), [this] { buildGrid(); });
  watch([this] { frameFun(); });
}

void DraftScreen::frameFun() {
  setText(*zhsx, tr("draft.funds", {{"funds", num(career_.zhiji)}}));
  setText(*gzsx, tr("draft.wages", {{"wages", num(career_.gongzi)}}));
  setText(*ygrdy, tr("draft.joinedCount", {{"count", std::to_string(career_.heroArr.size())}}));
  setText(*left_, leftText());
  if (yjrInt >= 5 && !completed_) {
    stopWatching();
    complete();
  }
}

void DraftScreen::buildGrid() {
  // The cards are made (and draw their portraits) once the intro is read.
  pages_->open(draft::candidates());
  // What is left stays in sight while a record panel is open.
  setText(*left_, leftText());
}

std::string DraftScreen::leftText() const {
  return tr("draft.left", {{"funds", num(career_.zhiji)}, {"wages", num(career_.gongzi)}});
}

std::string DraftScreen::markFun(const PlayerCard& card) const {
  if (draft::inSquad(career_, card.dh)) return tr("draft.signed");
  return shown(
      buylist::shortfallText(buylist::shortfall(career_.zhiji, career_.gongzi, card.record())));
}

void DraftScreen::cardFun(const PlayerCard& card) {
  lsNum = card.dh;
  nxuan->dh = lsNum;
  nxuan->FUZHI();
  nxuan->xianshi();
  // A player already bought can be looked at, not bought again.
  nxuan->button("buy")->visible = !draft::inSquad(career_, lsNum);
  nxuan->show();
}

void DraftScreen::buyFun() {
  if (yjrInt >= draft::kSquadSize) return;
  // A fresh panel loads the chosen player; his record goes through the scratch
  // record with the user's team name as his team.
  RecordPage fresh;
  fresh.dh = lsNum;
  fresh.FUZHI();
  Player& scratch = app_.cls.heroSJ;
  scratch = fresh.record();
  scratch.zd = career_.ZDMC;

  Changes changed;
  const draft::Purchase bought = draft::buy(career_, scratch, changed);
  save(career_, changed);
  switch (bought.outcome) {
    case draft::Outcome::Bought:
      ggb.notice(
          tr("draft.bought",
             {{"name", scratch.namea}, {"funds", num(bought.funds)}, {"wages", num(bought.wages)}}),
          tr("ui.ok"));
      ++yjrInt;
      nxuan->hide();
      pages_->remark();
      return;
    case draft::Outcome::FeeTooHigh:
      ggb.notice(tr("draft.feeTooHigh"), tr("ui.ok"));
      return;
    case draft::Outcome::WageTooHigh:
      ggb.notice(tr("draft.wageTooHigh"), tr("ui.ok"));
      return;
    case draft::Outcome::BothTooHigh:
      ggb.notice(tr("draft.bothTooHigh"), tr("ui.ok"));
      return;
    case draft::Outcome::NoBalance:
      ggb.ask(
          tr("draft.noBalance"), tr("draft.reset"), [this] { resetFun(); }, tr("ui.ok"),
          [this] { ggb.a1.visible = false; });
      return;
    case draft::Outcome::Failure:
      yjrInt = 0;
      nxuan->hide();
      ggb.notice(tr("draft.failure"), tr("ui.ok"));
      return;
    case draft::Outcome::SquadFull:
      return;
  }
}

void DraftScreen::resetFun() {
  yjrInt = 0;
  ggb.a1.visible = false;
  ggb.close();
  nxuan->hide();
  Changes changed;
  draft::reset(career_, changed);
  save(career_, changed);
  pages_->remark();
}

void DraftScreen::complete() {
  completed_ = true;
  Changes changed;
  draft::complete(career_, changed);
  save(career_, changed);
  // The draft has handed over: nothing on it takes a tap while it goes.
  mouseChildren = false;
  if (onCompleted) onCompleted();
  closeScreen();
}

}  // namespace fs
