#include "screens/season/QualifierStandings.h"

#include <algorithm>
#include <cmath>

#include "platform/Cat.h"
#include "rules/season/League.h"
#include "screens/ui/Screen.h"

namespace fs {

namespace {

constexpr float kWidth = 400, kHeight = 320;
constexpr float kTop = 46;          // first row below the heading
constexpr float kRowsHeight = 264;  // room for the rows
const char* const kMyTeam = "My team";

}  // namespace

StandingsBoard::StandingsBoard(App& app, std::string n, std::string kind, int places, int columns)
    : Node(std::move(n), std::move(kind)),
      title(make<rt::TextField>("title")),
      app_(app),
      career_(app.career) {
  w = kWidth;
  h = kHeight;
  panel = look::kPanelLook;
  mouseEnabled = false;
  mouseChildren = false;
  title.x = 16;
  title.y = 12;
  title.w = kWidth - 32;
  title.h = 26;
  title.fontSize = look::kHeading;
  title.wrap = false;

  const int perColumn = (places + columns - 1) / columns;
  const float rowH = kRowsHeight / static_cast<float>(perColumn);
  const float colW = (kWidth - 16) / static_cast<float>(columns);
  for (int p = 1; p <= places; ++p) {
    const int col = (p - 1) / perColumn;
    const float rx = 8 + colW * static_cast<float>(col);
    const float ry = kTop + rowH * static_cast<float>((p - 1) % perColumn);
    auto& row = make<rt::Node>(cat("row", p));
    row.x = rx + 2;
    row.y = ry;
    row.w = colW - 4;
    row.h = rowH - 3;
    row.panel = rt::PanelLook{p % 2 == 1 ? look::kRaised : look::kStripe, look::kRaised,
                              look::kSmallRadius, 0};
    const float ty = ry + (rowH - 3 - 21) / 2;
    auto& place = make<rt::TextField>(cat("place", p), std::to_string(p));
    place.x = rx + 8;
    place.y = ty;
    place.w = 28;
    place.h = 21;
    place.color = p == 1 ? look::kWarning : look::kSecondary;
    place.wrap = false;
    auto& tag = make<rt::TextField>(cat("paim", p));
    tag.x = rx + 38;
    tag.y = ty;
    tag.w = colW - 38 - 48;
    tag.h = 21;
    tag.wrap = false;
    auto& pts = make<rt::TextField>(cat("jifen", p));
    pts.x = rx + colW - 52;
    pts.y = ty;
    pts.w = 40;
    pts.h = 21;
    pts.align = rt::Align::Right;
    pts.wrap = false;
    paim.push_back(&tag);
    jifen.push_back(&pts);
  }
  // The board mirrors the counters: it polls, it does not animate.
  app_.rt.onFrame(
      *this, [this] { refresh(); }, rt::Runtime::FrameUse::Polls);
}

const std::string& StandingsBoard::placeTag(int place) const {
  static const std::string none;
  if (place < 1 || place > static_cast<int>(paim.size())) return none;
  return paim[static_cast<std::size_t>(place - 1)]->text;
}

void StandingsBoard::fill(std::span<const std::string> tags, std::span<const double> points) {
  const std::size_t n = std::min({tags.size(), points.size(), paim.size(), order_.size()});
  placeOrder(points.first(n), std::span<int>(order_.data(), n));
  for (std::size_t p = 0; p < n; ++p) {
    const auto row = static_cast<std::size_t>(order_[p]);
    rt::TextField& tag = *paim[p];
    setText(tag, app_.shown(tags[row]));
    setText(*jifen[p], num(points[row]));
    // The user's row stands out in our colour.
    const rt::Color c = tags[row] == kMyTeam ? look::kAccent : look::kText;
    tag.color = c;
    jifen[p]->color = c;
  }
}

QualifierStandings::QualifierStandings(App& app, std::string n)
    : StandingsBoard(app, std::move(n), kNode, 10, 1) {
  title.text = app_.tr("standings.qualifier");
}

std::span<const double> StandingsBoard::shown(const league::Standings& table) const {
  if (!held_) return table.points;
  return std::span<const double>(held_->data(), std::min(held_->size(), table.points.size()));
}

void QualifierStandings::refresh() {
  if (career_.Lsjb != 1) return;
  const league::Standings table = league::standings(career_, league::Competition::Qualifier);
  fill(table.tags, shown(table));
}

}  // namespace fs
