#pragma once
// The match screen. For now a plain screen that closes on a tap.
#include "shell/Screen.h"

namespace fs {

class BISHAI : public Screen {
 public:
  explicit BISHAI(App& app);
};

}  // namespace fs
