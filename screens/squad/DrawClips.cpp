/*
 * Animates two card clips by computing their look from elapsed time. DrawClip owns the timing:
 * play() records the start and registers a frame listener, which turns the time passed into t from
 * 0 to 1 and calls the derived class's pose(). Each pose() sets its nodes from t alone and keeps
 * nothing between frames, so skipped frames do no harm and pose(0) restores the resting look.
 */
#include "screens/squad/DrawClips.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Cat.h"
#include "screens/ui/Look.h"

namespace fs {

namespace {
constexpr float kCardX = 6, kCardY = 16, kCardW = 80, kCardH = 100;
constexpr float kArrow = 40;

rt::Node& shape(rt::Node& parent, const std::string& name, float x, float y, float w, float h) {
  auto& n = parent.make<rt::Node>(name);
  n.setBounds(x, y, w, h);
  n.mouseEnabled = false;
  return n;
}

rt::Node& cardShape(rt::Node& parent, const char* name, float x, float w, rt::Color edge) {
  auto& n = shape(parent, name, x, kCardY, w, kCardH);
  n.panel = rt::PanelLook{look::kRaised, edge, look::kLargeRadius, 2};
  return n;
}

rt::Node& lampShape(rt::Node& parent, const std::string& name, int frame, float x, float y,
                    float size) {
  auto& n = shape(parent, name, x, y, size, size);
  n.picture = "lamp";
  n.totalFrames = 5;
  n.gotoAndStop(frame);
  return n;
}

// 0 at both ends of the clip, 1 in its middle, with the runtime's easing.
double swell(double t) { return rt::easeInOutCubic(t < 0.5 ? 2 * t : 2 - 2 * t); }
}  // namespace

// pose() is pure virtual and must not be called from here; each derived constructor calls pose(0)
// itself once its nodes exist.
DrawClip::DrawClip(std::string n, std::string kind, rt::Runtime& rt)
    : Node(std::move(n), std::move(kind)), rt_(rt) {
  w = kWidth;
  h = kHeight;
  totalFrames = 2;
  mouseChildren = false;
}

DrawClip::~DrawClip() {
  // The listener captures this clip, so it has to go before the clip does. The runtime must
  // therefore outlive its clips.
  if (listener_ != 0) rt_.offFrame(listener_);
}

void DrawClip::play() {
  // A restart drops the running listener first; otherwise its id would be overwritten and it could
  // no longer be removed.
  if (listener_ != 0) rt_.offFrame(listener_);
  start_ = rt_.now();
  gotoAndStop(2);
  pose(0);
  listener_ = rt_.onFrame(*this, [this] {
    // The clock counts microseconds, so the length of 2000 ms is 2000000 of them, and half a
    // second in gives t = 0.25.
    const double t = static_cast<double>(rt_.now() - start_) / (kLengthMs * 1000);
    // Past the end t stays at 1, which looks like rest. The listener remains until stop() or the
    // destructor removes it, and playing() stays true until then.
    pose(std::clamp(t, 0.0, 1.0));
  });
}

void DrawClip::stop() {
  if (listener_ != 0) rt_.offFrame(listener_);
  listener_ = 0;
  gotoAndStop(1);
  pose(0);
}

// The arrow is a child of the card, so card_ must be declared before arrow_, since members are
// initialised in that order.
SJJT::SJJT(std::string n, rt::Runtime& rt)
    : DrawClip(std::move(n), "SJJT", rt),
      glow_(shape(*this, "glow", kCardX - 6, kCardY - 6, kCardW + 12, kCardH + 12)),
      card_(cardShape(*this, "card", kCardX, kCardW, look::kSuccess)),
      arrow_(lampShape(card_, "arrow", 4, (kCardW - kArrow) / 2, (kCardH - kArrow) / 2, kArrow)) {
  glow_.panel = rt::PanelLook{look::kSuccess, look::kSuccess, 16, 0};
  for (int k = 0; k < 3; ++k) {
    sparks_[k] = &lampShape(*this, cat("spark", k + 1), 4, 8 + k * 30, kHeight - 16, 16);
  }
  pose(0);
}

// At t = 0.5 the card is 14 higher. The arrow's y is relative to the card, so its own 6 makes it
// rise 20 in all.
void SJJT::pose(double t) {
  const double lift = swell(t);
  const float rise = static_cast<float>(14 * lift);
  card_.y = kCardY - rise;
  glow_.y = kCardY - 6 - rise;
  glow_.alpha = static_cast<float>(0.55 * lift);
  arrow_.y = (kCardH - kArrow) / 2 - static_cast<float>(6 * lift);
  // Three small arrows float up twice over the clip, faded in and out with it.
  const double envelope = std::sin(std::numbers::pi * t);
  for (int k = 0; k < 3; ++k) {
    // The offset of k / 3 spreads the arrows evenly. At t = 0.25 the second has phase 0.5 + 0.33 =
    // 0.83 and stands at about y = 8.
    const double phase = std::fmod(2 * t + k / 3.0, 1.0);
    sparks_[k]->y = static_cast<float>(kHeight - 16 - phase * (kHeight - 4));
    // The phase sine is 0 at both ends of a pass, which hides the jump from the top back to the
    // bottom.
    sparks_[k]->alpha = static_cast<float>(envelope * std::sin(std::numbers::pi * phase));
  }
}

// The whole card and its two halves cover the same area. The arrow belongs to the clip rather than
// the card, so it stays visible while the whole card is hidden.
JJJT::JJJT(std::string n, rt::Runtime& rt)
    : DrawClip(std::move(n), "JJJT", rt),
      flash_(shape(*this, "flash", kCardX - 6, kCardY - 6, kCardW + 12, kCardH + 12)),
      whole_(cardShape(*this, "card", kCardX, kCardW, look::kFailure)),
      left_(cardShape(*this, "left", kCardX, kCardW / 2, look::kFailure)),
      right_(cardShape(*this, "right", kCardX + kCardW / 2, kCardW / 2, look::kFailure)),
      arrow_(lampShape(*this, "arrow", 5, kCardX + (kCardW - kArrow) / 2,
                       kCardY + (kCardH - kArrow) / 2, kArrow)) {
  flash_.panel = rt::PanelLook{look::kFailure, look::kFailure, 16, 0};
  pose(0);
}

void JJJT::pose(double t) {
  // A shake, then the two halves break apart and sag, then close again.
  const bool cracked = t >= 0.2 && t < 1;
  double split = 0;
  // Over the 2 s, the halves part from 0.4 s to 0.8 s, stay apart until 1.5 s and close by 2 s.
  if (t >= 0.2 && t < 0.4) {
    split = rt::easeInOutCubic((t - 0.2) / 0.2);
  } else if (t >= 0.4 && t < 0.75) {
    split = 1;
  } else if (t >= 0.75 && t < 1) {
    split = 1 - rt::easeInOutCubic((t - 0.75) / 0.25);
  }
  // Ten cycles per unit of t make two full swings of 3 to each side before 0.2, ending at zero so
  // the break starts from the resting place.
  const double shake = t < 0.2 ? 3 * std::sin(t * 2 * std::numbers::pi * 10) : 0;
  whole_.visible = !cracked;
  whole_.x = kCardX + static_cast<float>(shake);
  left_.visible = right_.visible = cracked;
  left_.x = kCardX - static_cast<float>(7 * split);
  right_.x = kCardX + kCardW / 2 + static_cast<float>(7 * split);
  left_.y = kCardY + static_cast<float>(5 * split);
  right_.y = kCardY + static_cast<float>(8 * split);
  // Starts at 0.6 as the card breaks and fades evenly: 0.3 at t = 0.4, nothing from 0.6 on.
  flash_.alpha = t >= 0.2 && t < 0.6 ? static_cast<float>(0.6 * (1 - (t - 0.2) / 0.4)) : 0.0f;
  arrow_.x = kCardX + (kCardW - kArrow) / 2 + static_cast<float>(shake);
  arrow_.y = kCardY + (kCardH - kArrow) / 2 + static_cast<float>(22 * split);
  arrow_.alpha = static_cast<float>(1 - 0.5 * split);
}

}  // namespace fs
