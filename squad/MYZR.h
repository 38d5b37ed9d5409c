#pragma once
// The squad panel. For now a plain screen that closes on a tap.
#include "shell/Screen.h"

namespace fs {

class MYZR : public Screen {
 public:
  explicit MYZR(App& app);
};

}  // namespace fs
