#pragma once
// The tactical layout. For now a plain screen that closes on a tap.
#include "shell/Screen.h"

namespace fs {

class BZMV : public Screen {
 public:
  explicit BZMV(App& app);
};

}  // namespace fs
