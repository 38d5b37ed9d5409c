#pragma once
// The row of the five squad cards `A1`..`A5`: player cards in squad slot
// order from left to right, centred on the stage, each reporting a tap with
// its slot 1 to 5. The screen fills the cards and shapes them further.
#include <array>
#include <functional>

#include "screens/players/PlayerCard.h"
#include "screens/ui/App.h"

namespace fs {

using SquadRow = std::array<PlayerCard*, 5>;  // row[k-1] is the card of squad slot k

// Adds the five cards to a screen with their tops at `top` and `gap` between them.
SquadRow addSquadRow(rt::Node& screen, App& app, float top, float gap,
                     const std::function<void(int slot)>& tapped);

}  // namespace fs
