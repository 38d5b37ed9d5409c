#pragma once
// The season hub: the screen the whole season is played on. It shows the
// week, the team's name, money and fans, the streak records and the
// standings; it decides each week whether the action button trains or plays a
// match, and it opens every other screen on top of itself. It stays
// underneath them for the whole career.
#include <cstdint>
#include <functional>
#include <string>

#include "season/lspm.h"
#include "season/lspmz.h"
#include "shell/Screen.h"

namespace fs {

class GAME : public Screen {
 public:
  explicit GAME(App& app);
  // The hub's start: binds the menu buttons (a second call binds nothing new)
  // and shows the welcome notice while `gamedyc` is 0. The shell may call it
  // more than once on the same hub.
  void kai();
  int kaiCount = 0;  // how often kai ran

  // Widgets, by the names the hub gives them.
  rt::Node& riqi;          // calendar tile of the current week
  rt::Node& xx;            // the tile's picture: frame 1 training, frame 2 match
  rt::TextField& riqiA2;   // the tile's `a2`: "No" + week + "Week"
  rt::TextField& riqiA1;   // the tile's `a1`: "Training" or "Match"
  ANN& xlan;               // action button: training in a training week, the match in a match week
  ANN& bzan;               // menu: tactical layout
  ANN& ryan;               // menu: schedule
  ANN& zhan;               // menu: transfer market
  ANN& phb;                // menu: Ranking List panel
  ANN& xiaoan;             // menu: message reader, shown while messages wait
  rt::TextField& zdmc;     // the user's team name
  rt::TextField& fstext;   // fans count
  rt::TextField& zjz;      // transfer funds
  rt::TextField& gzz;      // wage budget
  rt::TextField& zgls;     // best winning streak
  rt::TextField& zglb;     // worst losing streak
  rt::TextField& zsc;      // total wins
  rt::TextField& xldz;     // the next match's opponent
  lspm& jfb1;              // qualifier standings board
  lspmz& jfb2;             // championship standings board
  rt::Node& nxiao;         // message popup, reused by the message reader and the training intro
  rt::TextField& nxiaoWz;  // the popup's text `wz`
  GGB& ggb;                // the hub's notice box, reused for every notice

  std::int32_t jiazt = 0;  // 1 once the squad panel has been scheduled on this hub

 private:
  // What the popup is showing, so a tap runs only the action of its current use.
  enum class PopupUse { None, Reader, Intro };
  enum class Action { None, Training, Match };

  void frameFun();
  void xlFun();          // opens training: the training intro on the popup
  void bsFun();          // opens the match of this week
  void openPairings();   // the week's pairings, which name this week's opponent `dsmc`
  void xiaoFun();        // the message reader
  void nxiaoFun();       // a tap on the popup
  void readerTapFun();   // a tap on a message: the next one in 0.5 s
  void readerNextFun();  // 0.5 s after a message was tapped away
  void zhanFun();
  void showPopup(const std::string& text, double slideMs, PopupUse use, std::function<void()> tap);
  void setGamedycFun();
  void nextMatchLabel();
  void weekCounters();
  void weekKind();  // the week's kind on the tile and the one action of xlan

  bool bound_ = false;            // the menu buttons are bound
  Action action_ = Action::None;  // what xlan does now
  PopupUse popupUse_ = PopupUse::None;
  bool nextPending_ = false;        // a message was tapped away and the next is on its way
  std::function<void()> popupTap_;  // the popup's tap action for its current use
  rt::Node& countBadge_;            // the round badge on xiaoan
  rt::TextField& count_;            // the number of waiting messages in that badge
};

}  // namespace fs
