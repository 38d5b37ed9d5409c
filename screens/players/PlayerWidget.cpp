#include "screens/players/PlayerWidget.h"

#include "rules/players/PlayerDatabase.h"

namespace fs {

PlayerWidget::PlayerWidget(std::string n, std::string kind) : Node(std::move(n), std::move(kind)) {}

void PlayerWidget::FUZHI() { fs::FUZHI(*this, dh); }

int bandFrame(std::int32_t value) {
  if (value < 60) return 3;
  if (value < 80) return 2;
  return 1;
}

const std::array<const char*, 5>& gradeLadder() {
  static const std::array<const char*, 5> ladder{"Copper", "Silver", "Gold", "Titanium",
                                                 "Diamonds"};
  return ladder;
}

int gradeFrame(const std::string& grade) {
  const auto& ladder = gradeLadder();
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    if (grade == ladder[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace fs
