/*
 * Shows one line of text and counts the calls of kai().
 */
#include "season/GAME.h"

namespace fs {

GAME::GAME(App& app) : Screen(app, "GAME") {
  text("placeholder", "The season hub opens here.", 180, 240, 600, 40, 20, rt::Align::Center);
}

void GAME::kai() { ++kaiCount; }

}  // namespace fs
