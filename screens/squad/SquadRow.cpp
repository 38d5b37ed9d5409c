/*
 * Creates the cards through the given screen and returns plain pointers to them, still without any
 * player's data.
 */
#include "screens/squad/SquadRow.h"

#include <string>

#include "platform/Cat.h"

namespace fs {

SquadRow addSquadRow(rt::Node& screen, App& app, float top, float gap,
                     const std::function<void(int slot)>& tapped) {
  SquadRow row{};
  const auto count = static_cast<float>(row.size());
  // TacticalLayoutScreen repeats this sum as kCardLeft to line up its heading, so change both
  // together.
  const float left = (rt::kStageWidth - count * PlayerCard::kWidth - (count - 1) * gap) / 2;
  for (int k = 1; k <= static_cast<int>(row.size()); ++k) {
    auto& card = screen.make<PlayerCard>(cat("A", k), app.rt, app.rng);
    card.edition = app.edition;
    card.x = left + static_cast<float>(k - 1) * (PlayerCard::kWidth + gap);
    card.y = top;
    // Captures by copy, since taps come after this call and its loop have ended.
    card.onTap([tapped, k] { tapped(k); });
    row[static_cast<std::size_t>(k - 1)] = &card;
  }
  return row;
}

}  // namespace fs
