/*
 * Builds a panel with five pages and shows one at a time. A page button calls show(), which sets
 * `page_`, switches visibility and refills through frameFun(); the watcher calls frameFun() as
 * well, so only the page in view follows the career. The texts are worked out anew on each fill.
 * What is kept between fills is the row layout of the standings, `laidOut_`, and the season behind
 * each history row, `rowSeason_`, which openSeasonFun() needs to turn a tapped row into a review.
 */
#include "screens/season/RankingList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/Cat.h"
#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"
#include "rules/season/League.h"
#include "rules/season/LeagueRecord.h"
#include "rules/season/SeasonReview.h"
#include "screens/season/QualifierStandings.h"
#include "screens/season/SeasonReviewScreen.h"

namespace fs {

namespace {

constexpr float kBoxX = 120, kBoxY = 36, kBoxW = 720, kBoxH = 468;
// The pages are 468 - 140 - 16 = 312 high, so the lines at their foot, placed at kPageH - 22,
// start at 290.
constexpr float kPageY = 140, kPageH = kBoxH - kPageY - 16;
// The fifth button ends at 24 + 4 * 136 + 124 = 692, just inside the panel's right margin at 696.
constexpr float kTabW = 124, kTabStep = 136;  // the five page buttons in a row
// The seasons page: rows tall enough to be tapped, with the hint under them.
constexpr int kHistoryRows = 5;
// Five rows end at 50 + 4 * 48 + 46 = 288, right above the hint at 290. A sixth row needs a
// smaller step.
constexpr float kHistoryTop = 50, kHistoryStep = 48;
// The standings' played, won and lost, from a row's left edge.
constexpr float kPlayedX = 168, kCountStep = 30, kCountW = 26;
// The standings' row spacing: eight rows clear of the line on ties under them.
constexpr float kRowStep = 32;

// The history's columns: heading, cell name, place and alignment.
struct Column {
  const char* name;
  const char* cell;
  float x, w;
  rt::Align align;
};
// The order is shared with fillHistory(), whose lines hold their five texts in the same order and
// are matched to the columns by index alone.
constexpr std::array<Column, 5> kColumns{{
    {"ranking.colSeason", "season", 28, 120, rt::Align::Left},
    {"ranking.colCup", "cup", 152, 118, rt::Align::Left},
    {"ranking.colGroup", "group", 274, 110, rt::Align::Left},
    {"ranking.colPlayoffs", "playoffs", 388, 200, rt::Align::Left},
    {"ranking.colPrizes", "prize", 592, 100, rt::Align::Right},
}};
// Compared with the names as the career and the league tables hold them, before app_.shown() turns
// them into display text.
const char* const kMyTeam = "My team";

rt::Node& makePage(rt::Node& box, const std::string& name) {
  auto& p = box.make<rt::Node>(name);
  p.y = kPageY;
  p.w = kBoxW;
  p.h = kPageH;
  // The page itself takes no taps, but its children still can, as the season rows do.
  p.mouseEnabled = false;
  return p;
}

// 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, ..., 21st.
std::string ordinal(const App& app, int n) {
  // The last two digits are checked first, because 11 to 13 break the rule of the last digit: 12
  // and 112 take "th", while 22 takes "nd".
  const int tens = n % 100, units = n % 10;
  const char* id = tens >= 11 && tens <= 13 ? "ranking.th"
                   : units == 1             ? "ranking.st"
                   : units == 2             ? "ranking.nd"
                   : units == 3             ? "ranking.rd"
                                            : "ranking.th";
  return app.tr(id, {{"n", std::to_string(n)}});
}

// Prize money: as the notices count it in the original (one unit is 10000),
// in money units in the others.
std::string prizeText(const App& app, double units) {
  // NaN and infinities become 0, and the limit keeps the product below at 1e16 at most, which fits
  // the 64-bit integer it is rounded to.
  const double shown = std::isfinite(units) ? std::clamp(units, -1e12, 1e12) : 0;
  if (app.edition != text::Edition::Original)
    return app.tr("ranking.prizeUnits", {{"amount", num(shown)}});
  // Rounded rather than cut, so that a fraction such as 2.5 units gives exactly 25000 and a tiny
  // floating-point error cannot cost a whole unit.
  return cat(static_cast<std::int64_t>(std::llround(shown * 10000)));
}

// How far a season's playoff run went.
std::string playoffText(const App& app, const SeasonStory& s) {
  // The checks run from the group to the round: without a group place there is a dash, and a place
  // outside 1 to 10 is reported before any round is looked up.
  if (s.group == 0) return "-";
  if (s.group < 1 || s.group > 10) return app.tr("ranking.noPlace");
  const competition::Round* round = competition::roundOf(s.round);
  // A playoff place without a known round: the text names the week in which that place enters the
  // playoffs.
  if (round == nullptr)
    return app.tr("ranking.fromWeek", {{"week", std::to_string(firstPlayoffWeek(s.group))}});
  const std::string name = app.shown(round->name);
  // Only the value 1 counts as a win; anything else reads as going out in that round. In the
  // final's week the same two cases become champions and a lost final.
  if (s.roundWon == 1) {
    return s.round == competition::kFinalWeek ? app.tr("ranking.champions")
                                              : app.tr("ranking.wonRound", {{"round", name}});
  }
  return s.round == competition::kFinalWeek ? app.tr("ranking.lostFinal")
                                            : app.tr("ranking.outIn", {{"round", name}});
}

// Tells whether a running place means anything yet: before the first points all teams are level.
// `rows` must not exceed the number of counters in `zdjf`.
bool anyPoints(const Career& c, std::size_t rows) {
  return std::any_of(c.zdjf.begin(), c.zdjf.begin() + static_cast<std::ptrdiff_t>(rows),
                     [](double p) { return p > 0; });
}

}  // namespace

RankingList::RankingList(App& app) : Screen(app, kNode, false) {
  // A veil over the hub takes every tap that misses the panel.
  veil("veil").visible = true;

  // The panel: its heading and Close, the four page buttons, then the pages.
  auto& box = make<rt::Node>("box");
  box.panel = look::kPopupLook;
  box.setBounds(kBoxX, kBoxY, kBoxW, kBoxH);
  box.onTap([] {});
  rt::addText(box, "title", tr("ranking.title"), 24, 20, 400, 36, look::kTitle);
  clo = &box.make<Button>("clo", tr("ui.close"), 120, 48);
  clo->place(kBoxW - 24 - 120, 16);
  lsan = &box.make<Button>("lsan", tr("ranking.standings"), kTabW, 48);
  lsan->place(24, 76);
  scan = &box.make<Button>("scan", tr("ranking.final"), kTabW, 48);
  scan->place(24 + kTabStep, 76);
  fsan = &box.make<Button>("fsan", tr("ranking.records"), kTabW, 48);
  fsan->place(24 + 2 * kTabStep, 76);
  seasons = &box.make<Button>("seasons", tr("ranking.seasons"), kTabW, 48);
  seasons->place(24 + 3 * kTabStep, 76);
  leaders = &box.make<Button>("leadersTab", tr("leaders.tab"), kTabW, 48);
  leaders->place(24 + 4 * kTabStep, 76);
  // The pages lie on the same spot of the panel, so they rely on show() to leave just one of them
  // visible.
  standings_ = &makePage(box, "standings");
  ranking_ = &makePage(box, "ranking");
  records_ = &makePage(box, "records");
  history_ = &makePage(box, "history");
  leaders_ = &box.make<SeasonLeadersPage>(app, kBoxW, kPageH);
  leaders_->y = kPageY;

  // Standings: a heading and sixteen rows in two columns of eight, with the
  // names of the right column's counts on the heading's line.
  standingsHead_ = &rt::fitted(
      rt::addText(*standings_, "head", "", 24, 0, 372 + kPlayedX - 8 - 24, 22, look::kBody),
      look::kBody);
  standingsHead_->color = look::kSecondary;
  // The order matches the count columns 0 to 2 of the rows below. The first caption starts at 372
  // + 168 = 540, and the heading, 508 wide from 24, ends 8 before it.
  const std::pair<const char*, const char*> counts[] = {{"capPlayed", "standings.capPlayed"},
                                                        {"capWon", "standings.capWon"},
                                                        {"capLost", "standings.capLost"}};
  for (std::size_t k = 0; k < 3; ++k) {
    rt::addText(*standings_, counts[k].first, app.tr(counts[k].second),
                372 + kPlayedX + kCountStep * static_cast<float>(k), 0, kCountW, 22, look::kBody,
                rt::Align::Right)
        .color = look::kSecondary;
  }
  rt::addText(*standings_, "capPoints", app.tr("standings.capPoints"), 372 + 258, 0, 58, 22,
              look::kBody, rt::Align::Right)
      .color = look::kSecondary;
  // All sixteen rows are made up front, enough for the group. A shorter table hides the rest and
  // has the rows moved by placeRows(), so the positions given here hold only until then.
  for (int p = 1; p <= 16; ++p) {
    const float cx = p <= 8 ? 24.0f : 372.0f;
    // The eighth row ends at 32 + 7 * 32 + 30 = 286, and the line on ties starts at 290.
    const float cy = 32 + kRowStep * static_cast<float>((p - 1) % 8);
    // The row is only the background: its texts are its siblings, not its children. Whatever moves
    // or hides a row must do the same to each of its texts.
    auto& row = standings_->make<rt::Node>(cat("row", p));
    row.panel = rt::PanelLook{p % 2 == 1 ? look::kPanel : look::kStripe, look::kPanel,
                              look::kSmallRadius, 0};
    row.x = cx;
    row.y = cy;
    row.w = 324;
    row.h = 30;
    row.mouseEnabled = false;
    auto& pl = rt::addText(*standings_, cat("place", p), "", cx + 10, cy + 4, 30, 22, look::kBody);
    pl.color = p == 1 ? look::kWarning : look::kSecondary;
    rows_.push_back(&row);
    place_.push_back(&pl);
    team_.push_back(
        &rt::addText(*standings_, cat("team", p), "", cx + 44, cy + 4, 120, 22, look::kBody));
    // The lambda reads `p`, `cx` and `cy` by reference, so it is of use only inside this turn of
    // the loop.
    auto count = [&](const char* name, int k) {
      auto& t = rt::addText(*standings_, cat(name, p), "",
                            cx + kPlayedX + kCountStep * static_cast<float>(k), cy + 4, kCountW, 22,
                            look::kBody, rt::Align::Right);
      t.color = look::kSecondary;
      return &t;
    };
    played_.push_back(count("played", 0));
    won_.push_back(count("won", 1));
    lost_.push_back(count("lost", 2));
    points_.push_back(&rt::addText(*standings_, cat("points", p), "", cx + 258, cy + 4, 58, 22,
                                   look::kBody, rt::Align::Right));
  }

  // Final ranking: a heading and places 1 to 10 in two columns of five.
  rankingHead_ = &rt::addText(*ranking_, "head", "", 24, 0, kBoxW - 48, 44, look::kBody);
  rankingHead_->color = look::kSecondary;
  for (int p = 1; p <= 10; ++p) {
    const float cx = p <= 5 ? 24.0f : 372.0f;
    // Place 7 is the second of the right column: x is 372 and y is 52 + 40 * 1 = 92.
    const float cy = 52 + 40.0f * static_cast<float>((p - 1) % 5);
    rank_.push_back(
        &rt::addText(*ranking_, cat("pm", p), "", cx + 10, cy, 314, 26, look::kHeading));
  }

  // Under the rows: how a tie on points is broken.
  rt::addText(*standings_, "ties", tr("ranking.ties"), 24, kPageH - 22, kBoxW - 48, 22, look::kBody)
      .color = look::kSecondary;

  // Seasons: a heading, the column names and one row a season.
  historyHead_ = &rt::addText(*history_, "head", "", 24, 0, kBoxW - 48, 22, look::kBody);
  historyHead_->color = look::kSecondary;
  for (std::size_t k = 0; k < kColumns.size(); ++k) {
    rt::addText(*history_, cat("col", k + 1), tr(kColumns[k].name), kColumns[k].x, 28,
                kColumns[k].w, 20, look::kBody, kColumns[k].align)
        .color = look::kSecondary;
  }
  for (int r = 1; r <= kHistoryRows; ++r) {
    const float y = kHistoryTop + kHistoryStep * static_cast<float>(r - 1);
    auto& stripe = rt::addPanel(*history_, cat("row", r),
                                rt::PanelLook{r % 2 == 1 ? look::kPanel : look::kStripe,
                                              look::kPanel, look::kSmallRadius, 0},
                                16, y, kBoxW - 32, kHistoryStep - 2);
    // A tap on a season's row opens its review.
    stripe.mouseEnabled = true;
    // The handler keeps the row's index, not a season, because the season in a row changes as the
    // career goes on. It is looked up in `rowSeason_` at the moment of the tap.
    stripe.onTap([this, r] { openSeasonFun(static_cast<std::size_t>(r - 1)); });
    seasonStripes_.push_back(&stripe);
    std::array<rt::TextField*, 5> cells{};
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      cells[k] = &rt::addText(*history_, cat(kColumns[k].cell, r), "", kColumns[k].x,
                              y + (kHistoryStep - 2 - 22) / 2, kColumns[k].w, 22, look::kBody,
                              kColumns[k].align);
      // A row has room for one line, so a long text must not wrap into the next season.
      cells[k]->wrap = false;
    }
    seasonRows_.push_back(cells);
  }
  rt::addText(*history_, "hint", app.tr("seasons.hint"), 24, kPageH - 22, kBoxW - 48, 22,
              look::kBody)
      .color = look::kSecondary;

  // Records: one line each.
  const char* names[] = {"team", "fans", "win", "lost", "streak", "total"};
  // fillRecords() writes its lines by index, so these names and its texts must stay in the same
  // order and of the same number.
  for (int i = 0; i < 6; ++i) {
    record_.push_back(&rt::addText(*records_, names[i], "", 24, 8 + 42.0f * static_cast<float>(i),
                                   kBoxW - 48, 28, look::kHeading));
  }

  clo->bind([this] { closeScreen(); });
  lsan->bind([this] { show(Page::Standings); });
  scan->bind([this] { show(Page::Ranking); });
  fsan->bind([this] { show(Page::Records); });
  seasons->bind([this] { show(Page::History); });
  leaders->bind([this] { show(Page::Leaders); });
  // This fills the first page at once and hides the others, so it has to come after all the fields
  // are made.
  show(Page::Standings);
  watch([this] { frameFun(); });
}

void RankingList::show(Page p) {
  page_ = p;
  standings_->visible = p == Page::Standings;
  ranking_->visible = p == Page::Ranking;
  records_->visible = p == Page::Records;
  history_->visible = p == Page::History;
  leaders_->visible = p == Page::Leaders;
  // The chosen page's button is lit, the others dimmed.
  lsan->alpha = p == Page::Standings ? 1.0f : 0.55f;
  scan->alpha = p == Page::Ranking ? 1.0f : 0.55f;
  fsan->alpha = p == Page::Records ? 1.0f : 0.55f;
  seasons->alpha = p == Page::History ? 1.0f : 0.55f;
  leaders->alpha = p == Page::Leaders ? 1.0f : 0.55f;
  // A hidden page is not refilled and may be out of date, so the chosen one is filled right away
  // instead of waiting for the watcher.
  frameFun();
}

void RankingList::frameFun() {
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
    case Page::History:
      fillHistory();
      break;
    case Page::Leaders:
      leaders_->fill();
      break;
  }
}

void RankingList::fillStandings() {
  const Career& c = career_;
  // The counters hold the points of the competition being played: the
  // qualifier up to week 18, then the group, which every career plays. After
  // the group they are zero.
  const league::Competition playing = league::playing(c);
  const league::Standings table = league::standings(c, playing);
  const std::size_t rows = table.tags.size();
  if (playing == league::Competition::Qualifier) {
    setText(*standingsHead_, tr("ranking.headQualifier"));
  } else if (playing == league::Competition::Group) {
    setText(*standingsHead_, tr("ranking.headGroup"));
  } else {
    setText(*standingsHead_, c.dqz > kLastLeagueWeek || c.sj >= 2 ? tr("ranking.groupOver")
                                                                  : tr("ranking.noCompetition"));
  }
  // The rows move only when the number of teams changes, for instance from 10 to 16. With no table
  // the layout is left alone, since all the rows are hidden.
  if (rows > 0 && rows != laidOut_) placeRows(rows);
  // Room for sixteen teams, like the rows on the page; a longer table would not fit either array.
  std::array<int, 16> order{};
  std::array<league::TeamRecord, 16> record{};
  if (rows > 0) {
    // Gives for each place the index of its team in the table. The tags, points and records stay
    // in table order.
    placeOrder(table.points, std::span<int>(order.data(), rows));
    league::recordInto(c, playing, table.points, std::span(record.data(), rows));
  }
  // Runs over all sixteen rows, not just those in use, so that rows left from a longer table
  // disappear.
  for (std::size_t p = 0; p < 16; ++p) {
    const bool shown = p < rows;
    rows_[p]->visible = shown;
    place_[p]->visible = team_[p]->visible = points_[p]->visible = shown;
    played_[p]->visible = won_[p]->visible = lost_[p]->visible = shown;
    if (!shown) continue;
    // From here `p` is the place and picks the text fields, while `row` is the team and picks the
    // data. Mixing them up would show one team's points beside another's name.
    const auto row = static_cast<std::size_t>(order[p]);
    setText(*place_[p], std::to_string(p + 1));
    setText(*team_[p], app_.shown(table.tags[row]));
    // Only exactly 1 takes the singular; 0 and fractions take the plural text.
    setText(*points_[p], tr(table.points[row] == 1 ? "ranking.pt" : "ranking.pts",
                            {{"n", num(table.points[row])}}));
    setText(*played_[p], std::to_string(record[row].played));
    setText(*won_[p], std::to_string(record[row].won));
    setText(*lost_[p], std::to_string(record[row].lost));
    const rt::Color col = table.tags[row] == kMyTeam ? look::kAccent : look::kText;
    team_[p]->color = col;
    points_[p]->color = col;
  }
}

void RankingList::placeRows(std::size_t rows) {
  // Two balanced columns: five and five for the qualifier, eight and eight for the group.
  laidOut_ = rows;
  // Rounded up, so with an odd number the left column gets the extra row: 9 teams stand as 5 and
  // 4. With 10 teams, index 5 is the first to go right and starts again at the top.
  const std::size_t perColumn = (rows + 1) / 2;
  // The unused rows are moved too and may land on others, but fillStandings() hides them.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const float cx = i < perColumn ? 24.0f : 372.0f;
    const float cy = 32 + kRowStep * static_cast<float>(i % perColumn);
    rows_[i]->x = cx;
    rows_[i]->y = cy;
    place_[i]->x = cx + 10;
    team_[i]->x = cx + 44;
    // The offsets from the row's left edge repeat those of the constructor; a change to one needs
    // the same change in the other, or the columns drift from their captions.
    played_[i]->x = cx + kPlayedX;
    won_[i]->x = cx + kPlayedX + kCountStep;
    lost_[i]->x = cx + kPlayedX + 2 * kCountStep;
    points_[i]->x = cx + 258;
    place_[i]->y = team_[i]->y = points_[i]->y = cy + 4;
    played_[i]->y = won_[i]->y = lost_[i]->y = cy + 4;
  }
}

void RankingList::fillRanking() {
  const Career& c = career_;
  bool any = false;
  // One name is enough for the heading of a final ranking.
  for (const auto& name : c.pm) any = any || !name.empty();
  setText(*rankingHead_, tr(any ? "ranking.finalHead" : "ranking.noFinal"));
  for (std::size_t p = 0; p < 10; ++p) {
    const std::string& name = c.pm[p];
    // A place without a name stays blank on its own line, so the places below it do not move up.
    setText(*rank_[p], name.empty() ? ""
                                    : tr("ranking.place", {{"place", std::to_string(p + 1)},
                                                           {"team", shown(name)}}));
    rank_[p]->color = name == kMyTeam ? look::kAccent : look::kText;
  }
}

void RankingList::fillHistory() {
  const Career& c = career_;
  const int season = competition::seasonNumber(c);
  setText(*historyHead_, tr("ranking.historyHead",
                            {{"season", std::to_string(season)}, {"week", std::to_string(c.dqz)}}));
  // This season: its entry once a close has made one, with the places so far
  // of the competition being played.
  SeasonStory now;
  // The entry is copied, so the career is not changed here. Without one `now` keeps its defaults,
  // and the season number is set in either case.
  if (const SeasonStory* story = competition::currentStory(c)) now = *story;
  now.season = season;
  const league::Competition playing = league::playing(c);
  const auto seasonText = [this](int n) {
    return tr("ranking.season", {{"season", std::to_string(n)}});
  };
  const auto soFar = [this](int place) {
    return tr("ranking.soFar", {{"place", ordinal(app_, place)}});
  };
  std::array<std::string, 5> current{seasonText(season), "-", "-", playoffText(app_, now),
                                     prizeText(app_, now.prize)};
  // A final place goes before a running one. A running place appears only for the competition
  // being played and only once somebody has points; otherwise the dash stays. The group's place
  // below follows the same rule.
  if (now.qualifier > 0) {
    current[1] = ordinal(app_, now.qualifier);
  } else if (playing == league::Competition::Qualifier && anyPoints(c, 10)) {
    current[1] = soFar(competition::ourPlace(c, competition::League::Qualifier));
  }
  if (now.group > 0) {
    current[2] = ordinal(app_, now.group);
  } else if (playing == league::Competition::Group && anyPoints(c, 16)) {
    current[2] = soFar(competition::ourPlace(c, competition::League::Group));
  }

  // The earlier seasons, the newest first.
  std::vector<std::array<std::string, 5>> lines{current};
  // Filled in step with `lines`, so the same index gives a row's text and its season. Anything
  // added to one must be added to the other.
  rowSeason_.assign(1, season);
  const auto& history = c.seasonHistory;
  // When this season already has an entry it is the last of the history and stands in the first
  // row, so it is left out here. With 4 entries, one of them this season's, 3 remain.
  const std::size_t earlier = history.size() - (competition::currentStory(c) != nullptr ? 1 : 0);
  // Counting down with i - 1 as the index keeps the unsigned counter from passing zero. The loop
  // ends when the rows are full, so at most four earlier seasons are listed and older ones drop
  // off.
  for (std::size_t i = earlier; i > 0 && lines.size() < seasonRows_.size(); --i) {
    const SeasonStory& s = history[i - 1];
    lines.push_back({seasonText(s.season), s.qualifier > 0 ? ordinal(app_, s.qualifier) : "-",
                     s.group > 0 ? ordinal(app_, s.group) : "-", playoffText(app_, s),
                     prizeText(app_, s.prize)});
    rowSeason_.push_back(s.season);
  }
  for (std::size_t r = 0; r < seasonRows_.size(); ++r) {
    const bool shown = r < lines.size();
    seasonStripes_[r]->visible = shown;
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      rt::TextField& cell = *seasonRows_[r][k];
      cell.visible = shown;
      // Rows without a season are emptied as well as hidden.
      setText(cell, shown ? lines[r][k] : std::string());
      cell.color = r == 0 ? look::kAccent : look::kText;
    }
  }
}

void RankingList::openSeasonFun(std::size_t row) {
  // `rowSeason_` holds only the seasons listed, so it can be shorter than the five rows.
  if (row >= rowSeason_.size()) return;
  const Career& c = career_;
  const std::int32_t season = rowSeason_[row];
  // fillHistory() puts the current season first, so the index alone tells it apart.
  if (row == 0) {
    // This season: as it stands so far.
    make<SeasonReviewScreen>(app_, review::reviewSoFar(c), std::nullopt, true);
    return;
  }
  // A stored review is preferred. Either step can come back empty, the search by season or the
  // reading at the index found, and both cases go on to the history below.
  if (const auto index = review::reviewOfSeason(c, season)) {
    if (const auto kept = review::reviewAt(c, *index)) {
      make<SeasonReviewScreen>(app_, *kept, index);
      return;
    }
  }
  // A season from before reviews were kept: what its history tells.
  review::SeasonReview told;
  // Only what a history entry holds can be carried over; the review's other fields keep their
  // defaults.
  told.season = season;
  for (const SeasonStory& s : c.seasonHistory) {
    // The loop does not stop at a match: if two entries had the same season, the later one would
    // win. With no match the review holds just the season number.
    if (s.season != season) continue;
    told.qualifier = s.qualifier;
    told.group = s.group;
    told.round = s.round;
    told.roundWon = s.roundWon;
    told.prize = s.prize;
  }
  // No index is passed, since this review was put together here and has no place among the stored
  // ones.
  make<SeasonReviewScreen>(app_, told, std::nullopt);
}

void RankingList::fillRecords() {
  const Career& c = career_;
  std::string streak = tr("ranking.runNone");
  // Both streak counters are read in turn and the later check wins: a losing run above 0 replaces
  // the winning text, and with both at 0 the text for no run stays.
  if (c.lxcc > 0) streak = tr("ranking.runWon", {{"n", std::to_string(c.lxcc)}});
  if (c.lxbc > 0) streak = tr("ranking.runLost", {{"n", std::to_string(c.lxbc)}});
  const std::string lines[] = {
      tr("ranking.team", {{"team", c.ZDMC}}),
      tr("ranking.fans", {{"n", std::to_string(c.fssl)}}),
      tr("ranking.bestRun", {{"n", std::to_string(c.lxcczg)}}),
      tr("ranking.worstRun", {{"n", std::to_string(c.lxbczg)}}),
      streak,
      tr("ranking.totalWins", {{"n", std::to_string(c.scshu)}}),
  };
  // The loop is bounded by the fields, so `lines` must have at least as many texts as the
  // constructor made records, now six of each.
  for (std::size_t i = 0; i < record_.size(); ++i) setText(*record_[i], lines[i]);
}

}  // namespace fs
