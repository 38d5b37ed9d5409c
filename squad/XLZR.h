#pragma once
// The training screen. For now a plain screen that closes on a tap.
#include "shell/Screen.h"

namespace fs {

class XLZR : public Screen {
 public:
  explicit XLZR(App& app);
};

}  // namespace fs
