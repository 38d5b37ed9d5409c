/*
 * Lays out a table of place rows and keeps it in step with the career. The constructor works out
 * the columns, makes the text fields and registers the polling callback that calls refresh(). A
 * board's refresh() fetches its league table, lets shown() swap in held points, and passes tags
 * and points to fill(). Those stay in table order throughout; only `order_` links a place on the
 * board to a row of the table.
 */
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
// The user's row is known by this tag as it stands in the table, not by the text app_.shown()
// makes of it.
const char* const kMyTeam = "My team";

}  // namespace

// Both counts must be at least 1, since they end up as divisors. The scratch arrays hold 16 teams,
// so places beyond 16 would be drawn but not filled.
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

  // Rounded up, so that no place is left without a row: 10 places in one column give 10 rows of
  // 26.4, 16 places in two columns give 8 rows of 33.
  const int perColumn = (places + columns - 1) / columns;
  const float rowH = kRowsHeight / static_cast<float>(perColumn);
  const float colW = (kWidth - 16) / static_cast<float>(columns);
  // One column has room for played, won and lost each in a column of its
  // own; two columns show won-lost in one cell, so that the longest tag
  // still reads whole.
  const bool roomy = columns == 1;
  const float placeW = roomy ? 28 : 20;
  const float tagX = roomy ? 38 : 28;
  const float pointsW = roomy ? 40 : 20;
  // The columns are set from the right edge inwards and the tag gets what remains. One column:
  // points at 332, lost at 298, played at 230, so the tag runs from 38 to 224. Two columns of 192:
  // points at 166, won-lost at 126, so the tag runs from 28 to 124.
  const float pointsX = colW - (roomy ? 52 : 26);
  const float recordW = 36;                 // won-lost, "15-0"
  const float countW = 28, countStep = 34;  // played, won and lost, each up to "15"
  const float recordX = pointsX - 4 - recordW;
  const float lostX = pointsX - countStep;
  const float firstCountX = lostX - 2 * countStep;
  const float tagEnd = roomy ? firstCountX - 6 : recordX - 2;
  for (int p = 1; p <= places; ++p) {
    // Places run down the first column before the second: with 8 a column, place 9 is column 1,
    // row 0.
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
    place.x = rx + (roomy ? 8 : 6);
    place.y = ty;
    place.w = placeW;
    place.h = 21;
    place.color = p == 1 ? look::kWarning : look::kSecondary;
    place.wrap = false;
    auto& tag = make<rt::TextField>(cat("paim", p));
    tag.x = rx + tagX;
    tag.y = ty;
    tag.w = tagEnd - tagX;
    tag.h = 21;
    tag.wrap = false;
    auto cell = [&](const std::string& name, float cx, float cw) -> rt::TextField& {
      auto& t = make<rt::TextField>(name);
      t.x = rx + cx;
      t.y = ty;
      t.w = cw;
      t.h = 21;
      t.align = rt::Align::Right;
      t.wrap = false;
      t.color = look::kSecondary;
      return t;
    };
    // Only one of the two sets is filled. The vectors left empty tell fill() which cells this
    // board lacks.
    if (roomy) {
      played.push_back(&cell(cat("played", p), firstCountX, countW));
      won.push_back(&cell(cat("won", p), firstCountX + countStep, countW));
      lost.push_back(&cell(cat("lost", p), lostX, countW));
    } else {
      record.push_back(&cell(cat("record", p), recordX, recordW));
    }
    auto& pts = make<rt::TextField>(cat("jifen", p));
    pts.x = rx + pointsX;
    pts.y = ty;
    pts.w = pointsW;
    pts.h = 21;
    pts.align = rt::Align::Right;
    pts.wrap = false;
    // Pushed in place order, so place P is at index P - 1, as fill() and placeTag() expect.
    paim.push_back(&tag);
    jifen.push_back(&pts);
  }
  // The column captions on the heading's line, over the last column of rows.
  const float lastX = 8 + colW * static_cast<float>(columns - 1);
  auto caption = [&](const std::string& name, const std::string& value, float cx, float cw) {
    auto& t = make<rt::TextField>(name, value);
    t.x = lastX + cx;
    t.y = 16;
    t.w = cw;
    t.h = 21;
    t.align = rt::Align::Right;
    t.wrap = false;
    t.color = look::kSecondary;
    return &t;
  };
  // Where the captions begin on the heading's line. With one column that is 8 + 230 = 238, which
  // leaves the heading 238 - 4 - 16 = 218.
  float captionsX = 0;
  if (roomy) {
    caption("capPlayed", app.tr("standings.capPlayed"), firstCountX, countW);
    caption("capWon", app.tr("standings.capWon"), firstCountX + countStep, countW);
    caption("capLost", app.tr("standings.capLost"), lostX, countW);
    captionsX = lastX + firstCountX;
  } else {
    caption("capRecord", app.tr("standings.capRecord"), recordX - 8, recordW + 8);
    captionsX = lastX + recordX - 8;
  }
  caption("capPoints", app.tr("standings.capPoints"), pointsX - 12, pointsW + 12);
  // The heading keeps clear of the captions: a long one shrinks.
  if (columns == 1) title.w = captionsX - 4 - title.x;
  rt::fitted(title, look::kBody);
  // The board mirrors the counters: it polls, it does not animate.
  app_.rt.onFrame(
      *this, [this] { refresh(); }, rt::Runtime::FrameUse::Polls);
}

// Gives the text on the board, as app_.shown() made it, so it is empty until the first fill. The
// empty fallback is static because a reference is returned.
const std::string& StandingsBoard::placeTag(int place) const {
  static const std::string none;
  if (place < 1 || place > static_cast<int>(paim.size())) return none;
  return paim[static_cast<std::size_t>(place - 1)]->text;
}

void StandingsBoard::fill(std::span<const std::string> tags, std::span<const double> points,
                          league::Competition which) {
  // The shortest of the inputs and the board's own arrays sets the count, so no index below can
  // run past any of them.
  const std::size_t n = std::min({tags.size(), points.size(), paim.size(), order_.size()});
  // Afterwards `order_[p]` is the table row that holds place p + 1: points of 4, 9 and 6 give 1,
  // 2, 0.
  placeOrder(points.first(n), std::span<int>(order_.data(), n));
  const std::span<league::TeamRecord> records(record_.data(), n);
  // The records get the same points as the places, held ones included. They are in table order, so
  // they are read by `row`, not by `p`.
  league::recordInto(career_, which, points.first(n), records);
  for (std::size_t p = 0; p < n; ++p) {
    const auto row = static_cast<std::size_t>(order_[p]);
    rt::TextField& tag = *paim[p];
    setText(tag, app_.shown(tags[row]));
    setText(*jifen[p], num(points[row]));
    const league::TeamRecord& r = records[row];
    if (p < played.size()) {
      setText(*played[p], std::to_string(r.played));
      setText(*won[p], std::to_string(r.won));
      setText(*lost[p], std::to_string(r.lost));
    }
    if (p < record.size()) {
      setText(*record[p], app_.tr("standings.record", {{"won", std::to_string(r.won)},
                                                       {"lost", std::to_string(r.lost)}}));
    }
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
  // The result is a view of the table's points or of `held_`, so it must not be used after either
  // is gone.
  if (!held_) return table.points;
  // Held points are 16 numbers while the qualifier has 10 teams; the cut keeps points and tags the
  // same length.
  return std::span<const double>(held_->data(), std::min(held_->size(), table.points.size()));
}

void QualifierStandings::refresh() {
  // At any other value the board is not touched and keeps its last rows.
  if (career_.Lsjb != 1) return;
  const league::Standings table = league::standings(career_, league::Competition::Qualifier);
  fill(table.tags, shown(table), league::Competition::Qualifier);
}

}  // namespace fs
