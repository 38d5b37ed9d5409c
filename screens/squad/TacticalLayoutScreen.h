#pragma once
// The tactical layout: the user puts his five players on the lineup positions
// 1 to 5, one position after the other. Each choice is stored at once, so the
// match can seat the players by name. A stored layout is shown in position
// order until "Reset" starts a new one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/players/RecordPanel.h"
#include "screens/squad/PositionPrompt.h"
#include "screens/squad/SquadRow.h"
#include "screens/ui/Screen.h"

namespace fs {

class TacticalLayoutScreen : public Screen {
 public:
  static constexpr const char* kNode = "BZMV";  // its node name in the driver
  explicit TacticalLayoutScreen(App& app);

  SquadRow cards{};                // the cards A1..A5, left to right (cards[k-1] is Ak)
  rt::TextField* hint = nullptr;   // one line under the title that says what to do now
  PositionPrompt* wzkp = nullptr;  // the position prompt
  Button* layoutReset = nullptr;   // "Reset" under the finished or saved layout
  Button* layoutClose = nullptr;   // "Close" under the finished or saved layout
  Button* best = nullptr;          // "Best lineup": shows the best lineup on the cards
  Button* useBest = nullptr;       // "Use lineup": saves the best lineup shown as the layout
  Button* backFromBest = nullptr;  // "Back": the layout as it was before the best lineup
  RecordPanel* xuans = nullptr;    // the record panel of the tapped player: "Ok", "Close"
  NoticeBox& ggb;                  // the introduction notice

  std::int32_t wzwc = 1;   // the lineup position filled next, 1 to 5; 6 once all are placed
  std::int32_t sjNum = 1;  // the squad slot whose record panel is open

 private:
  enum class State { Intro, Placing, Finished, Saved, Best };

  void freshLayout();
  void savedLayout();
  // The cards in position order, card k showing the player named by entry
  // k-1 of `layout` on position k; a name no squad player carries leaves its
  // card empty, and the hint says why.
  void showLayout(const std::vector<std::string>& layout);
  void bestFun();      // the best lineup on the cards, not saved yet
  void useBestFun();   // the best lineup becomes the layout
  void backFun();      // the layout as it was before
  void placingView();  // the cards of the placing, after the best lineup was shown
  void placedTexts(PlayerCard& card, int position, const Player& p);
  void offerBest(bool offered);  // "Best lineup" shown, for a squad of five
  void cardFun(int slot);
  void okFun();
  void finish();
  void resetFun();
  void showLayoutButtons(bool shown);
  const Player* slotRecord(int slot) const;

  State state_ = State::Intro;
  State beforeBest_ = State::Intro;     // where Back from the best lineup returns
  std::vector<std::string> bestNames_;  // the best lineup shown: entry k-1 on position k
  std::array<bool, 5> placed_{};        // slot k-1 already has a position
};

}  // namespace fs
