/*
 * Shows who leads the season in three figures and, below that, a table of every player's numbers
 * as far as the rows reach. The constructor lays out all text fields and stripes once, with fixed
 * captions and blank values. fill() then reads the career held by the app, works out the numbers
 * and writes them into those same nodes, hiding the rows it has no player for. A change in the
 * career therefore appears here after another fill().
 */
#include "screens/season/SeasonLeadersPage.h"

#include <algorithm>
#include <string>

#include "platform/Cat.h"
#include "rules/match/PlayerStats.h"
#include "rules/season/Competition.h"
#include "rules/season/SeasonReview.h"
#include "screens/ui/Screen.h"

namespace fs {

namespace {

// Three leader blocks start at x 24, 252 and 480; the step exceeds the width by 12, which keeps
// neighbours apart.
constexpr float kLeaderW = 216, kLeaderStep = 228;
constexpr float kTableTop = 108, kRowStep = 28;
constexpr float kNameW = 200, kCountX = 240, kCountStep = 90, kCountW = 80;
// These words build both node names and text keys, such as "leaders.kills" and
// "leaders.killsLine". Their order must match the leads array in fill(), since both are read with
// the same index.
constexpr std::array<const char*, 3> kLeads{"kills", "assists", "best"};
// The order here must match the cell names in the constructor and the values in fill(), or numbers
// would land under the wrong heading.
constexpr std::array<const char*, 6> kColumns{"Player", "Matches", "Kills",
                                              "Deaths", "Assists", "Best"};

}  // namespace

SeasonLeadersPage::SeasonLeadersPage(App& app, float width, float height)
    : Node("leaders"), app_(app) {
  w = width;
  h = height;
  mouseEnabled = false;
  head_ = &rt::addText(*this, "head", "", 24, 0, width - 48, 22, look::kBody);
  head_->color = look::kSecondary;
  for (std::size_t k = 0; k < kLeads.size(); ++k) {
    const float x = 24 + kLeaderStep * static_cast<float>(k);
    rt::addText(*this, cat("cap", kLeads[k]), app.tr(cat("leaders.", kLeads[k])), x, 30, kLeaderW,
                20, look::kCaption)
        .color = look::kSecondary;
    leaderName_[k] = &rt::fitted(
        rt::addText(*this, cat(kLeads[k], "Name"), "", x, 50, kLeaderW, 26, look::kHeading),
        look::kBody);
    leaderName_[k]->wrap = false;
    leaderLine_[k] = &rt::addText(*this, cat(kLeads[k], "Line"), "", x, 76, kLeaderW, 22);
    leaderLine_[k]->wrap = false;
  }
  // The table: its column names, then a row a player.
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    const bool name = k == 0;
    // The name column stands apart at 24; the numbers count from k - 1, so Matches (k = 1) starts
    // at 240 and Best (k = 5) at 600.
    const float x = name ? 24 : kCountX + kCountStep * static_cast<float>(k - 1);
    rt::addText(*this, cat("col", k + 1), app.tr(cat("leaders.col", kColumns[k])), x, kTableTop,
                name ? kNameW : kCountW, 22, look::kBody, name ? rt::Align::Left : rt::Align::Right)
        .color = look::kSecondary;
  }
  for (int r = 1; r <= kRows; ++r) {
    // Row 1 lies at 108 + 24 = 132 and row 2 at 160. Stripes are 26 high, leaving a gap of 2
    // between rows.
    const float y = kTableTop + 24 + kRowStep * static_cast<float>(r - 1);
    stripes_.push_back(&rt::addPanel(*this, cat("row", r),
                                     rt::PanelLook{r % 2 == 1 ? look::kPanel : look::kStripe,
                                                   look::kPanel, look::kSmallRadius, 0},
                                     16, y, width - 32, kRowStep - 2));
    std::array<rt::TextField*, 6> row{};
    const char* names[] = {"name", "matches", "kills", "deaths", "assists", "best"};
    for (std::size_t k = 0; k < row.size(); ++k) {
      const bool name = k == 0;
      const float x = name ? 24 : kCountX + kCountStep * static_cast<float>(k - 1);
      row[k] = &rt::addText(*this, cat(names[k], r), "", x, y + 2, name ? kNameW : kCountW, 22,
                            look::kBody, name ? rt::Align::Left : rt::Align::Right);
      row[k]->wrap = false;
    }
    cells_.push_back(row);
  }
  // Sits at 136, over the first row's place, because fill() shows it just when no row is shown.
  empty_ = &rt::addText(*this, "empty", app.tr("leaders.empty"), 24, kTableTop + 28, width - 48, 22,
                        look::kBody);
  empty_->color = look::kSecondary;
}

void SeasonLeadersPage::fill() {
  const Career& c = app_.career;
  setText(*head_,
          app_.tr("leaders.head", {{"season", std::to_string(competition::seasonNumber(c))}}));
  std::vector<match::PlayerNumbers> numbers = match::seasonNumbers(c);
  // Picked before the sort below, so the leaders are chosen from the order seasonNumbers gave.
  const review::Leaders leaders = review::leadersOf(numbers);
  const std::array<const std::optional<match::PlayerNumbers>*, 3> leads{
      &leaders.kills, &leaders.assists, &leaders.best};
  for (std::size_t k = 0; k < leads.size(); ++k) {
    // An empty optional means nobody leads: the name falls back to a set text and the line is
    // blanked, which also clears what an earlier fill() wrote.
    const auto& who = *leads[k];
    setText(*leaderName_[k], who ? who->name : app_.tr("leaders.nobody"));
    setText(*leaderLine_[k], who ? app_.tr(cat("leaders.", kLeads[k], "Line"),
                                           {{"kills", std::to_string(who->kills)},
                                            {"assists", std::to_string(who->assists)},
                                            {"best", std::to_string(who->best)},
                                            {"played", std::to_string(who->played)}})
                                 : std::string());
  }
  // The most matches first; among as many, the one who played first.
  std::stable_sort(numbers.begin(), numbers.end(),
                   [](const auto& a, const auto& b) { return a.played > b.played; });
  empty_->visible = numbers.empty();
  // Runs over the rows, not the players: with 3 players rows 0 to 2 show and the rest hide, while
  // players beyond the last row are left out. Hidden rows keep their old text until they are
  // needed again.
  for (std::size_t r = 0; r < cells_.size(); ++r) {
    const bool shown = r < numbers.size();
    stripes_[r]->visible = shown;
    for (rt::TextField* cell : cells_[r]) cell->visible = shown;
    if (!shown) continue;
    const match::PlayerNumbers& n = numbers[r];
    const std::string values[] = {n.name,
                                  std::to_string(n.played),
                                  std::to_string(n.kills),
                                  std::to_string(n.deaths),
                                  std::to_string(n.assists),
                                  std::to_string(n.best)};
    for (std::size_t k = 0; k < cells_[r].size(); ++k) setText(*cells_[r][k], values[k]);
  }
}

}  // namespace fs
