/*
 * Builds both pages of a match report once, in the constructor, from the screen's own copy of the
 * report, and afterwards only switches or refills them. The tabs change which page is visible and
 * leave the scroll position alone. On the commentary page a tap moves scroll_, which knows only
 * line numbers, and showLines() then turns its end into the text, the position note and the
 * visibility of the two buttons. Closing calls closeScreen() first and the caller's callback after
 * it.
 */
#include "screens/match/MatchReportScreen.h"

#include <algorithm>
#include <utility>

#include "content/MatchLines.h"
#include "platform/Cat.h"

namespace fs {

namespace {
constexpr float kLeft = 24;
constexpr float kPageY = 214;  // the pages under the heading and the tabs
constexpr float kColumnW = 444, kColumnGap = 24;
constexpr float kRowH = 46, kRowGap = 2;
constexpr float kKdaW = 110;               // the numbers at a row's right end
constexpr float kBoxW = 752, kBoxH = 284;  // the commentary's panel
constexpr float kSideX = kLeft + kBoxW + 16, kSideW = rt::kStageWidth - kSideX - kLeft;
constexpr int kFirstPage = 5;  // the lines the commentary opens with
}  // namespace

// The stage picks the competition's text, which is then set into the heading; only a playoff also
// names its round. The clamp keeps the round's text key between 1 and 7, so round 0 reads as 1 and
// round 9 as 7.
std::string reportHeading(const App& app, const match::MatchReport& r) {
  std::string competition;
  switch (r.stage) {
    case match::Stage::Qualifier:
      competition = app.tr("report.qualifier");
      break;
    case match::Stage::Group:
      competition = app.tr("report.group");
      break;
    case match::Stage::Playoff:
      competition = app.tr("report.playoff",
                           {{"round", app.tr(cat("report.round", std::clamp(r.round, 1, 7)))}});
      break;
    case match::Stage::Other:
      competition = app.tr("report.other");
      break;
  }
  return app.tr("report.heading", {{"season", std::to_string(r.season)},
                                   {"week", std::to_string(r.week)},
                                   {"competition", competition}});
}

MatchReportScreen::MatchReportScreen(App& app, match::MatchReport report,
                                     std::function<void()> closed)
    : Screen(app, kNode),
      report_(std::move(report)),
      closed_(std::move(closed)),
      scroll_(kFirstPage) {
  // Bound to the member, because the parameter of the same content has already been moved from.
  const match::MatchReport& r = report_;
  text("title", app_.tr("report.title"), kLeft, 14, 400, 36, look::kTitle);
  gb = &button("gb", app_.tr("report.close"), rt::kStageWidth - kLeft - look::kButtonW, 12);
  gb->bind([this] { guanbiFun(); });

  // The heading: when, where, how it ended, and the gaps and morale at the end.
  rt::fitted(text("head", reportHeading(app_, r), kLeft, 58, 912, 26, look::kHeading), look::kBody);
  auto& result = rt::fitted(
      text("result", app_.tr(r.won ? "report.won" : "report.lost", {{"opponent", r.opponent}}),
           kLeft, 88, 912, 26, look::kHeading),
      look::kBody);
  result.color = r.won ? look::kSuccess : look::kFailure;
  rt::fitted(text("gaps",
                  app_.tr("report.gaps", {{"experience", std::to_string(r.Zjyc)},
                                          {"economy", std::to_string(r.Zjjc)},
                                          {"ours", std::to_string(r.sqwf)},
                                          {"theirs", std::to_string(r.sqdf)}}),
                  kLeft, 118, 912, 22, look::kBody),
             look::kBody)
      .color = look::kSecondary;

  tabLineups = &button("tabLineups", app_.tr("report.lineups"), kLeft, 150);
  tabLineups->bind([this] { showPage(true); });
  tabCommentary =
      &button("tabCommentary", app_.tr("report.commentary"), kLeft + look::kButtonW + 12, 150);
  tabCommentary->bind([this] { showPage(false); });
  // The player of the match beside the tabs.
  const int side = r.bestSide(), card = r.bestCard();
  // Stays when either index is negative. Otherwise side 0 looks the card up in our lineup and
  // another side in theirs.
  std::string best = app_.tr("report.noBest");
  if (side >= 0 && card >= 0) {
    const auto& five = side == 0 ? r.ours : r.theirs;
    best = app_.tr("report.best", {{"name", five[static_cast<std::size_t>(card)].numbers.name}});
  }
  rt::fitted(text("best", best, kLeft + 2 * (look::kButtonW + 12) + 12, 163, 912 - 2 * 172 - 12, 22,
                  look::kBody),
             look::kBody)
      .color = look::kWarning;

  // The lineups page: ours on the left, theirs on the right.
  lineups = &make<rt::Node>("lineups");
  lineups->mouseEnabled = false;
  // Our team's name comes from the career as it stands now, the opponent's from the report itself.
  buildLineup(*lineups, "ours", kLeft, career_.ZDMC, r.ours, true);
  buildLineup(*lineups, "theirs", kLeft + kColumnW + kColumnGap, r.opponent, r.theirs, false);

  // The commentary page: the lines in a panel, moved by Earlier and Later.
  commentary = &make<rt::Node>("commentary");
  commentary->mouseEnabled = false;
  rt::addPanel(*commentary, "box", look::kPanelLook, kLeft, kPageY, kBoxW, kBoxH);
  lines = &rt::addText(*commentary, "lines", "", kLeft + 14, kPageY + 10, kBoxW - 28, kBoxH - 20,
                       look::kBody);
  lines->fit = rt::Fit::Latest;  // the view ends on its last line; the earlier give way
  earlier = &commentary->make<Button>("earlier", app_.tr("report.earlier"), kSideW, 52);
  earlier->place(kSideX, kPageY);
  // scroll_ draws nothing itself, so each move has to be followed by showLines().
  earlier->bind([this] {
    scroll_.earlier();
    showLines();
  });
  later = &commentary->make<Button>("later", app_.tr("report.later"), kSideW, 52);
  later->place(kSideX, kPageY + 64);
  later->bind([this] {
    scroll_.later();
    showLines();
  });
  where = &rt::addText(*commentary, "where", "", kSideX, kPageY + 132, kSideW, 70, look::kBody,
                       rt::Align::Center);
  where->color = look::kSecondary;
  scroll_.setCount(static_cast<int>(r.lines.size()));
  scroll_.toStart();
  showLines();
  showPage(true);
}

// Fills one team's column: a heading line, then a row for each player. Rows are children of the
// column but placed in page coordinates, while the texts in a row are placed from the row's own
// corner. The rows start at 214 + 34 = 248 and follow every 48, so the second is at 296.
void MatchReportScreen::buildLineup(rt::Node& page, const std::string& name, float x,
                                    const std::string& team,
                                    const std::array<match::ReportPlayer, match::kLineup>& five,
                                    bool ours) {
  auto& column = page.make<rt::Node>(name);
  column.mouseEnabled = false;
  auto& head = rt::fitted(
      rt::addText(column, "team", team, x, kPageY, kColumnW - kKdaW - 8, 26, look::kHeading),
      look::kBody);
  head.color = ours ? look::kAccent : look::kOpponent;
  // Starts 326 right of the column's edge, the same offset the numbers have inside each row, so
  // the caption stands over them.
  auto& kda = rt::addText(column, "kda", app_.tr("report.kda"), x + kColumnW - kKdaW - 8,
                          kPageY + 2, kKdaW, 22, look::kCaption, rt::Align::Right);
  kda.color = look::kSecondary;
  for (std::size_t k = 0; k < five.size(); ++k) {
    const match::ReportPlayer& p = five[k];
    const float y = kPageY + 34 + static_cast<float>(k) * (kRowH + kRowGap);
    auto& row = rt::addPanel(column, cat("row", k + 1),
                             rt::PanelLook{k % 2 == 0 ? look::kRaised : look::kStripe, look::kClear,
                                           look::kSmallRadius, 0},
                             x, y, kColumnW, kRowH);
    const bool best = p.numbers.best > 0;
    // The tag's width is taken from the name. With a tag the name is 444 - 110 - 28 - 60 = 246
    // wide and ends at 256, just where the tag begins; without one it runs on to 316, short of the
    // numbers at 326.
    const float tagW = best ? 60 : 0;
    const std::string shownName =
        p.numbers.name.empty() ? app_.tr("report.emptyCard") : p.numbers.name;
    rt::fitted(
        rt::addText(row, "name", shownName, 10, 2, kColumnW - kKdaW - 28 - tagW, 22, look::kBody),
        look::kBody);
    // The report keeps the tactic in a form that tacticName() turns into the current edition's
    // wording, so an old report follows a change of language here.
    const std::string tactic =
        p.tactic.empty() ? app_.tr("report.noTactic") : content::tacticName(p.tactic, app_.edition);
    auto& play =
        rt::fitted(rt::addText(row, "play",
                               app_.tr("report.heroTactic", {{"hero", p.hero}, {"tactic", tactic}}),
                               10, 23, kColumnW - kKdaW - 28, 22, look::kBody),
                   look::kBody);
    play.color = look::kSecondary;
    if (best) {
      auto& tag = rt::addPanel(row, "best",
                               rt::PanelLook{look::kWarning, look::kWarning, look::kSmallRadius, 0},
                               kColumnW - kKdaW - 18 - tagW, 3, tagW, 20);
      rt::addText(tag, "wz", app_.tr("report.bestTag"), 0, 0, tagW, 20, look::kBody,
                  rt::Align::Center)
          .color = look::kBackground;
    }
    rt::addText(row, "numbers",
                app_.tr("report.kdaOf", {{"kills", std::to_string(p.numbers.kills)},
                                         {"deaths", std::to_string(p.numbers.deaths)},
                                         {"assists", std::to_string(p.numbers.assists)}}),
                kColumnW - kKdaW - 8, 12, kKdaW, 22, look::kBody, rt::Align::Right);
  }
}

// Exactly one page is visible after this, which matters because both occupy the same area of the
// screen.
void MatchReportScreen::showPage(bool showLineups) {
  lineups->visible = showLineups;
  commentary->visible = !showLineups;
}

void MatchReportScreen::showLines() {
  const auto& all = report_.lines;
  // Clamped while still signed, since a negative end would become a huge index in the conversion.
  const auto end = static_cast<std::size_t>(std::clamp(scroll_.end(), 0, scroll_.count()));
  std::string shown;
  for (std::size_t i = 0; i < end && i < all.size(); ++i) {
    // The break goes between lines, so no blank line follows the last one at the bottom of the
    // view.
    if (i > 0) shown += '\n';
    shown += all[i];
  }
  lines->text = std::move(shown);
  // Each button disappears where it could move nothing. With 40 lines, Later from 37 gives 41,
  // which counts as following and shows all 40; Earlier then leads to 36, not back to 37.
  earlier->visible = scroll_.canGoEarlier();
  later->visible = scroll_.canGoLater();
  where->text = scroll_.following()
                    ? app_.tr("report.latest")
                    : app_.tr("report.upTo", {{"line", std::to_string(scroll_.end())},
                                              {"count", std::to_string(scroll_.count())}});
}

// The callback may open something on the screen below, as the result box does, so this one is
// closed first. closed_ is still read afterwards, so the object has to outlive the closeScreen()
// call. Exchanging it with null lets the callback run at most once, even if Close is handled
// twice, and an empty callback is skipped.
void MatchReportScreen::guanbiFun() {
  closeScreen();
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace fs
