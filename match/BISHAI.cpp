#include "match/BISHAI.h"

namespace fs {

BISHAI::BISHAI(App& app) : Screen(app, "BISHAI") {
  text("placeholder", "The match screen.", 180, 240, 600, 40, 20, rt::Align::Center);
  onTap([this] { closeScreen(); });
}

}  // namespace fs
