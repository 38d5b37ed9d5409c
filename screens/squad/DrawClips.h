#pragma once
// The two short clips of the draw panel, played together while an attempt is
// being decided: `SJJT` a glowing card that lifts with green arrows rising
// from it, `JJJT` a card that shakes, cracks apart with a red flash and a
// falling arrow, then closes again. Each runs 2 s and rests on frame 1; frame 2
// marks a clip that is playing.
#include <array>

#include "platform/runtime/Runtime.h"

namespace fs {

class DrawClip : public rt::Node {
 public:
  DrawClip(std::string name, std::string kind, rt::Runtime& rt);
  ~DrawClip() override;

  // Plays from the first frame; a clip that is already playing starts again.
  void play();
  // Returns to the first frame and its resting look.
  void stop();
  bool playing() const { return listener_ != 0; }

  static constexpr double kLengthMs = 2000;
  static constexpr float kWidth = 92, kHeight = 124;

 protected:
  // Poses the clip at t from 0 (rest) to 1 (end, which looks like the rest).
  virtual void pose(double t) = 0;
  rt::Runtime& rt_;

 private:
  rt::Micros start_ = 0;
  rt::Runtime::ListenerId listener_ = 0;
};

// The rising card.
class SJJT : public DrawClip {
 public:
  SJJT(std::string name, rt::Runtime& rt);

 private:
  void pose(double t) override;
  rt::Node& glow_;
  rt::Node& card_;
  rt::Node& arrow_;
  std::array<rt::Node*, 3> sparks_{};
};

// The cracking card.
class JJJT : public DrawClip {
 public:
  JJJT(std::string name, rt::Runtime& rt);

 private:
  void pose(double t) override;
  rt::Node& flash_;
  rt::Node& whole_;
  rt::Node& left_;
  rt::Node& right_;
  rt::Node& arrow_;
};

}  // namespace fs
