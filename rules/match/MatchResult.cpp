#include "rules/match/MatchResult.h"

#include <cmath>
#include <utility>

#include "rules/career/StoredFields.h"
#include "rules/match/MatchOutcome.h"
#include "rules/match/MatchReport.h"
#include "rules/season/Calendar.h"
#include "rules/season/Competition.h"
#include "rules/season/LeagueRecord.h"
#include "rules/season/SeasonReview.h"

namespace fs::match {

namespace {

using nlohmann::json;

// Readers of a stored record's fields: a field missing or of another type
// makes the whole record unreadable.
template <std::size_t N>
bool readInts(const json& j, const char* key, std::array<std::int32_t, N>& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    const auto v = valueFromJson((*it)[i], ValueType::Integer);
    if (!v) return false;
    out[i] = std::get<std::int32_t>(*v);
  }
  return true;
}
template <std::size_t N>
bool readTexts(const json& j, const char* key, std::array<std::string, N>& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (!(*it)[i].is_string()) return false;
    out[i] = (*it)[i].get<std::string>();
  }
  return true;
}

json cardsJson(const Cards& cards) {
  json out = json::array();
  for (const Card& card : cards) {
    out.push_back({{"rec", toJson(card.rec)}, {"grzs", card.grzs}, {"hasPlayer", card.hasPlayer}});
  }
  return out;
}

bool readCards(const json& j, const char* key, Cards& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != out.size()) return false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const json& card = (*it)[i];
    if (!card.is_object()) return false;
    const auto rec = card.find("rec");
    if (rec == card.end()) return false;
    auto player = playerFromJson(*rec);
    if (!player || !readText(card, "grzs", out[i].grzs) ||
        !readBool(card, "hasPlayer", out[i].hasPlayer)) {
      return false;
    }
    out[i].rec = std::move(*player);
  }
  return true;
}

// The aftermath goes into the career's record for the hub.
void keep(Career& c, const Aftermath& a, Changes& changed) {
  c.afterMatch = {toJson(a)};
  changed.write(Field::afterMatch);
}

// The streaks, the seven coins and the week's consequences of a match whose
// end has been applied; the aftermath is kept for the hub.
Aftermath afterTheEnd(Career& c, Random& rng, bool won, std::int32_t week, Changes& changed) {
  Aftermath a;
  a.week = week;
  a.won = won;
  const MatchClose closing = applyMatchClose(c, won, rng, changed);
  a.signal = closing.signal;
  a.results = closing.results;
  settleWeek(c, rng, a, changed);
  keep(c, a, changed);
  return a;
}

}  // namespace

json toJson(const Aftermath& a) {
  return {{"week", a.week},
          {"won", a.won},
          {"signal", a.signal},
          {"results", a.results},
          {"resultText", a.resultText},
          {"row", a.row},
          {"boxClosed", a.boxClosed},
          {"league", a.league},
          {"fansText", a.fansText},
          {"points", a.points},
          {"close", a.close},
          {"closeText", a.closeText},
          {"closeOk", a.closeOk},
          {"playoffText", a.playoffText},
          {"told",
           {{"fansStreak", a.fansStreak},
            {"fansChange", a.fansChange},
            {"closeWon", a.closeWon},
            {"closePlace", a.closePlace},
            {"playoffKind", a.playoffKind},
            {"playoffNext", a.playoffNext}}}};
}

std::optional<Aftermath> aftermathFromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  Aftermath a;
  bool ok = readInt(j, "week", a.week) && readBool(j, "won", a.won) &&
            readInt(j, "signal", a.signal) && readInts(j, "results", a.results) &&
            readText(j, "resultText", a.resultText) && readBool(j, "boxClosed", a.boxClosed) &&
            readBool(j, "league", a.league) && readText(j, "fansText", a.fansText) &&
            readInt(j, "close", a.close) && readText(j, "closeText", a.closeText) &&
            readText(j, "closeOk", a.closeOk) && readText(j, "playoffText", a.playoffText);
  const auto points = j.find("points");
  ok = ok && points != j.end() && points->is_array() && points->size() == a.points.size();
  if (!ok) return std::nullopt;
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    const json& p = (*points)[i];
    if (!p.is_number() || !std::isfinite(p.get<double>())) return std::nullopt;
    a.points[i] = p.get<double>();
  }
  if (a.close < 0 || a.close > 2) return std::nullopt;
  // The result row and what the texts say came later: a record without them,
  // or with values of another shape, shows its stored texts.
  if (!readInt(j, "row", a.row) || a.row < 1 || a.row > 8) a.row = 0;
  const auto told = j.find("told");
  if (told != j.end() && told->is_object()) {
    Aftermath t = a;
    if (readInt(*told, "fansStreak", t.fansStreak) && readInt(*told, "fansChange", t.fansChange) &&
        readBool(*told, "closeWon", t.closeWon) && readInt(*told, "closePlace", t.closePlace) &&
        readInt(*told, "playoffKind", t.playoffKind) && t.playoffKind >= 0 &&
        t.playoffKind <= static_cast<int>(competition::PlayoffNotice::Next) &&
        readText(*told, "playoffNext", t.playoffNext)) {
      t.told = true;
      a = std::move(t);
    }
  }
  return a;
}

std::string resultText(const Aftermath& a, text::Edition e) {
  if (a.row == 0) return a.resultText;
  return std::string(MatchOutcome{a.row, a.won}.text(e));
}

Aftermath inEdition(Aftermath a, text::Edition e) {
  a.resultText = resultText(a, e);
  if (!a.told) return a;
  if (a.league) a.fansText = competition::fansLine(e, a.won, a.fansStreak, a.fansChange);
  if (a.close != 0) {
    const competition::Notice n = a.close == 1 ? competition::qualifierCloseNotice(e, a.closeWon)
                                               : competition::groupCloseNotice(e, a.closePlace);
    a.closeText = n.text;
    a.closeOk = n.ok;
  }
  if (!a.playoffText.empty()) {
    a.playoffText = competition::playoffNotice(
        e, a.week, static_cast<competition::PlayoffNotice>(a.playoffKind), a.playoffNext);
  }
  return a;
}

std::optional<Aftermath> pendingAftermath(const Career& c) {
  if (c.afterMatch.size() != 1) return std::nullopt;
  return aftermathFromJson(c.afterMatch.front());
}

void settleWeek(Career& c, Random& rng, Aftermath& a, Changes& changed) {
  review::noteMatch(c, a.week, a.won, changed);
  a.told = true;
  if (a.signal == 1 && c.dqz <= kLastLeagueWeek &&
      competition::award(c, a.week, a.results, changed)) {
    a.league = true;
    league::countWeek(c, a.week, a.results, changed);
    const competition::Fans fans = competition::fansAfter(c, rng, a.won, changed);
    a.fansText = fans.text;
    a.fansStreak = a.won ? c.lxcc : c.lxbc;
    a.fansChange = fans.change;
    std::copy(c.zdjf.begin(), c.zdjf.end(), a.points.begin());
    if (a.week == competition::kQualifierCloseWeek) {
      const competition::QualifierClose close = competition::scjs(c, changed);
      a.close = 1;
      a.closeWon = close.won;
      a.closeText = close.notice.text;
      a.closeOk = close.notice.ok;
      // The group's won and lost count from zero, like its points.
      league::restartRecord(c, league::Competition::Group, changed);
    } else if (a.week == competition::kGroupCloseWeek) {
      const competition::GroupClose close = competition::scjs2(c, changed);
      a.close = 2;
      a.closePlace = close.place;
      a.closeText = close.notice.text;
      a.closeOk = close.notice.ok;
    }
  } else if (a.signal == 2) {
    const competition::PlayoffResult round = competition::playoffResult(c, a.week, a.won, changed);
    if (round.shown) {
      a.playoffText = round.text;
      a.playoffKind = static_cast<std::int32_t>(round.kind);
      a.playoffNext = round.next;
    }
    // The end of the run lands with the result, not at the notice's OK.
    competition::tijsFun(c, changed);
  }
}

Aftermath settleAndKeep(Career& c, Random& rng, std::int32_t week, std::int32_t signal,
                        const std::array<std::int32_t, 8>& results) {
  Changes changed;
  Aftermath a;
  a.week = week;
  a.won = results[0] == 1;
  a.signal = signal;
  a.results = results;
  a.boxClosed = true;
  settleWeek(c, rng, a, changed);
  keep(c, a, changed);
  save(c, changed);
  return a;
}

Aftermath finishMatch(Career& c, Random& rng, const MatchEngine& engine) {
  Changes changed;
  const MatchOutcome& outcome = engine.outcome();
  const std::int32_t week = c.dqz;
  // The report names this week and its opponent: it is made before the end moves on.
  // A career that keeps no memory makes none.
  std::optional<MatchReport> report;
  if (c.keepsMemory) report = makeReport(c, engine);
  applyMatchEnd(c, outcome.won, changed);
  Aftermath a = afterTheEnd(c, rng, outcome.won, week, changed);
  a.resultText = std::string(outcome.text());
  a.row = outcome.row;
  keep(c, a, changed);
  if (report) keepMatch(c, *report, changed);
  c.runningMatch.clear();
  changed.remove(Field::runningMatch);
  save(c, changed);
  return a;
}

json runningJson(std::int32_t week, const Random& rng, const MatchSetup& setup) {
  return {{"week", week},
          {"random", rng.state()},
          {"A", cardsJson(setup.A)},
          {"B", cardsJson(setup.B)},
          {"dswan", setup.dswan},
          {"Ahe1", setup.Ahe1},
          {"Bhe1", setup.Bhe1},
          {"dyzt", setup.dyzt},
          {"edition", static_cast<int>(setup.edition)}};
}

std::optional<RunningMatch> runningFromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  RunningMatch m;
  MatchSetup& s = m.setup;
  const bool ok = readInt(j, "week", m.week) && readText(j, "random", m.randomState) &&
                  readCards(j, "A", s.A) && readCards(j, "B", s.B) &&
                  readInts(j, "dswan", s.dswan) && readTexts(j, "Ahe1", s.Ahe1) &&
                  readTexts(j, "Bhe1", s.Bhe1) && readTexts(j, "dyzt", s.dyzt);
  if (!ok) return std::nullopt;
  // A record of an older version holds no edition: its match is told in the original one.
  std::int32_t edition = 0;
  if (readInt(j, "edition", edition)) {
    s.edition = text::editionOf(edition).value_or(text::Edition::Original);
  }
  return m;
}

void startMatch(Career& c, const Random& rng, const MatchSetup& setup) {
  c.runningMatch = {runningJson(c.dqz, rng, setup)};
  // The opponent pointer the match was drawn with, which the hub reloaded
  // (an absent key reads as 0), goes with it: the end moves it on from there.
  save(c, {Field::runningMatch, Field::dsint});
}

std::optional<Aftermath> resumeAfterStop(Career& c, Random& rng) {
  if (!c.runningMatch.empty()) {
    std::optional<RunningMatch> running;
    if (c.runningMatch.size() == 1) running = runningFromJson(c.runningMatch.front());
    Random replay;
    if (running && running->week == c.dqz && replay.restore(running->randomState)) {
      // The match as it would have gone on: the same setup, the same draws
      // from the moment the clock started. The game's source goes on from
      // there, as it would have after the match.
      MatchEngine engine(std::move(running->setup));
      engine.finish(replay);
      rng = replay;
      return finishMatch(c, rng, engine);
    }
    c.runningMatch.clear();
    save(c, {}, {Field::runningMatch});
  }
  if (!c.matchClose.empty()) {
    // A closing left pending by an older version: {the week played, 1 won or 0 lost}.
    const bool whole = c.matchClose.size() == 2 && (c.matchClose[1] == 0 || c.matchClose[1] == 1);
    const bool won = whole && c.matchClose[1] == 1;
    const std::int32_t week = whole ? c.matchClose[0] : 0;
    c.matchClose.clear();
    Changes changed;
    changed.remove(Field::matchClose);
    if (!whole) {
      save(c, changed);
      return std::nullopt;
    }
    Aftermath a = afterTheEnd(c, rng, won, week, changed);
    a.boxClosed = true;  // its text is not known any more
    keep(c, a, changed);
    save(c, changed);
    return a;
  }
  return pendingAftermath(c);
}

void boxClosed(Career& c) {
  std::optional<Aftermath> a = pendingAftermath(c);
  if (!a || a->boxClosed) return;
  a->boxClosed = true;
  c.afterMatch = {toJson(*a)};
  save(c, {Field::afterMatch});
}

void aftermathShown(Career& c) {
  if (c.afterMatch.empty()) return;
  c.afterMatch.clear();
  save(c, {}, {Field::afterMatch});
}

}  // namespace fs::match
