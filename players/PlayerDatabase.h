#pragma once
#include "players/Player.h"
namespace fs { void FUZHI(Player& into, int dh); }
