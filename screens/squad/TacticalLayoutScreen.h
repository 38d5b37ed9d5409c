#pragma once
// The tactical layout: the user puts his five players on the lineup positions
// 1 to 5, one position after the other. Each choice is stored at once, so the
// match can seat the players by name. A stored layout is shown in position
// order until "Reset" starts a new one.
#include <array>
#include <cstdint>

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
  RecordPanel* xuans = nullptr;    // the record panel of the tapped player: "Ok", "Close"
  NoticeBox& ggb;                  // the introduction notice

  std::int32_t wzwc = 1;   // the lineup position filled next, 1 to 5; 6 once all are placed
  std::int32_t sjNum = 1;  // the squad slot whose record panel is open

 private:
  enum class State { Intro, Placing, Finished, Saved };

  void freshLayout();
  void savedLayout();
  void cardFun(int slot);
  void okFun();
  void finish();
  void resetFun();
  void showLayoutButtons(bool shown);
  const Player* slotRecord(int slot) const;

  State state_ = State::Intro;
  std::array<bool, 5> placed_{};  // slot k-1 already has a position
};

}  // namespace fs
