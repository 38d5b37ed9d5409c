#pragma once
// The founding draft. For now a plain screen that says the draft is coming.
#include <functional>

#include "shell/Screen.h"

namespace fs {

class CRD : public Screen {
 public:
  explicit CRD(App& app);
  std::function<void()> onCompleted;  // called once the draft has written the new career
};

}  // namespace fs
