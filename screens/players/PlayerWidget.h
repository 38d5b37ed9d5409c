#pragma once
// What the record panel and the player card share: both are records
// themselves (the forty fields of a player) with the database id `dh` to load.
#include "platform/runtime/Node.h"
#include "rules/players/Player.h"

namespace fs {

class PlayerWidget : public rt::Node, public Player {
 public:
  PlayerWidget(std::string name, std::string kind);
  std::int32_t dh = 23;  // the database id this widget loads

  // Loads the row of id `dh` into the widget's record fields and computes the
  // ability; an id without a row leaves the fields as they were.
  void FUZHI();
  // The widget's record fields as a plain record.
  Player record() const { return static_cast<const Player&>(*this); }
  void setRecord(const Player& p) { static_cast<Player&>(*this) = p; }
};

// The value band of an attribute on the record panel: frame 1 from 80 up,
// 2 from 60 to 79, 3 below 60.
int bandFrame(std::int32_t value);

// Frames of a band lamp that mark a rise or a drop on the training screen.
inline constexpr int kLampRise = 4;
inline constexpr int kLampDrop = 5;

// The grade badge frame of a card grade: its rung on the ladder, 1 for
// "Copper" to 5 for "Diamonds"; 0 for any other text.
int gradeFrame(const std::string& grade);

}  // namespace fs
