#include "screens/ui/Screen.h"

#include <memory>

namespace fs {

Screen::Screen(App& app, const std::string& className, bool opaque)
    : Node(className, className), app_(app), career_(app.career) {
  w = rt::kStageWidth;
  h = rt::kStageHeight;
  layer = layer::kScreen;
  if (opaque) {
    // The backdrop takes the taps that miss the screen's widgets, so nothing
    // underneath reacts while this screen is on top.
    panel = rt::PanelLook{look::kBackground, look::kBackground, 0, 0};
  }
}

Screen::~Screen() { stopWatching(); }

void Screen::closeScreen() {
  stopWatching();
  app_.rt.destroyLater(*this);
}

void Screen::watch(std::function<void()> fn) {
  // Watchers rewrite the screen from the career: they poll, and a window at
  // rest may leave out their ticks until a tap, timer or tween changed something.
  watchers_.push_back(app_.rt.onFrame(*this, std::move(fn), rt::Runtime::FrameUse::Polls));
}

void Screen::stopWatching() {
  for (auto id : watchers_) app_.rt.offFrame(id);
  watchers_.clear();
}

rt::TextField& Screen::text(const std::string& name, const std::string& value, float px, float py,
                            float pw, float ph, float size, rt::Align align) {
  return rt::addText(*this, name, value, px, py, pw, ph, size, align);
}

Button& Screen::button(const std::string& name, const std::string& label, float px, float py,
                       float pw, float ph) {
  auto& b = make<Button>(name, label, pw, ph);
  b.place(px, py);
  return b;
}

rt::Node& addVeil(rt::Node& parent, const std::string& name, int band) {
  auto veil = std::make_unique<rt::Node>(name, "veil");
  veil->picture = "veil";
  veil->setBounds(0, 0, rt::kStageWidth, rt::kStageHeight);
  veil->layer = band;
  veil->visible = false;
  veil->onTap([] {});
  return parent.addChild(std::move(veil));
}

NoticeBox& Screen::noticeBox() {
  if (ggb_ == nullptr) ggb_ = &make<NoticeBox>("ggb");
  return *ggb_;
}

}  // namespace fs
