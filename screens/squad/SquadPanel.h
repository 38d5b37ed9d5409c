#pragma once
// The squad panel: the row of the five squad players along the bottom of the
// hub, each card with his transfer value, wage, ability, card grade and mood.
// A tap opens the player's full record. The panel stays while the hub lives;
// the market asks it to fill its cards again through the flags `bl` and `ndy`
// of MYZR (kept in App::cls).
#include <array>

#include "screens/players/RecordPanel.h"
#include "screens/squad/MoodLabel.h"
#include "screens/squad/SquadRow.h"
#include "screens/ui/Screen.h"

namespace fs {

class SquadPanel : public Screen {
 public:
  static constexpr const char* kNode = "MYZR";  // its node name in the driver
  explicit SquadPanel(App& app);

  SquadRow cards{};                   // the cards A1..A5 in squad slot order (cards[k-1] is Ak)
  std::array<MoodLabel*, 5> moods{};  // the mood label on each card, showing dyzt1..dyzt5
  RecordPanel* xuans = nullptr;       // the record panel of the tapped player: "Close"

  // Fills the five cards from the squad and sets their grade badges.
  void refill();

  static constexpr float kTop = 396;  // top of the card row, in the hub's bottom band

 private:
  void frameFun();
  void cardFun(int slot);
};

}  // namespace fs
