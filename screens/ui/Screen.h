#pragma once
// A screen: one node created when it opens, placed on top of the screen that
// opened it, and removed by itself when it closes. Its node is named after its
// class. A screen owns its widgets and its notice box. A screen is opened with
// make<T>(app, ...) on the screen that opens it; it sits in the screen band
// (screens/ui/Layer.h), in front of its opener's widgets, popups and notice box.
#include <string>

#include "platform/runtime/Runtime.h"
#include "rules/career/Numbers.h"
#include "screens/ui/App.h"
#include "screens/ui/Button.h"
#include "screens/ui/Layer.h"
#include "screens/ui/Look.h"
#include "screens/ui/NoticeBox.h"

namespace fs {

// A dim veil over the whole stage that takes every tap reaching it, put
// behind a panel so nothing underneath reacts; hidden until shown. It sits in
// the given band of its parent (screens/ui/Layer.h).
rt::Node& addVeil(rt::Node& parent, const std::string& name, int band = layer::kWidgets);

// Rewrites a text only when it reads differently, so the texts a screen
// writes on every frame tick cost nothing while they stay the same.
inline void setText(rt::TextField& field, const std::string& value) {
  if (field.text != value) field.text = value;
}

class Screen : public rt::Node {
 public:
  Screen(App& app, const std::string& className, bool opaque = true);
  ~Screen() override;

  // Takes the screen off the stage now; it is destroyed once the current tick
  // or tap has finished, so a screen may close itself inside its own handler.
  void closeScreen();

 protected:
  // Frame watchers that stop by themselves when the screen goes.
  void watch(std::function<void()> fn);
  void stopWatching();
  // Helpers to place widgets on the screen itself (rt::addText and a button);
  // texts inside a widget of the screen are placed with rt::addText.
  rt::TextField& text(const std::string& name, const std::string& value, float px, float py,
                      float pw, float ph, float size = look::kBody,
                      rt::Align align = rt::Align::Left);
  Button& button(const std::string& name, const std::string& label, float px, float py,
                 float pw = look::kButtonW, float ph = look::kButtonH);
  // A veil (addVeil) among the screen's own widgets.
  rt::Node& veil(const std::string& name) { return addVeil(*this, name); }
  // The screen's notice box, created with the screen; open() puts it on top.
  NoticeBox& noticeBox();
  // A text of the table in the current edition, and a kept original text as
  // the current edition shows it (App::tr, App::shown).
  std::string tr(std::string_view id, std::initializer_list<text::Arg> args = {}) const {
    return app_.tr(id, args);
  }
  std::string shown(std::string_view original) const { return app_.shown(original); }

  App& app_;
  Career& career_;

 private:
  std::vector<rt::Runtime::ListenerId> watchers_;
  NoticeBox* ggb_ = nullptr;
};

}  // namespace fs
