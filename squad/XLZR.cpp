#include "squad/XLZR.h"

namespace fs {

XLZR::XLZR(App& app) : Screen(app, "XLZR") {
  text("placeholder", "The training screen.", 180, 240, 600, 40, 20, rt::Align::Center);
  onTap([this] { closeScreen(); });
}

}  // namespace fs
