/*
 * Shows one centred line of text and closes on a tap.
 */
#include "squad/BZMV.h"

namespace fs {

BZMV::BZMV(App& app) : Screen(app, "BZMV") {
  text("placeholder", "The tactical layout.", 180, 240, 600, 40, 20, rt::Align::Center);
  onTap([this] { closeScreen(); });
}

}  // namespace fs
