/*
 * Plays one match as a run of random events. The constructor gathers what the rules need from both
 * sides; then each step moves the clock and either has t5Fun play an event or closes the match
 * through gameover. The rules move the gaps and morale in the shared state st_ and note the same
 * changes in the event's log entry, while the finished line travels through zkuangStr to the
 * panel. All chance comes from the Random passed in, so the order of the draws is part of the
 * result and must stay fixed for repeatable matches.
 */
#include "rules/match/MatchEngine.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace fs::match {

namespace {

// Places of the tactics in `kIndividualTactics`, for the holder table.
constexpr std::size_t kFirstActorSlot = 1;
constexpr std::size_t kTeamBattlesSlot = 3;
constexpr std::size_t kPushSlot = 4;
constexpr std::size_t kProtectSlot = 5;

// Both values index sides_, and t5Fun finds the other side as 1 - x, so they must stay 0 and 1.
constexpr int kOurs = 0;
constexpr int kTheirs = 1;

// One of these is drawn anew at every step, so the match has no length fixed at its start.
constexpr std::array<std::int32_t, 5> kLengths{45, 50, 55, 65, 75};
constexpr int kDriftRange = 99;

// Kinds drawn at a minute: 1 to 3 up to minute 10, 1 to 7 up to 20, all nine after.
int kindRange(std::int32_t minute) {
  if (minute > 20) return 9;
  if (minute > 10) return 7;
  return 3;
}

// clang-format off
// The contests, each by its margins, tails and the gaps and morale it moves.
constexpr ContestRow kKillContest{.win = 15, .hasMiss = true, .miss = 30,
                                  .wonTail = content::tail::kKill,
                                  .missTail = content::tail::kKillFailed,
                                  .lostTail = content::tail::kKillerKilled,
                                  .wonE = 1000, .wonC = 800, .wonMorale = 20,
                                  .lostE = 1000, .lostC = 800,
                                  .lostMoraleWhenWeAct = 20, .lostMoraleWhenTheyAct = 20};
// Against a guard of 200 a power of 181 or more wins, 151 to 180 misses, and 150 or less loses.
constexpr ContestRow kInitiationContest{.win = 20, .hasMiss = true, .miss = 50,
                                        .wonTail = content::tail::kInitiationKill,
                                        .missTail = content::tail::kInitiationMiss,
                                        .lostTail = content::tail::kInitiatorKilled,
                                        .wonE = 1000, .wonC = 800, .wonMorale = 20,
                                        .lostE = 1000, .lostC = 800,
                                        .lostMoraleWhenWeAct = 30, .lostMoraleWhenTheyAct = 30};
// Team fights compare five times P with the whole guard: P above D / 5 - 5,
// the fifth with its fraction.
constexpr ContestRow kTeamFightContest{.win = 25, .hasMiss = false, .miss = 0,
                                       .wonTail = content::tail::kFightWon, .missTail = {},
                                       .lostTail = content::tail::kFightLost,
                                       .wonE = 3000, .wonC = 1500, .wonMorale = 40,
                                       .lostE = 3000, .lostC = 1500,
                                       .lostMoraleWhenWeAct = 20, .lostMoraleWhenTheyAct = 40};
// With a win margin of 0 and no miss, the attack must be strictly above the defense; equal sums
// count as repelled.
constexpr ContestRow kTowerPushContest{.win = 0, .hasMiss = false, .miss = 0,
                                       .wonTail = content::tail::kTowerFalls, .missTail = {},
                                       .lostTail = content::tail::kPushRepelled,
                                       .wonE = 200, .wonC = 1200, .wonMorale = 20,
                                       .lostE = 200, .lostC = 200,
                                       .lostMoraleWhenWeAct = 20, .lostMoraleWhenTheyAct = 20};

// clang-format on

std::string valueText(text::Edition e, std::string_view id, std::int32_t v) {
  return text::get(e, id, {{"value", std::to_string(v)}});
}

}  // namespace

// The context of one event: who acts on whom, where, and the pieces of its line.
struct MatchEngine::Event {
  // A reference to the entry in log_, so what a rule notes here is already in the log when it
  // returns.
  MatchEvent& log;
  int x = kOurs;      // acting side
  int y = kTheirs;    // the other side
  std::size_t a = 0;  // actor card, 0 to 4
  std::size_t t = 0;  // target card, 0 to 4
  // Views, not copies: the texts they point to must outlive the event.
  std::string_view S, O, A, T, L, C, B;
  std::string_view tail;  // a line template; empty until a rule sets it
  // Set by a rule that finds nothing to play; t5Fun then writes no line and does not count the
  // event.
  bool noEvent = false;
};

// Everything that stays the same during the match is worked out here once: holders of tactics,
// skill sums, moods and the texts in the chosen edition. A later change to the cards in setup_
// would not reach these sums.
MatchEngine::MatchEngine(MatchSetup setup, std::string panel)
    : setup_(std::move(setup)), panel_(std::move(panel)) {
  for (int s = 0; s < 2; ++s) {
    const Cards& cards = s == kOurs ? setup_.A : setup_.B;
    const auto& heroes = s == kOurs ? setup_.Ahe1 : setup_.Bhe1;
    Side& side = sides_[static_cast<std::size_t>(s)];
    // -1 means that no card holds the tactic; the rules test for it before using the entry as an
    // index.
    side.holder.fill(-1);
    side.covers.fill(-1);
    for (std::size_t k = 0; k < cards.size(); ++k) {
      const Card& card = cards[k];
      const Player& p = card.rec;
      side.text[k] = content::actorText(setup_.edition, p.namea, heroes[k]);
      for (std::size_t i = 0; i < kIndividualTactics.size(); ++i) {
        // When two cards carry the same tactic, the later one becomes its holder.
        if (card.grzs == kIndividualTactics[i]) side.holder[i] = static_cast<int>(k);
      }
      if (card.grzs == kCover)
        side.covers[static_cast<std::size_t>(side.coverCount++)] = static_cast<int>(k);
      side.skill[k] = content::skillRow(p.dazhao);
      if (side.skill[k] != nullptr) {
        side.skillTail[k] = content::skillTail(*side.skill[k], setup_.edition);
        side.skillAgain[k] = content::skillTail(*side.skill[k], setup_.edition, true);
      }
      side.pzz += p.pzz;
      side.yp += p.yp;
      side.xxl += p.xxl;
      side.jg += p.jg;
      side.fs += p.fs;
      // The guard of all five cards together, which teamFight sets against five times one
      // fighter's power.
      side.fightGuard += std::int64_t{p.yp} + p.tdhz + p.ldl;
    }
  }
  for (std::size_t k = 0; k < moods_.size(); ++k) moods_[k] = &content::moodBand(setup_.dyzt[k]);
  sideWe_ = content::words(setup_.edition, content::kSideWeId);
  sideOpponent_ = content::words(setup_.edition, content::kSideOpponentId);
  for (int kind = 1; kind <= content::kEventKinds; ++kind)
    lines_[static_cast<std::size_t>(kind)] = content::eventLine(kind, setup_.edition);
  for (int lane = 1; lane <= 5; ++lane)
    lanes_[static_cast<std::size_t>(lane)] = content::laneName(lane, setup_.edition);
  ourAbility_ = sides_[kOurs].pzz;
  theirAbility_ = sides_[kTheirs].pzz;
  const std::int64_t difference = ourAbility_ - theirAbility_;
  // A lead of 31 gives a range of 5, one of 101 gives 6, and 30 or less, a deficit included, gives
  // 4. t5Fun treats every value other than kOpponentActs as our side acting.
  sideRange_ = difference > 100 ? 6 : difference > 30 ? 5 : 4;
  // An event needs a minute from 1 to 74 and each step adds at least one minute, so step logs at
  // most 74 events. The log therefore never moves, and the event pointers handed out by step stay
  // valid while the engine stays in place.
  log_.reserve(80);
}

StepResult MatchEngine::step(Random& rng) {
  StepResult r;
  // After the end a step makes no draws and leaves ran false.
  if (ended_) return r;
  r.ran = true;
  st_.Zzdhh += rng.wholeNumber(2);
  st_.bssc = kLengths[static_cast<std::size_t>(rng.wholeNumber(5) - 1)];
  // The match ends at the first minute not below the length just drawn. At minute 50 a draw of 45
  // or 50 ends it and 55, 65 or 75 plays on; below 45 it cannot end, and from 75 on it must.
  if (st_.Zzdhh > 0 && st_.Zzdhh < st_.bssc) {
    // The draws follow in a fixed order: minute, length, kind, side, actor, target, lane, then the
    // drift in t5Fun and whatever the rule draws. Queued values rely on it.
    const int kind = rng.wholeNumber(kindRange(st_.Zzdhh));
    const int side = rng.wholeNumber(sideRange_);
    const int actor = rng.wholeNumber(kLineup);
    const int target = rng.wholeNumber(kLineup);
    const int lane = rng.wholeNumber(5);
    r.event = &t5Fun(kind, side, actor, target, lane, rng);
    r.pause = st_.yxsd;
  } else {
    gameover();
    r.ended = true;
  }
  // The panel: a new page after every fifth counted line, then the pending line.
  if (st_.dshl == 5) {
    // The event just played has already raised dshl, so the fifth counted line clears the page
    // before it and itself opens the new one.
    st_.dshl = 0;
    panel_.clear();
    r.panelCleared = true;
  }
  if (!st_.zkuangStr.empty()) {
    const std::size_t from = panel_.size();
    panel_ += '\n';
    panel_ += st_.zkuangStr;
    // A view into panel_, starting with the line break; it is valid only until the panel changes
    // again.
    r.added = std::string_view(panel_).substr(from);
  }
  return r;
}

// The loop ends because the clock grows at every step and no drawn length is above 75.
void MatchEngine::finish(Random& rng) {
  while (!ended_) step(rng);
}

void MatchEngine::gameover() {
  outcome_ = resultRule(st_.Zjyc, st_.Zjjc, ourAbility_, theirAbility_);
  // The closing text goes through zkuangStr, so step puts it on the panel the same way as an event
  // line.
  st_.zkuangStr += '\n';
  st_.zkuangStr += outcome_.closing(setup_.edition);
  st_.whoy = outcome_.won ? 1 : 0;
  ended_ = true;
}

// Switches the pause that step reports between 2 and 3; no rule here reads it, so the course of
// the match is unaffected.
void MatchEngine::yxsdFun() { st_.yxsd = st_.yxsd == 3 ? 2 : 3; }

std::string MatchEngine::jycText() const {
  return valueText(setup_.edition, "match.experienceGap", st_.Zjyc);
}
std::string MatchEngine::jjcText() const {
  return valueText(setup_.edition, "match.economicGap", st_.Zjjc);
}
std::string MatchEngine::wfsqText() const {
  return valueText(setup_.edition, "match.ourMorale", st_.sqwf);
}
std::string MatchEngine::dfsqText() const {
  return valueText(setup_.edition, "match.theirMorale", st_.sqdf);
}

namespace {

// Fills a line template's slots (see content/MatchLines.h) and appends it.
template <class E>
void expand(std::string& out, std::string_view tmpl, const E& ev, std::int32_t minute,
            bool inTail = false) {
  std::size_t i = 0;
  while (i < tmpl.size()) {
    const std::size_t open = tmpl.find('{', i);
    // An opening brace without a closing one ends the filling, and the rest of the template is
    // copied as it stands.
    if (open == std::string_view::npos) break;
    const std::size_t close = tmpl.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(tmpl.substr(i, open - i));
    const std::string_view slot = tmpl.substr(open + 1, close - open - 1);
    if (slot == "M") {
      char buf[16];
      const auto res = std::to_chars(buf, buf + sizeof buf, minute);
      out.append(buf, res.ptr);
    } else if (slot == "S") {
      out.append(ev.S);
    } else if (slot == "O") {
      out.append(ev.O);
    } else if (slot == "A") {
      out.append(ev.A);
    } else if (slot == "T") {
      out.append(ev.T);
    } else if (slot == "L") {
      out.append(ev.L);
    } else if (slot == "C") {
      out.append(ev.C);
    } else if (slot == "B") {
      // A slot with an unknown name falls through all the cases and leaves nothing in the text.
      out.append(ev.B);
    } else if (slot == "tail" && !inTail) {
      // The tail is itself a template with the same slots. The inTail flag makes a tail slot
      // inside a tail vanish instead of calling expand without end.
      expand(out, ev.tail, ev, minute, true);
    }
    i = close + 1;
  }
  out.append(tmpl.substr(i));
}

}  // namespace

const MatchEvent& MatchEngine::t5Fun(int kind, int side, int actor, int target, int lane,
                                     Random& rng) {
  MatchEvent& logged = log_.emplace_back();
  logged.minute = st_.Zzdhh;
  logged.kind = kind;
  logged.side = side;
  logged.actor = actor;
  logged.target = target;
  logged.lane = lane;
  logged.drift = rng.wholeNumber(kDriftRange);

  Event ev{logged};
  const bool theyAct = side == kOpponentActs;
  ev.x = theyAct ? kTheirs : kOurs;
  ev.y = 1 - ev.x;
  // Numbers outside 1 to 5 would name no card; they are taken as the nearest card.
  ev.a = static_cast<std::size_t>(std::clamp(actor, 1, kLineup) - 1);
  ev.t = static_cast<std::size_t>(std::clamp(target, 1, kLineup) - 1);
  ev.S = theyAct ? sideOpponent_ : sideWe_;
  ev.O = theyAct ? sideWe_ : sideOpponent_;
  ev.A = sides_[static_cast<std::size_t>(ev.x)].text[ev.a];
  ev.T = sides_[static_cast<std::size_t>(ev.y)].text[ev.t];
  ev.L = lane >= 1 && lane <= 5 ? lanes_[static_cast<std::size_t>(lane)] : std::string_view{};
  // The drawn actor is the doer until a rule gives the event to the holder of a tactic instead.
  logged.doer = static_cast<int>(ev.a) + 1;

  switch (kind) {
    case kKillAttempt:
      killAttempt(ev, rng);
      break;
    case kWard:
      ward(ev);
      break;
    case kInitiation:
      initiation(ev);
      break;
    case kTeamFight:
      teamFight(ev);
      break;
    case kBossAttempt:
      bossAttempt(ev, rng);
      break;
    case kTowerPush:
      towerPush(ev);
      break;
    case kSpecialSkill:
      specialSkill(ev);
      break;
    case kMoodEvent:
      moodEvent(ev);
      break;
    default:
      break;  // a quiet minute: nothing
  }

  logged.noEvent = ev.noEvent;
  // Cleared for every event, so a quiet minute leaves it empty and step adds nothing to the panel.
  st_.zkuangStr.clear();
  if (kind != kQuietMinute && !ev.noEvent) {
    // The range check keeps kind a valid index into lines_, as callers pass it in freely.
    if (kind >= 1 && kind <= content::kEventKinds)
      expand(st_.zkuangStr, lines_[static_cast<std::size_t>(kind)], ev, st_.Zzdhh);
    logged.counted = kind >= 1 && kind <= content::kEventKinds;
  }
  if (logged.counted) ++st_.dshl;
  logged.line = st_.zkuangStr;
  return logged;
}

// The gaps are counted from our view, so a gain of theirs is subtracted, but the drift is added
// with the same sign for both sides. With a drift of 40, a gain of 1000 moves the gap by 1040 for
// us and by -960 for them.
void MatchEngine::gain(Event& ev, int side, std::int32_t e, std::int32_t c) {
  const std::int32_t de = (side == kOurs ? e : -e) + ev.log.drift;
  const std::int32_t dc = (side == kOurs ? c : -c) + ev.log.drift;
  st_.Zjyc += de;
  st_.Zjjc += dc;
  ev.log.dZjyc += de;
  ev.log.dZjjc += dc;
}

// What one side wins in morale the other loses, so the sum of sqwf and sqdf does not change here.
void MatchEngine::morale(Event& ev, int side, std::int32_t m) {
  const std::int32_t ours = side == kOurs ? m : -m;
  // The log entry adds up its changes because one event may call this more than once.
  st_.sqwf += ours;
  st_.sqdf -= ours;
  ev.log.dsqwf += ours;
  ev.log.dsqdf -= ours;
}

// Kind 1. The other side may rescue its carry and its covers may step in; only when nobody did,
// the actor's power meets the target's guard.
void MatchEngine::killAttempt(Event& ev, Random& rng) {
  const Cards& xs = ev.x == kOurs ? setup_.A : setup_.B;
  const Cards& ys = ev.y == kOurs ? setup_.A : setup_.B;
  const Side& Y = sides_[static_cast<std::size_t>(ev.y)];
  const Player& actor = xs[ev.a].rec;
  const Player& target = ys[ev.t].rec;

  // Drawn before the other conditions are tested, so the number of draws does not depend on
  // whether a rescue is possible.
  const bool rescueDraw = rng.wholeNumber(2) == 1;
  const int rescuer = Y.holder[kProtectSlot];
  if (rescueDraw && ys[ev.t].grzs == kAsTheCarry && rescuer >= 0 &&
      static_cast<std::size_t>(rescuer) != ev.t) {
    ev.tail = content::words(setup_.edition, content::tail::kRescue);
    ev.C = Y.text[static_cast<std::size_t>(rescuer)];
    ev.log.told = Told::Rescued;
    ev.log.helper = rescuer + 1;
    loss(ev, ev.x, 200, 100);
    morale(ev, ev.y, 10);
  }
  for (int i = 0; i < Y.coverCount; ++i) {
    const auto k = static_cast<std::size_t>(Y.covers[static_cast<std::size_t>(i)]);
    if (k == ev.t) continue;  // the target does not cover himself
    if (rng.wholeNumber(2) == 1) {
      ev.tail = content::words(setup_.edition, content::tail::kCover);
      ev.C = Y.text[k];
      ev.log.told = Told::Covered;
      ev.log.helper = static_cast<int>(k) + 1;
    }
    loss(ev, ev.x, 1500, 800);
    morale(ev, ev.y, 20);
  }
  // A filled tail is the sign that someone stepped in; the contest would overwrite it.
  if (!ev.tail.empty()) return;

  contest(ev, std::int64_t{actor.js} + actor.jg + actor.ss,
          std::int64_t{target.yp} + target.fs + target.zz, kKillContest);
}

// P is the acting side's power and D the other's guard. In the kill contest, with D = 200, a P of
// 186 wins, 171 to 185 misses and 170 loses. A miss moves neither gaps nor morale, and a row
// without a miss goes straight from won to lost.
void MatchEngine::contest(Event& ev, std::int64_t P, std::int64_t D, const ContestRow& c) {
  if (P > D - c.win) {
    ev.log.told = Told::Won;
    ev.tail = content::words(setup_.edition, c.wonTail);
    gain(ev, ev.x, c.wonE, c.wonC);
    morale(ev, ev.x, c.wonMorale);
  } else if (c.hasMiss && P > D - c.miss) {
    ev.log.told = Told::Missed;
    ev.tail = content::words(setup_.edition, c.missTail);
  } else {
    ev.log.told = Told::Lost;
    ev.tail = content::words(setup_.edition, c.lostTail);
    loss(ev, ev.x, c.lostE, c.lostC);
    // The morale goes to the defending side, and the amount can depend on who attacked: a lost
    // team fight gives 20 when we acted and 40 when they did.
    morale(ev, ev.y, ev.x == kOurs ? c.lostMoraleWhenWeAct : c.lostMoraleWhenTheyAct);
  }
}

// Kind 2: the economic gap moves by 500, without the drift.
void MatchEngine::ward(Event& ev) {
  const std::int32_t c = ev.x == kOurs ? 500 : -500;
  st_.Zjjc += c;
  ev.log.dZjjc += c;
}

// Kind 3: the holder of "The first actor" tries to catch the target.
void MatchEngine::initiation(Event& ev) {
  const int holder = sides_[static_cast<std::size_t>(ev.x)].holder[kFirstActorSlot];
  if (holder < 0) {
    ev.noEvent = true;
    return;
  }
  const auto k = static_cast<std::size_t>(holder);
  const Cards& xs = ev.x == kOurs ? setup_.A : setup_.B;
  const Cards& ys = ev.y == kOurs ? setup_.A : setup_.B;
  // The holder replaces the drawn actor in the line as well as in the contest; only the drawn
  // target still counts.
  ev.A = sides_[static_cast<std::size_t>(ev.x)].text[k];
  ev.log.doer = holder + 1;
  const Player& initiator = xs[k].rec;
  const Player& target = ys[ev.t].rec;
  contest(ev, std::int64_t{initiator.js} + initiator.lh + initiator.ss,
          std::int64_t{target.yp} + target.yzl + target.zz, kInitiationContest);
}

// Kind 4: the holder of "team battles" against the fifth of the whole other side.
void MatchEngine::teamFight(Event& ev) {
  const int holder = sides_[static_cast<std::size_t>(ev.x)].holder[kTeamBattlesSlot];
  if (holder < 0) {
    ev.noEvent = true;
    return;
  }
  const auto k = static_cast<std::size_t>(holder);
  const Cards& xs = ev.x == kOurs ? setup_.A : setup_.B;
  ev.A = sides_[static_cast<std::size_t>(ev.x)].text[k];
  ev.log.doer = holder + 1;
  const Player& fighter = xs[k].rec;
  const std::int64_t P = std::int64_t{fighter.js} + fighter.tdhz + fighter.ldl;
  // Power is multiplied by five rather than the guard divided, which keeps the remainder. With a
  // guard of 1000 the bar is 975, so P = 196 (980) wins and P = 195 (975) loses.
  contest(ev, 5 * P, sides_[static_cast<std::size_t>(ev.y)].fightGuard, kTeamFightContest);
}

// Kind 5: every other boss event is an attempt; the other side may spot it.
void MatchEngine::bossAttempt(Event& ev, Random& rng) {
  // Zrs is one flag for both sides: an attempt sets it, and the next boss event, whoever acts,
  // only clears it and passes without a line.
  if (st_.Zrs == 1) {
    st_.Zrs = 0;
    ev.noEvent = true;
    return;
  }
  st_.Zrs = 1;
  const int draw = rng.wholeNumber(3);
  // Spotting needs both a summed yp above the acting side's summed xxl and a draw of 3, a chance
  // of one in three; otherwise the boss falls.
  if (sides_[static_cast<std::size_t>(ev.y)].yp > sides_[static_cast<std::size_t>(ev.x)].xxl &&
      draw == 3) {
    ev.tail = content::words(setup_.edition, content::tail::kBossSpotted);
    morale(ev, ev.y, 20);
  } else {
    ev.tail = content::words(setup_.edition, content::tail::kBossKilled);
    gain(ev, ev.x, 1200, 500);
    morale(ev, ev.x, 20);
  }
}

// Kind 6: the holder of "Push" leads the whole side's attack against the other's defense.
void MatchEngine::towerPush(Event& ev) {
  const int holder = sides_[static_cast<std::size_t>(ev.x)].holder[kPushSlot];
  if (holder < 0) {
    ev.noEvent = true;
  } else {
    ev.A = sides_[static_cast<std::size_t>(ev.x)].text[static_cast<std::size_t>(holder)];
    ev.log.doer = holder + 1;
    // Both numbers are sums over five cards, so the holder is needed to start the push but adds no
    // more than his own share.
    contest(ev, sides_[static_cast<std::size_t>(ev.x)].jg,
            sides_[static_cast<std::size_t>(ev.y)].fs, kTowerPushContest);
  }
  // A tower stands on a lane: a push told in a jungle happens on the lane beside it.
  if (ev.L == lanes_[5]) {
    ev.L = content::words(setup_.edition, content::tail::kPushLaneForNokhar);
  } else if (ev.L == lanes_[4]) {
    ev.L = content::words(setup_.edition, content::tail::kPushLaneForSolvane);
  }
}

// Kind 8: the actor plays his special skill.
void MatchEngine::specialSkill(Event& ev) {
  const Side& X = sides_[static_cast<std::size_t>(ev.x)];
  const content::SkillRow* row = X.skill[ev.a];
  if (row == nullptr) {
    // Without a skill row the gaps still move, by the drift alone.
    gain(ev, ev.x, 0, 0);
    return;
  }
  gain(ev, ev.x, row->e, row->c);
  // chu is shared by both sides: the first skill that has a repeat text sets it, and from then on
  // each such skill is told with that text.
  if (row->again != nullptr && st_.chu == 1) {
    ev.tail = X.skillAgain[ev.a];
  } else {
    ev.tail = X.skillTail[ev.a];
    if (row->again != nullptr) st_.chu = 1;
  }
}

// Kind 9: the mood of our player on the actor's position; the opponent's mood is not played.
void MatchEngine::moodEvent(Event& ev) {
  // The event keeps noEvent false, so the line is still written and counted, with an empty tail
  // and no change to the gaps.
  if (ev.x != kOurs) return;
  const content::MoodBand& band = *moods_[ev.a];
  gain(ev, kOurs, band.gain, band.gain);
  ev.tail = content::words(setup_.edition, content::tail::kMood);
  ev.B = band.in(setup_.edition);
}

// Plays a whole match at once; the same setup and the same state of rng give the same log.
MatchEngine playMatch(const MatchSetup& setup, Random& rng) {
  MatchEngine engine(setup);
  engine.finish(rng);
  return engine;
}

// The four gap and morale keys hold the changes made by this event, not the running totals.
nlohmann::json toJson(const MatchEvent& ev) {
  return {
      {"minute", ev.minute}, {"kind", ev.kind},  {"side", ev.side},   {"actor", ev.actor},
      {"target", ev.target}, {"lane", ev.lane},  {"drift", ev.drift}, {"Zjyc", ev.dZjyc},
      {"Zjjc", ev.dZjjc},    {"sqwf", ev.dsqwf}, {"sqdf", ev.dsqdf},  {"line", ev.line},
  };
}

nlohmann::json logJson(const MatchEngine& engine) {
  // Starts as an array, so a match without events gives an empty list rather than null; quiet
  // minutes appear with an empty line.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& ev : engine.log()) out.push_back(toJson(ev));
  return out;
}

}  // namespace fs::match
