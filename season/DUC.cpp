/*
 * Builds a modal panel with three pages and keeps the shown page in step with the career. The
 * constructor creates the widgets once, mostly with empty texts; show() picks a page, and
 * frameFun(), run by the watcher and once by show(), refills that page alone. The fill methods
 * read the career and write only to widgets, so a hidden page keeps its old texts until it is
 * chosen again.
 */
#include "season/DUC.h"

#include <array>

#include "platform/Cat.h"
#include "season/League.h"
#include "season/lspm.h"

namespace fs {

namespace {

constexpr float kBoxX = 120, kBoxY = 36, kBoxW = 720, kBoxH = 468;
// Pages begin below the page buttons, which end at 76 + 48 = 124, and leave 16 free under them:
// 468 - 140 - 16 = 312.
constexpr float kPageY = 140, kPageH = kBoxH - kPageY - 16;
// Compared exactly with the table tags and ranking names to choose the accent colour; the name in
// ZDMC plays no part in that.
const char* const kMyTeam = "My team";

rt::Node& makePage(rt::Node& box, const std::string& name) {
  auto& p = box.make<rt::Node>(name);
  p.y = kPageY;
  p.w = kBoxW;
  p.h = kPageH;
  p.mouseEnabled = false;
  return p;
}

}  // namespace

// The closing show() call uses the page buttons, pages and texts, so it has to stay after the code
// that creates them.
DUC::DUC(App& app) : Screen(app, "DUC", false) {
  // A veil over the hub takes every tap that misses the panel.
  veil("veil").visible = true;

  // The panel: its heading and Close, the three page buttons, then the pages.
  auto& box = make<rt::Node>("box");
  box.panel = look::kPopupLook;
  box.setBounds(kBoxX, kBoxY, kBoxW, kBoxH);
  // The empty reaction lets the panel take taps that miss its buttons, so they do nothing.
  box.onTap([] {});
  rt::addText(box, "title", "Ranking List", 24, 20, 400, 36, look::kTitle);
  clo = &box.make<ANN>("clo", "Close", 120, 48);
  // Keeps a margin of 24 on the right: 720 - 24 - 120 = 576.
  clo->place(kBoxW - 24 - 120, 16);
  lsan = &box.make<ANN>("lsan", "Standings", 200, 48);
  lsan->place(24, 76);
  scan = &box.make<ANN>("scan", "Final ranking", 200, 48);
  scan->place(260, 76);
  fsan = &box.make<ANN>("fsan", "Records", 200, 48);
  fsan->place(496, 76);
  standings_ = &makePage(box, "standings");
  ranking_ = &makePage(box, "ranking");
  records_ = &makePage(box, "records");

  // Standings: a heading and sixteen rows in two columns of eight.
  standingsHead_ = &rt::addText(*standings_, "head", "", 24, 0, kBoxW - 48, 22, look::kBody);
  standingsHead_->color = look::kSecondary;
  for (int p = 1; p <= 16; ++p) {
    // Starting layout for sixteen rows, eight to a column: place 10 goes right, at y = 32 + 33 *
    // ((10 - 1) % 8) = 65. placeRows() moves the rows once a table is shown.
    const float cx = p <= 8 ? 24.0f : 372.0f;
    const float cy = 32 + 33.0f * static_cast<float>((p - 1) % 8);
    auto& row = standings_->make<rt::Node>(cat("row", p));
    row.panel = rt::PanelLook{p % 2 == 1 ? look::kPanel : look::kStripe, look::kPanel,
                              look::kSmallRadius, 0};
    row.x = cx;
    row.y = cy;
    row.w = 324;
    row.h = 30;
    row.mouseEnabled = false;
    // The texts are children of the page, not of the stripe, so moving or hiding a row means doing
    // the same to its three texts.
    auto& pl = rt::addText(*standings_, cat("place", p), "", cx + 10, cy + 4, 30, 22,
                           look::kBody);
    pl.color = p == 1 ? look::kWarning : look::kSecondary;
    // The four vectors grow in step: index p - 1 is place p in each, which fillStandings() and
    // placeRows() rely on.
    rows_.push_back(&row);
    place_.push_back(&pl);
    team_.push_back(&rt::addText(*standings_, cat("team", p), "", cx + 44, cy + 4, 200,
                                 22, look::kBody));
    points_.push_back(&rt::addText(*standings_, cat("points", p), "", cx + 244, cy + 4,
                                   68, 22, look::kBody, rt::Align::Right));
  }

  // Final ranking: a heading and places 1 to 10 in two columns of five.
  rankingHead_ = &rt::addText(*ranking_, "head", "", 24, 0, kBoxW - 48, 44, look::kBody);
  rankingHead_->color = look::kSecondary;
  for (int p = 1; p <= 10; ++p) {
    const float cx = p <= 5 ? 24.0f : 372.0f;
    const float cy = 52 + 40.0f * static_cast<float>((p - 1) % 5);
    // Place 7, for example, stands in the right column at y = 52 + 40 * ((7 - 1) % 5) = 92.
    rank_.push_back(&rt::addText(*ranking_, cat("pm", p), "", cx + 10, cy, 314, 26,
                                 look::kHeading));
  }

  // Records: one line each.
  const char* names[] = {"team", "fans", "win", "lost", "streak", "total"};
  // These names pair by index with the lines in fillRecords(), so a record added here needs its
  // line there at the same position.
  for (int i = 0; i < 6; ++i) {
    record_.push_back(&rt::addText(*records_, names[i], "", 24, 8 + 42.0f * static_cast<float>(i),
                                   kBoxW - 48, 28, look::kHeading));
  }

  clo->bind([this] { closeScreen(); });
  lsan->bind([this] { show(Page::Standings); });
  scan->bind([this] { show(Page::Ranking); });
  fsan->bind([this] { show(Page::Records); });
  show(Page::Standings);
  watch([this] { frameFun(); });
}

// Ends with a refill, so the chosen page has current texts at once instead of waiting for the next
// tick.
void DUC::show(Page p) {
  page_ = p;
  standings_->visible = p == Page::Standings;
  ranking_->visible = p == Page::Ranking;
  records_->visible = p == Page::Records;
  // The chosen page's button is lit, the others dimmed.
  lsan->alpha = p == Page::Standings ? 1.0f : 0.55f;
  scan->alpha = p == Page::Ranking ? 1.0f : 0.55f;
  fsan->alpha = p == Page::Records ? 1.0f : 0.55f;
  frameFun();
}

void DUC::frameFun() {
  switch (page_) {
    case Page::Standings:
      fillStandings();
      break;
    case Page::Ranking:
      fillRanking();
      break;
    case Page::Records:
      fillRecords();
      break;
  }
}

void DUC::fillStandings() {
  const Career& c = career_;
  // The counters hold the points of the competition being played: the
  // qualifier in stage 0, the group in stage 1. After the group they are zero.
  const league::Competition playing = league::playing(c);
  // The table only views the career's own data. With no competition it is empty, so rows is 0 and
  // the whole grid is hidden below.
  const league::Standings table = league::standings(c, playing);
  const std::size_t rows = table.tags.size();
  if (playing == league::Competition::Qualifier) {
    setText(*standingsHead_,
            "Morvane cup qualifier: the first place goes on to the championship group.");
  } else if (playing == league::Competition::Group) {
    setText(*standingsHead_, "Championship group: places 1 to 10 go on to the playoffs.");
  } else {
    // The condition groups as (week over 37 or stage at least 2) before the question mark. As
    // stages 0 and 1 up to week 37 are handled above, the second text is left for a negative
    // stage.
    setText(*standingsHead_, c.dqz > 37 || c.sj >= 2
                                 ? "The group is over for this season: see Final ranking."
                                 : "No competition is being played.");
  }
  // This runs on every refill, so the rows are moved only when their number changes. laidOut_
  // starts at 0, so the first table that has teams is always laid out.
  if (rows > 0 && rows != laidOut_) placeRows(rows);
  // order[p] is the table row that takes place p + 1; the tags and points themselves stay in table
  // order. There is room for sixteen rows, as many as there are widgets.
  std::array<int, 16> order{};
  if (rows > 0) placeOrder(table.points, std::span<int>(order.data(), rows));
  for (std::size_t p = 0; p < 16; ++p) {
    const bool shown = p < rows;
    rows_[p]->visible = shown;
    place_[p]->visible = team_[p]->visible = points_[p]->visible = shown;
    // Past the table's end there is no tag or counter to read, so a hidden row must be left before
    // the indexing below.
    if (!shown) continue;
    const auto row = static_cast<std::size_t>(order[p]);
    setText(*place_[p], std::to_string(p + 1));
    setText(*team_[p], table.tags[row]);
    // Only exactly 1 takes the singular; 0 and 2 both read "pts".
    setText(*points_[p], num(table.points[row]) + (table.points[row] == 1 ? " pt" : " pts"));
    const rt::Color col = table.tags[row] == kMyTeam ? look::kAccent : look::kText;
    team_[p]->color = col;
    points_[p]->color = col;
  }
}

void DUC::placeRows(std::size_t rows) {
  // Two balanced columns: five and five for the qualifier, eight and eight for the group.
  laidOut_ = rows;
  // Rounds up, so an odd count would put the extra row on the left. Ten rows give (10 + 1) / 2 =
  // 5, and index 7 then lands on the right at 32 + 33 * (7 % 5) = 98. Indexes beyond the table get
  // positions too, but those rows are hidden.
  const std::size_t perColumn = (rows + 1) / 2;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const float cx = i < perColumn ? 24.0f : 372.0f;
    const float cy = 32 + 33.0f * static_cast<float>(i % perColumn);
    rows_[i]->x = cx;
    rows_[i]->y = cy;
    place_[i]->x = cx + 10;
    team_[i]->x = cx + 44;
    points_[i]->x = cx + 244;
    place_[i]->y = team_[i]->y = points_[i]->y = cy + 4;
  }
}

void DUC::fillRanking() {
  const Career& c = career_;
  bool any = false;
  // One filled place is enough for the heading to announce a ranking; places without a name stay
  // blank below.
  for (const auto& name : c.pm) any = any || !name.empty();
  setText(*rankingHead_, any ? "Final places 1 to 10 of the last championship group."
                             : "No final ranking yet: the championship group ends in week 36, "
                               "for the teams that reach it.");
  for (std::size_t p = 0; p < 10; ++p) {
    const std::string& name = c.pm[p];
    setText(*rank_[p], name.empty() ? "" : cat(p + 1, ".  ", name));
    rank_[p]->color = name == kMyTeam ? look::kAccent : look::kText;
  }
}

void DUC::fillRecords() {
  const Career& c = career_;
  std::string streak = "Current run: none";
  // The losing run is tested second and replaces this text if both counters are above zero. With
  // neither above zero the text stays "none".
  if (c.lxcc > 0) streak = cat("Current run: ", c.lxcc, " won in a row");
  if (c.lxbc > 0) streak = cat("Current run: ", c.lxbc, " lost in a row");
  const std::string lines[] = {
      "Team: " + c.ZDMC,
      cat("Fans: ", c.fssl),
      cat("Best winning run: ", c.lxcczg),
      cat("Worst losing run: ", c.lxbczg),
      streak,
      cat("Total wins: ", c.scshu),
  };
  for (std::size_t i = 0; i < record_.size(); ++i) setText(*record_[i], lines[i]);
}

}  // namespace fs
