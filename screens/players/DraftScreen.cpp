#include "screens/players/DraftScreen.h"

#include <cmath>

#include "platform/Cat.h"
#include "rules/career/Draft.h"
#include "rules/players/BuyList.h"

namespace fs {

namespace {
constexpr float kCardScale = 0.85f, kGridTop = 52, kGap = 16;

constexpr const char* kIntro =
    "     Now you  have 30k funds, the highest wage was 5k, you need to buy five players, "
    "transfer capital spending limit is no more than 25k, five players pay sum limit should not "
    "exceed 5k. Please click ok";
constexpr const char* kFeeTooHigh =
    "      This Player is higher than the price of your Transfer, you can not afford to buy the "
    "team, please re select a new Player.";
constexpr const char* kWageTooHigh =
    "      The player wages higher than your salary, you are not allowed to sign the player, "
    "please re select a new player.";
constexpr const char* kBothTooHigh =
    "      The player's worth or wages are higher than your transfer fees and wages, please re "
    "select a new player.";
constexpr const char* kNoBalance =
    "      Your balance has been unable to buy the player. If you want to reset all the purchase "
    "of the program, click the reset button, if you want to see and click ok.";
constexpr const char* kFailure =
    "      Failure, your money is less than 0, all the players are reset, reset the transfer "
    "scheme.";
}  // namespace

DraftScreen::DraftScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The money and squad lines along the top.
  zhsx = &text("zhsx", "", 24, 12, 300, 30, look::kHeading);
  gzsx = &text("gzsx", "", 340, 12, 280, 30, look::kHeading);
  ygrdy = &text("ygrdy", "", 640, 12, 300, 30, look::kHeading);
  // The page buttons of the grid of candidates; the grid comes with the intro's Ok.
  pages_.emplace(
      *this, app_, CandidatePages::Layout{kCardScale, kGridTop, kGap},
      CandidatePages::PageButton{"previous", "Previous"},
      CandidatePages::PageButton{"next", "Next"}, [this](const PlayerCard& card) { cardFun(card); },
      [this](const PlayerCard& card) { return markFun(card); });
  previous = &pages_->backButton();
  next = &pages_->forwardButton();

  // The record panel of the chosen player.
  nxuan = &RecordPanel::add(
      *this, "nxuan", "nxuanveil",
      {{"buy", "Buy", [this] { buyFun(); }}, {"close", "Close", [this] { nxuan->hide(); }}});
  left_ = &rt::addText(*nxuan, "left", "", 620, 104, 300, 24, look::kBody);
  left_->color = look::kAccent;

  ggb.notice(kIntro, "Ok", [this] { buildGrid(); });
  watch([this] { frameFun(); });
}

void DraftScreen::frameFun() {
  setText(*zhsx, "Transfer：" + num(career_.zhiji) + "  K");
  setText(*gzsx, "Wage：" + num(career_.gongzi) + "  K");
  setText(*ygrdy, cat("Players join team:", career_.heroArr.size(), "."));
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
  return "Left to spend: " + num(career_.zhiji) + "  K · wages " + num(career_.gongzi) + "  K";
}

std::string DraftScreen::markFun(const PlayerCard& card) const {
  if (draft::inSquad(career_, card.dh)) return "Signed";
  return buylist::shortfallText(buylist::shortfall(career_.zhiji, career_.gongzi, card.record()));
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
      ggb.notice("      " + scratch.namea +
                 "Ready to join your team, if successful transfer of funds will decline" +
                 num(bought.funds) + "  K，The amount of wages will fall to" + num(bought.wages) +
                 "  K。");
      ++yjrInt;
      nxuan->hide();
      pages_->remark();
      return;
    case draft::Outcome::FeeTooHigh:
      ggb.notice(kFeeTooHigh);
      return;
    case draft::Outcome::WageTooHigh:
      ggb.notice(kWageTooHigh);
      return;
    case draft::Outcome::BothTooHigh:
      ggb.notice(kBothTooHigh);
      return;
    case draft::Outcome::NoBalance:
      ggb.ask(
          kNoBalance, "Reset", [this] { resetFun(); }, "Ok", [this] { ggb.a1.visible = false; });
      return;
    case draft::Outcome::Failure:
      yjrInt = 0;
      nxuan->hide();
      ggb.notice(kFailure);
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
