/*
 * Lays out one season's summary as a panel over another screen, all of it in the constructor. The
 * helpers above the class turn stored numbers into words, and the constructor places those words
 * in two columns: season facts on the left, leading players on the right. The review passed in is
 * read while building and not kept. What stays is the optional index, which closeFun() uses to
 * note the review as seen and save the career before the screen goes.
 */
#include "screens/season/SeasonReviewScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Cat.h"
#include "rules/season/Competition.h"

namespace fs {

namespace {

constexpr float kBoxX = 120, kBoxY = 36, kBoxW = 720, kBoxH = 468;
constexpr float kLeftX = 24, kLeftW = 320;
constexpr float kRightX = 372, kRightW = 324;
constexpr float kTop = 84;
constexpr int kQualifierTeams = 10, kGroupTeams = 16, kLastPlayoffPlace = 10;

// Prize money as the notices count it: one unit is 10000.
std::string money(double units) {
  // Rounding a NaN or an infinity to an integer has no defined result, so those read as "0".
  if (!std::isfinite(units)) return "0";
  // The clamp keeps the product within 1e16, well inside 64 bits, so llround cannot overflow. For
  // example, 12.5 units print as 125000.
  const double m = std::clamp(units, -1e12, 1e12) * 10000;
  return cat(static_cast<std::int64_t>(std::llround(m)));
}

std::string placeText(const App& app, std::int32_t place, int teams, bool soFar) {
  // A place outside 1 to teams, such as 0, counts as no place: "not yet" while the season runs,
  // "no place" once it is over.
  if (place >= 1 && place <= teams) {
    return app.tr("review.place",
                  {{"place", std::to_string(place)}, {"teams", std::to_string(teams)}});
  }
  return app.tr(soFar ? "review.notYet" : "review.noPlace");
}

std::string playoffText(const App& app, const review::SeasonReview& r, bool soFar) {
  // Group places 1 to 10 go on to the playoffs. During a running season only group 0 reads as "not
  // yet"; a place of 11 already reads as no playoffs.
  if (r.group < 1 || r.group > kLastPlayoffPlace) {
    return app.tr(soFar && r.group == 0 ? "review.notYet" : "review.noPlayoffs");
  }
  // The team has a playoff place here, but its round is not one that the competition knows, so
  // there is no round to name yet.
  if (competition::roundOf(r.round) == nullptr) {
    return app.tr(soFar ? "review.notYet" : "review.seeded");
  }
  const bool final = r.round == competition::kFinalWeek;
  // A won round that is not the final falls through to the general text below. Any roundWon other
  // than 1 reads as a loss.
  if (r.roundWon == 1) {
    if (final) return app.tr("review.champions");
  } else if (final) {
    return app.tr("review.lostFinal");
  }
  // The round number becomes part of the text key, so each round that can get here needs its own
  // "review.round" text with that number.
  const std::string round = app.tr(cat("review.round", r.round));
  return app.tr(r.roundWon == 1 ? "review.wonRound" : "review.outIn", {{"round", round}});
}

}  // namespace

SeasonReviewScreen::SeasonReviewScreen(App& app, const review::SeasonReview& r,
                                       std::optional<std::size_t> index, bool soFar)
    : Screen(app, kNode, false), index_(index) {
  // A veil keeps every tap that misses the panel from the screen underneath.
  veil("veil").visible = true;
  auto& box = make<rt::Node>("box");
  box.panel = look::kPopupLook;
  box.setBounds(kBoxX, kBoxY, kBoxW, kBoxH);
  box.onTap([] {});
  const std::string season = std::to_string(r.season);
  // The title is 536 wide and ends at x 560, which leaves 16 before the close button at 576.
  rt::fitted(rt::addText(box, "title",
                         app.tr(soFar ? "review.titleSoFar" : "review.title", {{"season", season}}),
                         24, 20, kBoxW - 24 - 160, 36, look::kTitle),
             look::kHeading)
      .color = look::kText;
  clo = &box.make<Button>("clo", app.tr("review.close"), 120, 48);
  clo->place(kBoxW - 24 - 120, 16);
  clo->bind([this] { closeFun(); });

  // The season on the left: a caption over each value.
  std::string record = app.tr("review.notCounted"), recordNote;
  // A countedFrom of 0 or less keeps the "not counted" text and an empty note, so zero wins and
  // losses are not shown as a real record.
  if (r.countedFrom > 0) {
    record = app.tr("review.wonLost",
                    {{"won", std::to_string(r.won)}, {"lost", std::to_string(r.lost)}});
    recordNote = app.tr("review.bestRun", {{"run", std::to_string(r.bestRun)}});
    if (!review::wholeSeason(r.countedFrom)) {
      recordNote +=
          cat(" · ", app.tr("review.countedFrom", {{"week", std::to_string(r.countedFrom)}}));
    }
  }
  // Each name serves three times: as the value's node name, after "cap" as the caption's node
  // name, and after "review." as the caption's text key. Renaming one means changing its text key
  // too.
  const std::pair<const char*, std::string> items[] = {
      {"cup", placeText(app, r.qualifier, kQualifierTeams, soFar)},
      {"group", placeText(app, r.group, kGroupTeams, soFar)},
      {"playoffs", playoffText(app, r, soFar)},
      {"prizes", money(r.prize)},
      {"record", record},
  };
  float y = kTop;
  for (const auto& [name, value] : items) {
    rt::addText(box, cat("cap", name), app.tr(cat("review.", name)), kLeftX, y, kLeftW, 20,
                look::kCaption)
        .color = look::kSecondary;
    rt::fitted(rt::addText(box, name, value, kLeftX, y + 20, kLeftW, 26, look::kHeading),
               look::kBody)
        .wrap = false;
    y += 56;
  }
  // Five rows of 56 bring y from 84 to 364, so the note starts at 358, close under the record it
  // belongs to.
  rt::addText(box, "recordNote", recordNote, kLeftX, y - 6, kLeftW, 44, look::kBody).color =
      look::kSecondary;

  // The best players on the right.
  rt::addText(box, "bestPlayers", app.tr("review.bestPlayers"), kRightX, kTop, kRightW, 26,
              look::kHeading)
      .color = look::kWarning;
  // The entries of leads hold references into this object, so it has to stay a named local that
  // lives until the loop below is done.
  const review::Leaders leaders = review::leadersOf(r.players);
  struct Lead {
    const char* name;
    const std::optional<match::PlayerNumbers>& who;
  };
  const Lead leads[] = {
      {"kills", leaders.kills}, {"assists", leaders.assists}, {"best", leaders.best}};
  y = kTop + 36;
  for (const Lead& lead : leads) {
    rt::addText(box, cat("cap", lead.name), app.tr(cat("leaders.", lead.name)), kRightX, y, kRightW,
                20, look::kCaption)
        .color = look::kSecondary;
    std::string name = app.tr("leaders.nobody"), line;
    if (lead.who) {
      const match::PlayerNumbers& n = *lead.who;
      name = n.name;
      // All three lines get the same four numbers, so the text under a key such as
      // "leaders.killsLine" decides which of them to show.
      line = app.tr(cat("leaders.", lead.name, "Line"), {{"kills", std::to_string(n.kills)},
                                                         {"assists", std::to_string(n.assists)},
                                                         {"best", std::to_string(n.best)},
                                                         {"played", std::to_string(n.played)}});
    }
    rt::fitted(rt::addText(box, cat(lead.name, "Name"), name, kRightX, y + 20, kRightW, 26,
                           look::kHeading),
               look::kBody)
        .wrap = false;
    rt::addText(box, cat(lead.name, "Line"), line, kRightX, y + 46, kRightW, 22, look::kBody).wrap =
        false;
    y += 80;
  }
  // Three leaders at 80 apart leave y at 360, so this note falls below them instead of over them.
  if (r.players.empty()) {
    rt::addText(box, "noNumbers", app.tr("review.noNumbers"), kRightX, y, kRightW, 44, look::kBody)
        .color = look::kSecondary;
  }
}

void SeasonReviewScreen::closeFun() {
  // The flag is set before anything else happens, so a second call neither marks, saves nor closes
  // again.
  if (closed_) return;
  closed_ = true;
  // Without an index there is no stored review to mark, and the career is left unwritten.
  if (index_) {
    Changes changed;
    review::markSeen(career_, *index_, changed);
    save(career_, changed);
  }
  closeScreen();
}

}  // namespace fs
