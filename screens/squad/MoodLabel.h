#pragma once
// The mood label: a small tag with one text `wz` that sits on a player card
// and shows one line about the player (his mood on the squad panel and in the
// market, his individual order in a match). It takes no taps, so a tap on it
// still reaches the card underneath.
#include <string>

#include "platform/runtime/Node.h"

namespace fs {

class MoodLabel : public rt::Node {
 public:
  static constexpr const char* kNode = "GRZST";  // its node name in the driver
  explicit MoodLabel(std::string name = "GRZST", float width = 148);
  rt::TextField& wz;  // the line the label shows

  static constexpr float kHeight = 22;
};

}  // namespace fs
