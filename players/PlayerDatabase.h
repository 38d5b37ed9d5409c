#pragma once
// Provisional loader declarations until the real database lands.
#include "players/Player.h"
namespace fs {
inline constexpr int kDefaultDh = 23;
void FUZHI(Player& into, int dh);
const Player* databaseRow(int id);
bool rowSetsId(int id);
}  // namespace fs
