#include "screens/season/HubScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "platform/Cat.h"
#include "rules/match/Lineup.h"
#include "rules/match/MatchResult.h"
#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"
#include "rules/season/League.h"
#include "screens/match/MatchScreen.h"
#include "screens/match/PressConference.h"
#include "screens/season/RankingList.h"
#include "screens/season/ResultsBoard.h"
#include "screens/season/ScheduleScreen.h"
#include "screens/squad/MarketScreen.h"
#include "screens/squad/SquadPanel.h"
#include "screens/squad/TacticalLayoutScreen.h"
#include "screens/squad/TrainingScreen.h"

namespace fs {

namespace {

constexpr double kSquadPanelDelayMs = 500;
constexpr double kSlideInMs = 200;      // the popup's first slide
constexpr double kNextMessageMs = 500;  // from a tap on a message to the next one
constexpr double kSlideAgainMs = 500;   // the slide of the next message
constexpr double kCloseDelayMs = 1000;  // from a week's results to the close that follows them
constexpr float kPopupX = 200, kPopupY = 150, kPopupW = 560, kPopupH = 150;

const char* const kTraining = "Training";
const char* const kMatch = "Match";
const char* const kNoMessages = "no new messages";
const char* const kTrainingIntro =
    "After Training will be to upgrade the card, you can use the upgrade card players ability to "
    "ascend.";
const char* const kNoLayout =
    "You don't have a basic team arrangement, please click on the <Tactical layout> button to "
    "decorate a team.";
const char* const kPlayAnyway = "Play anyway";
const char* const kToLayout = "Tactical layout";
const char* const kNextMatch = "The next match:";
const char* const kNoNextMatch = "next season";

}  // namespace

HubScreen::HubScreen(App& app) : Screen(app, kNode), ggb(noticeBox()) {
  // The top bar: the team's name, fans and money.
  rt::addPanel(*this, "topbar", look::kPanelLook, 8, 8, 944, 52);
  zdmc = &rt::fitted(text("zdmc", "", 24, 20, 300, 28, look::kHeading), look::kBody);
  fstext = &text("fstext", "", 340, 24, 190, 22, look::kBody);
  zjz = &text("zjz", "", 540, 24, 200, 22, look::kBody);
  gzz = &text("gzz", "", 750, 24, 190, 22, look::kBody);

  // The week panel on the left: the week's tile and its action, the next
  // match and the streak records.
  rt::addPanel(*this, "weekpanel", look::kPanelLook, 16, 72, 300, 320);
  riqi = &make<rt::Node>("riqi");
  riqi->setBounds(32, 92, 124, 136);
  riqi->mouseEnabled = false;
  riqi->mouseChildren = false;
  xx = &rt::addPicture(*riqi, "xx", "calendar", 2, 0, 0, riqi->w, riqi->h);
  riqiA2 = &rt::addText(*riqi, "a2", "No1Week", 0, 6, 124, 24, look::kHeading, rt::Align::Center);
  riqiA1 =
      &rt::addText(*riqi, "a1", kTraining, 0, 136 - 32, 124, 24, look::kHeading, rt::Align::Center);
  xlan = &button("xlan", kTraining, 168, 108, 136, 60);
  xldz = &text("xldz", "", 32, 242, 272, 22, look::kBody);
  text("records", "Records", 32, 274, 272, 22, look::kCaption).color = look::kSecondary;
  zgls = &text("zgls", "", 32, 296, 272, 22, look::kBody);
  zglb = &text("zglb", "", 32, 322, 272, 22, look::kBody);
  zsc = &text("zsc", "", 32, 348, 272, 22, look::kBody);

  // The menu column; the reader's button carries the count of waiting messages.
  bzan = &button("bzan", "Tactical layout", 332, 72, 196, 52);
  ryan = &button("ryan", "Schedule", 332, 134, 196, 52);
  zhan = &button("zhan", "Transfer market", 332, 196, 196, 52);
  phb = &button("phb", "Ranking List", 332, 258, 196, 52);
  xiaoan = &button("xiaoan", "new message", 332, 320, 196, 52);
  xiaoan->visible = false;
  // A pill wide enough for "99+" at caption size.
  auto& badge = rt::addPanel(*xiaoan, "count", rt::PanelLook{look::kOpponent, look::kText, 13, 2},
                             xiaoan->w - 30, -8, 40, 26);
  count_ = &rt::addText(badge, "n", "", 0, 3, 40, 22, look::kCaption, rt::Align::Center);

  // The standings boards on the right, one shown at a time.
  jfb1 = &make<QualifierStandings>(app_, "jfb1");
  jfb1->x = 544;
  jfb1->y = 72;
  jfb2 = &make<GroupStandings>(app_, "jfb2");
  jfb2->x = 544;
  jfb2->y = 72;
  jfb2->visible = false;

  // The message popup, in front of the hub and its squad panel and behind a
  // screen opened on the hub: the next message may come after the user has
  // opened one.
  nxiao = &make<rt::Node>("nxiao");
  nxiao->setLayer(layer::kPopup);
  nxiao->panel = look::kPopupLook;
  nxiao->setBounds(kPopupX, kPopupY, kPopupW, kPopupH);
  nxiao->visible = false;
  nxiaoWz = &rt::addText(*nxiao, "wz", "", 24, 22, kPopupW - 48, kPopupH - 60, look::kBody);
  rt::addText(*nxiao, "hint", "Tap to continue", 24, kPopupH - 32, kPopupW - 48, 20, look::kBody,
              rt::Align::Right)
      .color = look::kSecondary;
  nxiao->onTap([this] { nxiaoFun(); });

  // The pairings board waits off the stage until a league match opens.
  nsc = &make<PairingsBoard>(app_);
  nsc->name = "nsc";
  nsc->onTap([this] { hidePairings(); });
  spareNsc_ = detachChild(nsc);

  // The action button works from the start, before the first tick, and acts
  // on the week the career is in at the moment of the tap.
  xlan->bind([this] { actionFun(); });
  weekKind();
  watch([this] { frameFun(); });

  // What a stop left: a running match is ended with its own draws, and
  // whatever is still to be shown of the last match is shown now.
  resumeFun();
}

void HubScreen::resumeFun() {
  const std::optional<match::Aftermath> pending = match::resumeAfterStop(career_, app_.rng);
  if (!pending) return;
  aftermath_ = match::inEdition(*pending, app_.edition);
  if (aftermath_->close != 0) holdBoards();
  if (aftermath_->boxClosed || aftermath_->resultText.empty()) {
    raiseSignal();
    return;
  }
  // The result box the stop took away, as the match screen shows it.
  ggb.notice(aftermath_->resultText, "Continue", [this] {
    match::boxClosed(career_);
    raiseSignal();
  });
}

void HubScreen::raiseSignal() {
  if (!aftermath_) return;
  app_.cls.bsjs = aftermath_->signal;
  app_.cls.bsjg = aftermath_->results;
}

void HubScreen::holdBoards() {
  if (!aftermath_) return;
  jfb1->hold(aftermath_->points);
  jfb2->hold(aftermath_->points);
}

void HubScreen::releaseBoards() {
  jfb1->release();
  jfb2->release();
}

void HubScreen::kai() {
  ++kaiCount;
  if (!bound_) {
    bound_ = true;
    bzan->bind([this] { make<TacticalLayoutScreen>(app_); });
    ryan->bind([this] { make<ScheduleScreen>(app_); });
    zhan->bind([this] { zhanFun(); });
    phb->bind([this] { make<RankingList>(app_); });
    xiaoan->bind([this] { xiaoFun(); });
  }
  if (career_.gamedyc == 0) {
    ggb.notice(std::string("      Welcome to your career, manager! We would love to hear what you "
                           "think of the game: please send us your opinions by e-mail to ") +
                   settings::kFeedbackMail,
               "Ok", [this] { setGamedycFun(); });
  }
}

void HubScreen::setGamedycFun() {
  career_.gamedyc = 1;
  save(career_, {Field::gamedyc});
}

void HubScreen::frameFun() {
  Career& c = career_;
  // 1. Streak records.
  setText(*zgls, "Continuous Win:" + std::to_string(c.lxcczg) + ".");
  setText(*zglb, "Continuous Lost:" + std::to_string(c.lxbczg) + ".");
  setText(*zsc, "The total victory:" + std::to_string(c.scshu) + ".");
  // 2. The board of the competition whose points the counters hold; a hub
  // opened after the group ended shows the group's board, not the qualifier's.
  // Until the qualifier close has run, its board stays up: from the week-18
  // result waiting for this tick's step 9 to the close 1 s after it.
  league::Competition board = league::counted(c);
  if (aftermath_ && aftermath_->close == 1) board = league::Competition::Qualifier;
  if (board != league::Competition::None) {
    jfb1->visible = board == league::Competition::Qualifier;
    jfb2->visible = board == league::Competition::Group;
  }
  // 3. After the group: the counters stay at zero and the boards hidden.
  if (c.dqz > kLastLeagueWeek) weekCounters();
  // 4. The squad panel, once, half a second after the squad is first whole.
  if (c.heroArr.size() >= 5 && jiazt == 0) {
    jiazt = 1;
    app_.rt.after(
        kSquadPanelDelayMs, [this] { make<SquadPanel>(app_); }, this);
  }
  // 5. The week on the tile.
  setText(*riqiA2, cat("No", c.dqz, "Week"));
  // 6. The week's kind and the one action of the action button.
  weekKind();
  // 7. Name, fans and money.
  setText(*zdmc, c.ZDMC);
  setText(*fstext, cat("Fans：", c.fssl, "."));
  setText(*zjz, "Transfer：:" + num(c.zhiji) + "  K");
  setText(*gzz, "Wage:" + num(c.gongzi) + "  K");
  // Waiting messages: the reader's button shows while there are any, with their number.
  const bool waiting = !c.xxArr.empty();
  xiaoan->visible = waiting;
  if (waiting) setText(*count_, c.xxArr.size() > 99 ? "99+" : std::to_string(c.xxArr.size()));
  // 8. The next match.
  nextMatchLabel();
  // 9. The end of a match.
  matchEndFun();
}

void HubScreen::matchEndFun() {
  const std::int32_t signal = app_.cls.bsjs;
  if (signal == 0) return;
  // The signal goes down at once, so a result is shown once. Everything the
  // match changed was stored at its end: the hub only shows it.
  app_.cls.bsjs = 0;
  if (!aftermath_) {
    if (auto pending = match::pendingAftermath(career_))
      aftermath_ = match::inEdition(std::move(*pending), app_.edition);
  }
  if (!aftermath_) return;
  if (signal == 1 && aftermath_->league) {
    leagueResult();
  } else if (signal == 2 && !aftermath_->playoffText.empty()) {
    playoffNotice();
  } else {
    shownFun();
  }
}

void HubScreen::leagueResult() {
  make<ResultsBoard>(app_, aftermath_->week, aftermath_->results, aftermath_->fansText);
  if (aftermath_->close == 0) {
    shownFun();
    return;
  }
  // The close's notice follows a second later, over the standings of the week played.
  holdBoards();
  app_.rt.after(
      kCloseDelayMs, [this] { closeFun(); }, this);
}

void HubScreen::closeFun() {
  if (!aftermath_) return;
  const std::string text = aftermath_->closeText, ok = aftermath_->closeOk;
  shownFun();
  ggb.notice(text, ok);
}

void HubScreen::playoffNotice() {
  // The OK keeps the label the box's second button had; a hub that has shown
  // no notice yet says "Ok".
  const std::string label = ggb.a2.label().empty() ? std::string("Ok") : ggb.a2.label();
  const std::string text = aftermath_->playoffText;
  shownFun();
  ggb.notice(text, label);
}

void HubScreen::shownFun() {
  aftermath_.reset();
  releaseBoards();
  match::aftermathShown(career_);
}

void HubScreen::actionFun() {
  if (isMatchWeek(career_.dqz, career_.jhspm, career_.tijs)) {
    bsFun();
  } else {
    xlFun();
  }
}

bool HubScreen::fillPairings() { return career_.dqz < kLastLeagueWeek && nsc->creat(); }

void HubScreen::showPairings() {
  // On top of the screens the hub shows: taken off and put back, it is the
  // last of its band.
  if (nsc->parent() == this) spareNsc_ = detachChild(nsc);
  addChild(std::move(spareNsc_));
}

void HubScreen::hidePairings() {
  if (nsc->parent() == this) spareNsc_ = detachChild(nsc);
}

void HubScreen::weekKind() {
  const bool match = isMatchWeek(career_.dqz, career_.jhspm, career_.tijs);
  const Action want = match ? Action::Match : Action::Training;
  if (action_ == want) return;
  action_ = want;
  setText(*riqiA1, match ? kMatch : kTraining);
  xx->gotoAndStop(match ? 2 : 1);
  xlan->setLabel(match ? kMatch : kTraining);
}

void HubScreen::weekCounters() {
  Changes changed;
  league::clearCountersAfterTheGroup(career_, changed);
  save(career_, changed);
  jfb1->visible = false;
  jfb2->visible = false;
}

void HubScreen::nextMatchLabel() {
  // When no match is left this season the label says so.
  const std::optional<std::string> tag = competition::nextOpponent(career_);
  setText(*xldz, kNextMatch + tag.value_or(kNoNextMatch));
}

void HubScreen::zhanFun() { make<MarketScreen>(app_); }

namespace {

// What the lineup notice says of the positions that seat no player of the team.
std::string lineupNotice(const std::vector<match::LineupGap>& gaps) {
  std::string text = "      Your tactical layout does not field five players of your team:";
  bool emptyCard = false, twice = false;
  for (const match::LineupGap& g : gaps) {
    text += cat("\nPosition ", g.position, ": ");
    switch (g.why) {
      case match::SeatGap::Empty:
        text += "nobody is placed.";
        emptyCard = true;
        break;
      case match::SeatGap::Left:
        text += g.name + " has left the team.";
        emptyCard = true;
        break;
      case match::SeatGap::Twice:
        text += cat(g.name, " already plays position ", g.seatedAt, ".");
        twice = true;
        break;
    }
  }
  text += "\nThe match would start";
  if (emptyCard) text += " with an empty card there";
  if (emptyCard && twice) text += " and";
  if (twice) text += " with one player on two positions";
  return text + ". Place your team on the tactical layout, or play as it is?";
}

}  // namespace

void HubScreen::bsFun() {
  if (!stored(career_, Field::zrArr)) {
    ggb.notice(kNoLayout, "Ok", [this] { setGamedycFun(); });
    return;
  }
  // A layout that names a player who has left (after a sale), or leaves a
  // position empty, would send an empty card into the match: say so first.
  const auto gaps = match::lineupGaps(career_);
  if (!gaps.empty()) {
    ggb.ask(
        lineupNotice(gaps), kPlayAnyway, [this] { openMatch(); }, kToLayout,
        [this] { make<TacticalLayoutScreen>(app_); });
    return;
  }
  openMatch();
}

void HubScreen::openMatch() {
  career_.dsint = storedInteger(career_, Field::dsint).value_or(0);
  // Up to the group's end the week's pairs come first: they name the opponent that
  // the match screen's opening notice and the press conference read; playoff
  // weeks keep the last one.
  const bool pairings = fillPairings();
  auto& match = make<MatchScreen>(app_);
  if (pairings) showPairings();
  match.make<PressConference>(app_);
}

void HubScreen::xlFun() {
  showPopup(kTrainingIntro, kSlideInMs, PopupUse::Intro, [this] { make<TrainingScreen>(app_); });
}

void HubScreen::xiaoFun() {
  // A message tapped away is still first in the queue until its half second
  // is over, and the next one slides in by itself: showing the queue now would
  // let that tap delete a message the user has not read.
  if (nextPending_) return;
  const auto& q = career_.xxArr;
  showPopup(q.empty() ? std::string(kNoMessages) : q.front(), kSlideInMs, PopupUse::Reader,
            [this] { readerTapFun(); });
}

void HubScreen::readerTapFun() {
  nextPending_ = true;
  app_.rt.after(
      kNextMessageMs, [this] { readerNextFun(); }, this);
}

void HubScreen::readerNextFun() {
  nextPending_ = false;
  auto& q = career_.xxArr;
  if (q.empty()) return;
  // The message shown was read and tapped away: now it goes.
  q.erase(q.begin());
  save(career_, {Field::xxArr});
  // If the popup was taken for the training intro meanwhile, it keeps that use.
  if (nxiao->visible && popupUse_ == PopupUse::Intro) return;
  showPopup(q.empty() ? std::string(kNoMessages) : q.front(), kSlideAgainMs, PopupUse::Reader,
            [this] { readerTapFun(); });
}

void HubScreen::showPopup(const std::string& text, double slideMs, PopupUse use,
                          std::function<void()> tap) {
  nxiaoWz->text = text;
  popupUse_ = use;
  popupTap_ = std::move(tap);
  nxiao->visible = true;
  nxiao->x = rt::kStageWidth;  // in from the right
  app_.rt.tween(*nxiao, rt::TweenProp::X, kPopupX, slideMs);
}

void HubScreen::nxiaoFun() {
  if (!nxiao->visible) return;
  nxiao->visible = false;
  popupUse_ = PopupUse::None;
  // The action of this use runs once and is dropped.
  auto tap = std::exchange(popupTap_, nullptr);
  if (tap) tap();
}

}  // namespace fs
