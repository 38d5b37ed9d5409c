#pragma once
// The season hub: the screen the whole season is played on. It shows the
// week, the team's name, money and fans, the streak records and the
// standings; it decides each week whether the action button trains or plays a
// match, and it opens every other screen on top of itself. It stays
// underneath them for the whole career.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rules/match/MatchResult.h"
#include "screens/season/GroupStandings.h"
#include "screens/season/PairingsBoard.h"
#include "screens/season/QualifierStandings.h"
#include "screens/ui/Screen.h"

namespace fs {

class HubScreen : public Screen {
 public:
  static constexpr const char* kNode = "GAME";  // its node name in the driver
  explicit HubScreen(App& app);
  // The hub's start: binds the menu buttons (a second call binds nothing new)
  // and shows the welcome notice while `gamedyc` is 0. The shell may call it
  // more than once on the same hub.
  void kai();
  int kaiCount = 0;  // how often kai ran

  // Widgets, by the names the hub gives them.
  rt::TextField* zdmc = nullptr;       // the user's team name
  rt::TextField* fstext = nullptr;     // fans count
  rt::TextField* zjz = nullptr;        // transfer funds
  rt::TextField* gzz = nullptr;        // wage budget
  rt::Node* riqi = nullptr;            // calendar tile of the current week
  rt::Node* xx = nullptr;              // the tile's picture: frame 1 training, frame 2 match
  rt::TextField* riqiA2 = nullptr;     // the tile's `a2`: "No" + week + "Week"
  rt::TextField* riqiA1 = nullptr;     // the tile's `a1`: "Training" or "Match"
  Button* xlan = nullptr;              // action button: this week's training or match
  rt::TextField* xldz = nullptr;       // the next match's opponent
  rt::TextField* zgls = nullptr;       // best winning streak
  rt::TextField* zglb = nullptr;       // worst losing streak
  rt::TextField* zsc = nullptr;        // total wins
  Button* bzan = nullptr;              // menu: tactical layout
  Button* ryan = nullptr;              // menu: schedule
  Button* zhan = nullptr;              // menu: transfer market
  Button* phb = nullptr;               // menu: Ranking List panel
  Button* xiaoan = nullptr;            // menu: message reader, shown while messages wait
  Button* archive = nullptr;           // menu: the messages already read (MessageArchive)
  QualifierStandings* jfb1 = nullptr;  // qualifier standings board
  GroupStandings* jfb2 = nullptr;      // championship standings board
  rt::Node* nxiao = nullptr;           // message popup of the reader and the training intro
  rt::TextField* nxiaoWz = nullptr;    // the popup's text `wz`
  NoticeBox& ggb;                      // the hub's notice box, reused for every notice
  PairingsBoard* nsc = nullptr;        // the pairings board, refilled for every league match

  std::int32_t jiazt = 0;  // 1 once the squad panel has been scheduled on this hub

  // Opening a league match: fillPairings() fills the pairings board for the
  // week counter's week (a league week below 37) and sets `dsmc` to the
  // week's opponent, before the match screen that names him is built; false
  // in a week without pairs. showPairings() then puts the filled board on top
  // of what the hub shows (the match screen just opened); a tap on the board
  // takes it away again.
  bool fillPairings();
  void showPairings();

 private:
  // What the popup is showing, so a tap runs only the action of its current use.
  enum class PopupUse { None, Reader, Intro };
  enum class Action { None, Training, Match };

  void frameFun();
  void xlFun();          // opens training: the training intro on the popup
  void bsFun();          // opens the match of this week, once the lineup is checked
  void openMatch();      // the match of this week, its pairings and its press conference
  void xiaoFun();        // the message reader
  void nxiaoFun();       // a tap on the popup
  void readerTapFun();   // a tap on a message: the next one in 0.5 s
  void readerNextFun();  // 0.5 s after a message was tapped away
  void zhanFun();
  void showPopup(const std::string& text, double slideMs, PopupUse use, std::function<void()> tap);
  void setGamedycFun();
  void nextMatchLabel();
  void weekCounters();
  void weekKind();       // the week's kind on the tile and the label of xlan
  void actionFun();      // xlan: training or the match, by the week the career is in
  void resumeFun();      // what a stop left of the last match
  void showResultBox();  // the result box a stop took away
  void raiseSignal();    // the end-of-match signal of the aftermath
  void matchEndFun();    // the end-of-match signal, taken down once
  void leagueResult();   // the results board of a played league week
  void closeFun();       // the qualifier or group close's notice, 1 s after the board
  void playoffNotice();  // the notice of a playoff match
  void shownFun();       // the aftermath has been shown in full
  void holdBoards();     // the standings boards show the week played until its close
  void releaseBoards();  // and the counters again afterwards
  void hidePairings();   // a tap on the pairings board
  void reviewFun();      // a season review not seen yet, once no other screen is open

  bool bound_ = false;            // the menu buttons are bound
  Action action_ = Action::None;  // what xlan does now
  PopupUse popupUse_ = PopupUse::None;
  bool nextPending_ = false;  // a message was tapped away and the next is on its way
  // The last match's consequences while the hub has yet to show them all.
  std::optional<match::Aftermath> aftermath_;
  // The pairings board while it is off the stage; empty while the hub shows it.
  std::unique_ptr<rt::Node> spareNsc_;
  std::function<void()> popupTap_;  // the popup's tap action for its current use
  rt::TextField* count_ = nullptr;  // the number of waiting messages in xiaoan's badge
};

}  // namespace fs
