#include "players/CRD.h"

namespace fs {

CRD::CRD(App& app) : Screen(app, "CRD") {
  text("placeholder", "The founding draft opens here.", 180, 240, 600, 40, 20, rt::Align::Center);
}

}  // namespace fs
