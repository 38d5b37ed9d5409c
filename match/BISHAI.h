#pragma once
// The match screen. Until the match is played here it only says that it is
// coming and offers a close button back to the hub.
#include "shell/Screen.h"

namespace fs {

class BISHAI : public Screen {
 public:
  explicit BISHAI(App& app);
  ANN& close;  // back to the hub
};

}  // namespace fs
