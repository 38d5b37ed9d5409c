#include "squad/MYZR.h"

namespace fs {

MYZR::MYZR(App& app) : Screen(app, "MYZR") {
  text("placeholder", "The squad panel.", 180, 240, 600, 40, 20, rt::Align::Center);
  onTap([this] { closeScreen(); });
}

}  // namespace fs
