#include "screens/players/RecordPanel.h"

#include <memory>

#include "screens/ui/Layer.h"
#include "screens/ui/Screen.h"

namespace fs {

RecordPanel& RecordPanel::add(rt::Node& screen, const std::string& name,
                              const std::string& veilName, const std::vector<Action>& actions) {
  rt::Node& veil = addVeil(screen, veilName, layer::kPopup);
  // The constructor is private: a panel always comes with its veil.
  auto panel = std::unique_ptr<RecordPanel>(new RecordPanel(name, veil, actions));
  return static_cast<RecordPanel&>(screen.addChild(std::move(panel)));
}

RecordPanel::RecordPanel(std::string name, rt::Node& veil, const std::vector<Action>& actions)
    : RecordPage(std::move(name)), veil_(veil) {
  layer = layer::kPopup;
  visible = false;
  // Right-aligned along the page's button row, in table order; the first
  // action always opens a place of its own.
  std::size_t places = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i == 0 || !actions[i].sharesPlace) ++places;
  }
  std::size_t place = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action& action = actions[i];
    if (i > 0 && !action.sharesPlace) ++place;
    auto& b = make<Button>(action.name, action.label, kButtonW, kButtonH);
    b.place(w - static_cast<float>(places - place) * (kButtonW + kButtonGap), kButtonRow);
    b.bind(action.reaction);
    buttons_.push_back(&b);
  }
}

void RecordPanel::show() {
  veil_.visible = true;
  visible = true;
}

void RecordPanel::hide() {
  visible = false;
  veil_.visible = false;
}

Button* RecordPanel::button(std::string_view buttonName) const {
  for (Button* b : buttons_) {
    if (b->name == buttonName) return b;
  }
  return nullptr;
}

}  // namespace fs
