/*
 * Turns the record page into a popup with a veil, a row of action buttons and an optional season
 * page that takes the place of the attributes. A screen creates it through add, then uses show and
 * hide, which switch panel and veil together. Showing neither loads nor writes the record, so the
 * caller does that first. A null seasonTab_ means that addSeasonPage was never called, and
 * showSeason and fillSeason may run only after it.
 */
#include "screens/players/RecordPanel.h"

#include <memory>
#include <string>

#include "platform/Cat.h"
#include "rules/match/PlayerStats.h"
#include "rules/season/Competition.h"
#include "rules/season/SeasonReview.h"
#include "screens/ui/Layer.h"
#include "screens/ui/Screen.h"

namespace fs {

RecordPanel& RecordPanel::add(rt::Node& screen, const std::string& name,
                              const std::string& veilName, const std::vector<Action>& actions) {
  rt::Node& veil = addVeil(screen, veilName, layer::kPopup);
  // The constructor is private: a panel always comes with its veil.
  auto panel = std::unique_ptr<RecordPanel>(new RecordPanel(name, veil, actions));
  // The screen takes ownership here; the caller gets only a reference, good for as long as the
  // screen keeps the panel.
  return static_cast<RecordPanel&>(screen.addChild(std::move(panel)));
}

RecordPanel::RecordPanel(std::string name, rt::Node& veil, const std::vector<Action>& actions)
    : RecordPage(std::move(name)), veil_(veil) {
  layer = layer::kPopup;
  visible = false;
  // Right-aligned along the page's button row, in table order; the first
  // action always opens a place of its own.
  std::size_t places = 0;
  // The places are counted first because right alignment needs the total before the first button
  // can be put down.
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (i == 0 || !actions[i].sharesPlace) ++places;
  }
  std::size_t place = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action& action = actions[i];
    if (i > 0 && !action.sharesPlace) ++place;
    auto& b = make<Button>(action.name, action.label, kButtonW, kButtonH);
    // With three actions of which the last shares its place, places is 2: the first button starts
    // two steps from the right edge, and the other two lie on the same spot one step from it. The
    // panel does not choose which of them is visible.
    b.place(w - static_cast<float>(places - place) * (kButtonW + kButtonGap), kButtonRow);
    b.bind(action.reaction);
    buttons_.push_back(&b);
  }
}

void RecordPanel::show() {
  veil_.visible = true;
  visible = true;
  // Each opening starts on the attributes, even if the panel was closed on the season page.
  if (seasonTab_ != nullptr) showSeason(false);
}

void RecordPanel::addSeasonPage(const App& app) {
  if (seasonTab_ != nullptr) return;
  // Only the address is kept, and fillSeason reads the career through it later, so the app must
  // outlive the panel.
  app_ = &app;
  constexpr float kPageTop = 172, kTileTop = 216, kTileW = 156, kTileStep = 174, kTileH = 112;
  seasonTab_ = &make<Button>("seasonTab", app.tr("record.seasonTab"), kButtonW, kButtonH);
  seasonTab_->place(24, kButtonRow);
  seasonTab_->bind([this] { showSeason(!seasonShown_); });
  seasonPage_ = &make<rt::Node>("seasonpage");
  seasonPage_->setBounds(0, kPageTop, w, kButtonRow - kPageTop - 8);
  seasonPage_->mouseEnabled = false;
  seasonPage_->visible = false;
  seasonHead_ = &rt::addText(*seasonPage_, "head", "", 24, 4, w - 48, 28, look::kHeading);
  // The order must match the values array in fillSeason, which pairs figures with tiles by index.
  const char* names[] = {"matches", "kills", "deaths", "assists", "best"};
  for (std::size_t k = 0; k < 5; ++k) {
    const float x = 24 + kTileStep * static_cast<float>(k);
    // Positions are relative to the season page, hence the subtraction: the tiles start 44 below
    // its top. The fifth begins at x 720 and ends at 876, leaving the same margin of 24 as on the
    // left.
    auto& tile = rt::addPanel(*seasonPage_, cat("tile", names[k]),
                              rt::PanelLook{look::kRaised, look::kBorder, look::kRadius, 1}, x,
                              kTileTop - kPageTop, kTileW, kTileH);
    rt::addText(tile, "caption", app.tr(cat("record.", names[k])), 8, 12, kTileW - 16, 44,
                look::kCaption, rt::Align::Center)
        .color = look::kSecondary;
    auto& value =
        rt::addText(tile, "value", "", 8, 60, kTileW - 16, 36, look::kTitle, rt::Align::Center);
    value.wrap = false;
    seasonValues_.push_back(&value);
  }
  seasonNone_ = &rt::addText(*seasonPage_, "none", app.tr("record.none"), 24,
                             kTileTop - kPageTop + kTileH + 16, w - 48, 24, look::kBody);
  seasonNone_->color = look::kSecondary;
}

void RecordPanel::showSeason(bool on) {
  seasonShown_ = on;
  for (rt::Node* n : attributeNodes) n->visible = !on;
  seasonPage_->visible = on;
  seasonTab_->setLabel(app_->tr(on ? "record.attributesTab" : "record.seasonTab"));
  // The figures are gathered afresh at each switch to the season page, and are not updated while
  // it stays open.
  if (on) fillSeason();
}

void RecordPanel::fillSeason() {
  const Career& c = app_->career;
  seasonHead_->text =
      app_->tr("record.seasonHead", {{"season", std::to_string(competition::seasonNumber(c))}});
  const std::vector<match::PlayerNumbers> numbers = match::seasonNumbers(c);
  const match::PlayerNumbers* mine = review::numbersOf(numbers, IDa, namea);
  const match::PlayerNumbers none;
  // Without an entry for this player the tiles take the default numbers, so they never keep the
  // figures of the player shown before.
  const match::PlayerNumbers& n = mine != nullptr ? *mine : none;
  const std::int32_t values[] = {n.played, n.kills, n.deaths, n.assists, n.best};
  for (std::size_t k = 0; k < seasonValues_.size(); ++k) {
    seasonValues_[k]->text = std::to_string(values[k]);
  }
  // The note also appears for a player who has an entry but has played no match.
  seasonNone_->visible = mine == nullptr || n.played == 0;
}

void RecordPanel::hide() {
  visible = false;
  veil_.visible = false;
}

// Finds action buttons only, by name and not by label; the season tab is not in this list. An
// unknown name gives null.
Button* RecordPanel::button(std::string_view buttonName) const {
  for (Button* b : buttons_) {
    if (b->name == buttonName) return b;
  }
  return nullptr;
}

}  // namespace fs
