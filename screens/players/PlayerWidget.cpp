/*
 * Loads a widget's own record fields by its id, and turns attribute values and grade names into
 * the frame numbers of lamps and badges.
 */
#include "screens/players/PlayerWidget.h"

#include "rules/players/CardGrade.h"
#include "rules/players/PlayerDatabase.h"

namespace fs {

PlayerWidget::PlayerWidget(std::string n, std::string kind) : Node(std::move(n), std::move(kind)) {}

void PlayerWidget::FUZHI() { fs::FUZHI(*this, dh); }

int bandFrame(std::int32_t value) {
  if (value < 60) return 3;
  if (value < 80) return 2;
  return 1;
}

int gradeFrame(const std::string& grade) { return gradeRung(grade); }

}  // namespace fs
