/*
 * Shows one centred line of text and closes on a tap.
 */
#include "season/CKSC.h"

namespace fs {

CKSC::CKSC(App& app) : Screen(app, "CKSC") {
  text("placeholder", "The schedule.", 180, 240, 600, 40, 20, rt::Align::Center);
  onTap([this] { closeScreen(); });
}

}  // namespace fs
