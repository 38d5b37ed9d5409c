#pragma once
// The season hub. For now a plain screen that says the hub is coming.
#include "shell/Screen.h"

namespace fs {

class GAME : public Screen {
 public:
  explicit GAME(App& app);
  // The hub's start operation, run each time the shell opens the hub.
  void kai();
  int kaiCount = 0;  // how often kai ran
};

}  // namespace fs
