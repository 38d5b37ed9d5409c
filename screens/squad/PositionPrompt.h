#pragma once
// The position prompt of the tactical layout: a tag with one text `wz` that
// names the lineup position the next chosen player will take.
#include <string>

#include "platform/runtime/Node.h"

namespace fs {

class PositionPrompt : public rt::Node {
 public:
  static constexpr const char* kNode = "WZKP";  // its node name in the driver
  explicit PositionPrompt(std::string name = "WZKP");
  rt::TextField& wz;  // the position being filled, as "Position\n1\n"

  static constexpr float kWidth = 132, kHeight = 112;
};

}  // namespace fs
