#include "screens/season/HubScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/BuildSettings.h"
#include "platform/Cat.h"
#include "rules/match/Lineup.h"
#include "rules/match/MatchReport.h"
#include "rules/match/MatchResult.h"
#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"
#include "rules/season/Inbox.h"
#include "rules/season/League.h"
#include "screens/match/MatchReportScreen.h"
#include "screens/match/MatchScreen.h"
#include "screens/match/PressConference.h"
#include "screens/season/MessageArchive.h"
#include "screens/season/RankingList.h"
#include "screens/season/ResultsBoard.h"
#include "screens/season/ScheduleScreen.h"
#include "screens/season/SeasonReviewScreen.h"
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
  riqiA2 = &rt::addText(*riqi, "a2", tr("hub.week", {{"week", "1"}}), 0, 6, 124, 24, look::kHeading,
                        rt::Align::Center);
  riqiA1 = &rt::addText(*riqi, "a1", tr("hub.training"), 0, 136 - 32, 124, 24, look::kHeading,
                        rt::Align::Center);
  xlan = &button("xlan", tr("hub.training"), 168, 108, 136, 60);
  xldz = &text("xldz", "", 32, 242, 272, 22, look::kBody);
  text("records", tr("hub.records"), 32, 274, 272, 22, look::kCaption).color = look::kSecondary;
  zgls = &text("zgls", "", 32, 296, 272, 22, look::kBody);
  zglb = &text("zglb", "", 32, 322, 272, 22, look::kBody);
  zsc = &text("zsc", "", 32, 348, 272, 22, look::kBody);

  // The menu column; the reader's button carries the count of waiting messages.
  bzan = &button("bzan", tr("hub.layout"), 332, 72, 196, 52);
  ryan = &button("ryan", tr("hub.schedule"), 332, 134, 196, 52);
  zhan = &button("zhan", tr("hub.market"), 332, 196, 196, 52);
  phb = &button("phb", tr("hub.ranking"), 332, 258, 196, 52);
  xiaoan = &button("xiaoan", tr("hub.messages"), 332, 320, 140, 52);
  xiaoan->visible = false;
  // Its label keeps clear of the count's badge at its right end.
  xiaoan->wz.fontSize = look::kBody;
  xiaoan->wz.w = xiaoan->w - 30;
  // Beside it, always there: the messages already read.
  archive = &button("archive", app_.tr("inbox.open"), 480, 320, 48, 52);
  archive->wz.fontSize = look::kBody;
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
  rt::addText(*nxiao, "hint", tr("ui.tapToContinue"), 24, kPopupH - 32, kPopupW - 48, 20,
              look::kBody, rt::Align::Right)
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
  showResultBox();
}

void HubScreen::showResultBox() {
  if (!aftermath_) return;
  // The result box the stop took away, as the match screen shows it, with
  // the match's report beside "Continue" when the career keeps one.
  auto carryOn = [this] {
    match::boxClosed(career_);
    raiseSignal();
  };
  std::optional<match::MatchReport> report =
      match::reportOf(career_, career_.season, aftermath_->week);
  if (!report) {
    ggb.notice(aftermath_->resultText, tr("menu.continue"), carryOn);
    return;
  }
  ggb.ask(
      aftermath_->resultText, app_.tr("report.open"),
      [this, report = std::move(*report)] {
        make<MatchReportScreen>(app_, report, [this] { showResultBox(); });
      },
      tr("menu.continue"), carryOn);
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
    archive->bind([this] { make<MessageArchive>(app_); });
  }
  if (career_.gamedyc == 0) {
    ggb.notice(tr("hub.welcome", {{"mail", settings::kFeedbackMail}}), tr("ui.ok"),
               [this] { setGamedycFun(); });
  }
}

void HubScreen::setGamedycFun() {
  career_.gamedyc = 1;
  save(career_, {Field::gamedyc});
}

void HubScreen::frameFun() {
  Career& c = career_;
  // 1. Streak records.
  setText(*zgls, tr("hub.bestWins", {{"n", std::to_string(c.lxcczg)}}));
  setText(*zglb, tr("hub.worstLosses", {{"n", std::to_string(c.lxbczg)}}));
  setText(*zsc, tr("hub.totalWins", {{"n", std::to_string(c.scshu)}}));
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
  setText(*riqiA2, tr("hub.week", {{"week", std::to_string(c.dqz)}}));
  // 6. The week's kind and the one action of the action button.
  weekKind();
  // 7. Name, fans and money.
  setText(*zdmc, c.ZDMC);
  setText(*fstext, tr("hub.fans", {{"n", std::to_string(c.fssl)}}));
  setText(*zjz, tr("hub.funds", {{"funds", num(c.zhiji)}}));
  setText(*gzz, tr("hub.wages", {{"wages", num(c.gongzi)}}));
  // Waiting messages: the reader's button shows while there are any, with their number.
  const bool waiting = !c.xxArr.empty();
  xiaoan->visible = waiting;
  if (waiting) setText(*count_, c.xxArr.size() > 99 ? "99+" : std::to_string(c.xxArr.size()));
  // 8. The next match.
  nextMatchLabel();
  // 9. The end of a match.
  matchEndFun();
  // The review of a season that has ended, before its next week is played.
  reviewFun();
}

void HubScreen::reviewFun() {
  const std::optional<std::size_t> unseen = review::firstUnseen(career_);
  if (!unseen) return;
  // It waits for the screen that turned the season (the training) to close.
  for (const auto& child : children()) {
    if (child->layer == layer::kScreen && child->visible) return;
  }
  if (const auto shown = review::reviewAt(career_, *unseen)) {
    make<SeasonReviewScreen>(app_, *shown, unseen);
  }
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
  make<ResultsBoard>(app_, aftermath_->week, aftermath_->results, shown(aftermath_->fansText));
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
  const std::string text = shown(aftermath_->closeText), ok = shown(aftermath_->closeOk);
  shownFun();
  ggb.notice(text, ok);
}

void HubScreen::playoffNotice() {
  // The OK keeps the label the box's second button had; a hub that has shown
  // no notice yet says "Ok".
  const std::string label = ggb.a2.label().empty() ? tr("ui.ok") : ggb.a2.label();
  const std::string text = shown(aftermath_->playoffText);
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
  setText(*riqiA1, tr(match ? "hub.match" : "hub.training"));
  xx->gotoAndStop(match ? 2 : 1);
  xlan->setLabel(tr(match ? "hub.match" : "hub.training"));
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
  setText(*xldz, tr("hub.nextMatch", {{"team", tag ? shown(*tag) : tr("hub.noNextMatch")}}));
}

void HubScreen::zhanFun() { make<MarketScreen>(app_); }

namespace {

// What the lineup notice says of the positions that seat no player of the team.
// One line for each such position, between a heading and the question.
std::string lineupNotice(const App& app, const std::vector<match::LineupGap>& gaps) {
  std::string text = app.tr("hub.gapHead");
  bool emptyCard = false, twice = false;
  for (const match::LineupGap& g : gaps) {
    const std::string position = std::to_string(g.position);
    text += "\n";
    switch (g.why) {
      case match::SeatGap::Empty:
        text += app.tr("hub.gapNobody", {{"position", position}});
        emptyCard = true;
        break;
      case match::SeatGap::Left:
        text += app.tr("hub.gapLeft", {{"position", position}, {"name", g.name}});
        emptyCard = true;
        break;
      case match::SeatGap::Twice:
        text += app.tr(
            "hub.gapTwice",
            {{"position", position}, {"name", g.name}, {"seat", std::to_string(g.seatedAt)}});
        twice = true;
        break;
    }
  }
  return text + "\n" +
         app.tr(emptyCard && twice ? "hub.gapBoth"
                : twice            ? "hub.gapDouble"
                                   : "hub.gapEmpty");
}

}  // namespace

void HubScreen::bsFun() {
  if (!stored(career_, Field::zrArr)) {
    ggb.notice(tr("hub.noLayout"), tr("ui.ok"), [this] { setGamedycFun(); });
    return;
  }
  // A layout that names a player who has left (after a sale), or leaves a
  // position empty, would send an empty card into the match: say so first.
  const auto gaps = match::lineupGaps(career_);
  if (!gaps.empty()) {
    ggb.ask(
        lineupNotice(app_, gaps), tr("hub.playAnyway"), [this] { openMatch(); }, tr("hub.layout"),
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
  showPopup(tr("hub.trainingIntro"), kSlideInMs, PopupUse::Intro,
            [this] { make<TrainingScreen>(app_); });
}

void HubScreen::xiaoFun() {
  // A message tapped away is still first in the queue until its half second
  // is over, and the next one slides in by itself: showing the queue now would
  // let that tap delete a message the user has not read.
  if (nextPending_) return;
  const auto& q = career_.xxArr;
  showPopup(q.empty() ? tr("hub.noMessages") : shown(q.front()), kSlideInMs, PopupUse::Reader,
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
  // The message shown was read and tapped away: now it goes, into the read ones.
  Changes read;
  inbox::readFirst(career_, read);
  save(career_, read);
  // If the popup was taken for the training intro meanwhile, it keeps that use.
  if (nxiao->visible && popupUse_ == PopupUse::Intro) return;
  showPopup(q.empty() ? tr("hub.noMessages") : shown(q.front()), kSlideAgainMs, PopupUse::Reader,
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
