#pragma once
// The card list grid: the finished upgrade card as nine cells in three rows of
// three, read row by row. A rise shows its label and "+1" with a green marker,
// the drop its label and "-1" with a red marker.
#include <array>
#include <string>
#include <vector>

#include "content/Texts.h"
#include "platform/runtime/Node.h"

namespace fs {

// One cell of the grid.
class CardListCell : public rt::Node {
 public:
  static constexpr const char* kNode = "SJTIAO";  // its node name in the driver
  explicit CardListCell(std::string name);
  rt::TextField& wz;  // the attribute's label and its change
  rt::Node& aa;       // the marker: frame 1 a rise, frame 2 the drop

  // Shows a change: frame 1 for a rise, 2 for the drop.
  void show(const std::string& text, int markerFrame);
};

class CardList : public rt::Node {
 public:
  static constexpr const char* kNode = "SJCK";  // its node name in the driver
  // Its texts are written in the edition given.
  explicit CardList(text::Edition edition);
  std::array<CardListCell*, 9> cells{};  // t1..t9 in reading order

  // Fills the grid for a card whose rises are `rises` (in card order) and
  // whose drop is `drop`: cell i shows the i-th rise, the cell after the last
  // rise the drop, the rest are hidden. Only nine cells exist, so a card of
  // nine or ten rises lists its first nine rises and no drop.
  // The labels are the attributes' labels as the record keeps them.
  void fill(const std::vector<std::string>& rises, const std::string& drop);
  text::Edition edition;  // the edition of its texts
};

}  // namespace fs
