#pragma once
// The record panel as a screen shows it: the full record page `XUANS` over a
// veil that keeps every tap from the screen underneath, with a row of action
// buttons ("Buy", "Close", ...) built from a table along the page's bottom.
// The veil and the page sit in the popup band of the screen that holds them
// (screens/ui/Layer.h), so the screen's notice box and the screens opened on it
// stay in front; they show and hide together.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/players/RecordPage.h"
#include "screens/ui/App.h"
#include "screens/ui/Button.h"
#include "screens/ui/Look.h"

namespace fs {

class RecordPanel : public RecordPage {
 public:
  // One button of the row: its instance name, its label and what a tap does.
  // Buttons that share a place stand on the same spot; the screen shows one
  // of them at a time through button(name).
  struct Action {
    std::string name;
    std::string label;
    std::function<void()> reaction;
    bool sharesPlace = false;  // stands on the place of the action before it
  };

  // Adds the veil `veilName` and the panel `name` to a screen, both hidden,
  // with one button per action from left to right, the last one at the
  // page's right edge; an action that shares its place takes the spot of the
  // one before it instead of a new one.
  static RecordPanel& add(rt::Node& screen, const std::string& name, const std::string& veilName,
                          const std::vector<Action>& actions);

  void show();
  void hide();
  bool shown() const { return visible; }
  // The action button of that name, or null when the table has none.
  Button* button(std::string_view buttonName) const;
  rt::Node& veil() const { return veil_; }

  // Gives the panel its season page: a tab `seasonTab` at the left of the
  // button row turns the attributes into the player's numbers of the season
  // being played (`seasonpage`: matches, kills, deaths, assists, player of
  // the match) and back. Every show() opens on the attributes.
  void addSeasonPage(const App& app);
  bool seasonShown() const { return seasonShown_; }

  // The action buttons: their size and the room between them and after the last.
  static constexpr float kButtonW = look::kActionW, kButtonH = look::kButtonH;
  static constexpr float kButtonGap = look::kMargin;

 private:
  RecordPanel(std::string name, rt::Node& veil, const std::vector<Action>& actions);

  void showSeason(bool on);
  void fillSeason();

  rt::Node& veil_;
  std::vector<Button*> buttons_;  // in table order
  const App* app_ = nullptr;      // set with the season page
  Button* seasonTab_ = nullptr;
  rt::Node* seasonPage_ = nullptr;
  rt::TextField* seasonHead_ = nullptr;
  rt::TextField* seasonNone_ = nullptr;
  std::vector<rt::TextField*> seasonValues_;  // matches, kills, deaths, assists, best
  bool seasonShown_ = false;
};

}  // namespace fs
