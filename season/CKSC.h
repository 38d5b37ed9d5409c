#pragma once
// The schedule. For now a plain screen that closes on a tap.
#include "shell/Screen.h"

namespace fs {

class CKSC : public Screen {
 public:
  explicit CKSC(App& app);
};

}  // namespace fs
