/*
 * Builds a screen with a title, a notice and a Close button that closes it.
 */
#include "match/BISHAI.h"

namespace fs {

// `close` is a reference and must be bound before the body, so the lambda creates the nodes here,
// after the Screen base exists.
BISHAI::BISHAI(App& app)
    : Screen(app, "BISHAI"), close([this]() -> ANN& {
        text("title", "Match day", 180, 150, 600, 40, 28, rt::Align::Center).mouseEnabled = false;
        auto& t = text("placeholder",
                       "The match itself comes in a later version of the game. Your week stays "
                       "as it is.",
                       180, 206, 600, 60, 16, rt::Align::Center);
        t.color = rt::hex("#9AA6BF");
        t.mouseEnabled = false;
        return button("close", "Close", 400, 300, 160, 52);
      }()) {
  close.bind([this] { closeScreen(); });
}

}  // namespace fs
