#pragma once
// The match engine: one match from its setup to its result, with no display. The match screen owns
// one engine, runs one step per pause on its clock and shows what the step says; tests, benches
// and the "result now" button play a whole match on the engine alone.
//
// Draws, in the order every step makes them (each a whole number from 1 to n):
//   the minute +1 or +2 (n 2); the match length (n 5); then, when the minute is below it,
//   the kind (n 3, 7 or 9 by minute), the side (n 4, 5 or 6 by team ability), the actor, the
//   target and the lane (n 5 each), and in `t5Fun` the drift (n 99) followed by the rule's own:
//   a kill attempt's rescue (n 2) and one draw (n 2) per cover card of the other side in card
//   order, or a boss attempt's (n 3). A step that ends the match draws nothing after the length.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/MatchLines.h"
#include "content/SkillLines.h"
#include "rules/career/Random.h"
#include "rules/match/MatchOutcome.h"
#include "rules/match/MatchSetup.h"

namespace fs::match {

// Event kinds of the match clock.
enum Kind : int {
  kKillAttempt = 1,
  kWard = 2,
  kInitiation = 3,
  kTeamFight = 4,
  kBossAttempt = 5,
  kTowerPush = 6,
  kQuietMinute = 7,
  kSpecialSkill = 8,
  kMoodEvent = 9,
};
inline constexpr int kOpponentActs = 1;  // the side number of the opponent; any other is ours

// The running state of one match, fresh for every match.
struct MatchState {
  std::int32_t Zzdhh = 1;  // match minute
  std::int32_t bssc = 60;  // match length, drawn anew at every step (60 is never drawn)
  std::int32_t Zjyc = 0;   // experience gap, positive when we lead
  std::int32_t Zjjc = 0;   // economic gap, positive when we lead
  std::int32_t sqwf = 0;   // our morale (only shown)
  std::int32_t sqdf = 0;   // the opponent's morale (only shown)
  std::int32_t yxsd = 3;   // pause between two steps, in seconds: 3 or 2
  std::int32_t dshl = 0;   // line counter of the commentary panel
  std::string zkuangStr;   // pending line: the line of the latest step
  std::int32_t Zrs = 0;    // boss flag: 1 after an attempt, so the next boss event is idle
  std::int32_t chu = 0;    // 1 once the first signature skill has been told in this match
  std::int32_t whoy = 0;   // 1 once the match is won
};

// What an event's line tells of its players, for their numbers.
enum class Told : int {
  Nothing = 0,  // no contest, or the kind names nobody's fate
  Won,          // the contest went the acting side's way
  Missed,       // the attempt came to nothing
  Lost,         // the attempt turned against the actor
  Rescued,      // a kill attempt: `helper` protected the carry in time
  Covered,      // a kill attempt: `helper` stepped in and killed the actor
};

// One event as the log keeps it.
struct MatchEvent {
  std::int32_t minute = 0;  // the minute of the step
  int kind = 0;             // 1 to 9
  int side = 0;             // 1 the opponent acts; any other value we act
  int actor = 0;            // actor index, 1 to 5
  int target = 0;           // target index, 1 to 5
  int lane = 0;             // lane, 1 to 5
  int drift = 0;            // the event drift, 1 to 99
  std::int32_t dZjyc = 0;   // change of the experience gap
  std::int32_t dZjjc = 0;   // change of the economic gap
  std::int32_t dsqwf = 0;   // change of our morale
  std::int32_t dsqdf = 0;   // change of the opponent's morale
  bool noEvent = false;     // the rule found nothing to do: no line, not counted
  bool counted = false;     // the event added 1 to the line counter
  std::string line;         // its pending line; empty for kind 7, no-events and their mood events
  // What the line tells of its players.
  Told told = Told::Nothing;
  // The acting side's card the line names (1 to 5): the actor, or the holder
  // of the tactic the kind needs.
  int doer = 0;
  // The other side's card that stepped in (1 to 5), 0 for none.
  int helper = 0;
};

// What one step did, for the screen to show.
struct StepResult {
  bool ran = false;    // false when the match had already ended: nothing was drawn
  bool ended = false;  // this step ended the match; `outcome()` holds the result
  const MatchEvent* event =
      nullptr;                // the step's event (valid until the next step); null at the end
  bool panelCleared = false;  // the panel was emptied before the line was added (a new page)
  std::string_view added;     // what the panel got: a line break and the pending line; may be empty
  int pause = 0;              // seconds until the next step (`yxsd` at the event); 0 at the end
};

// A contest of kinds 1, 3, 4 and 6 (its tails are ids of the text table): the acting side's
// strength P against the
// other side's D. P above D minus `win` succeeds: the actor's side gains and
// its morale rises. Otherwise, for a kind with a middle outcome, P above D
// minus `miss` comes to nothing. Otherwise the attempt turns against the
// actor: his side loses and the other side's morale rises.
struct ContestRow {
  std::int64_t win;
  bool hasMiss;
  std::int64_t miss;
  std::string_view wonTail, missTail, lostTail;
  std::int32_t wonE, wonC, wonMorale;  // the actor side's gain and morale on success
  std::int32_t lostE, lostC;           // its loss on failure
  std::int32_t lostMoraleWhenWeAct, lostMoraleWhenTheyAct;  // the other side's morale then
};

class MatchEngine {
 public:
  // The match from its setup, with the text the commentary panel showed when the screen was built.
  // Its lines are told in the setup's edition.
  explicit MatchEngine(MatchSetup setup, std::string panel = {});

  // `shpdFrameHandler`: one step of the clock. Does nothing once the match has ended.
  StepResult step(Random& rng);
  // Every remaining step at once, with the same draws in the same order ("result now").
  void finish(Random& rng);

  // `t5Fun`: one event from its five numbers (side 1: the opponent acts; actor, target and lane 1
  // to 5). Draws the drift and the rule's own draws, applies the rule, builds the pending line,
  // counts it and logs it. `step` calls it; a test may call it with numbers of its choice.
  const MatchEvent& t5Fun(int kind, int side, int actor, int target, int lane, Random& rng);

  // `yxsdFun`: the speed button; the pause goes from 3 to 2 seconds and from 2 back to 3.
  void yxsdFun();

  bool ended() const { return ended_; }
  const MatchState& state() const { return st_; }
  const MatchSetup& setup() const { return setup_; }
  // Every event so far, in order.
  const std::vector<MatchEvent>& log() const { return log_; }
  // The result, once the match has ended.
  const MatchOutcome& outcome() const { return outcome_; }
  // The commentary panel's text `zanbao`.
  const std::string& panel() const { return panel_; }
  // Our team ability minus the opponent's (sums of `pzz`).
  std::int64_t abilityDifference() const { return ourAbility_ - theirAbility_; }

  // The four value texts: "Experience gap", "Economic gap", "We志气" and "Opponent志气", each
  // followed by its number (in the original edition), in the match's edition.
  std::string jycText() const;
  std::string jjcText() const;
  std::string wfsqText() const;
  std::string dfsqText() const;

 private:
  // What the rules read of one side, taken once when the match starts.
  struct Side {
    std::array<std::string, kLineup> text;              // actor text of each card
    std::array<int, kIndividualTactics.size()> holder;  // last card holding each tactic, or -1
    std::array<int, kLineup> covers;                    // cards holding "Cover", in card order
    int coverCount = 0;
    std::array<const content::SkillRow*, kLineup> skill;  // each card's special-skill row
    std::array<std::string, kLineup> skillTail;           // its tail in the match's edition
    std::array<std::string, kLineup> skillAgain;          // the first signature row's later tail
    std::int64_t pzz = 0, yp = 0, xxl = 0, jg = 0, fs = 0, fightGuard = 0;
  };
  struct Event;  // the context of the event being resolved

  void gameover();
  void killAttempt(Event& ev, Random& rng);
  void ward(Event& ev);
  void initiation(Event& ev);
  void teamFight(Event& ev);
  void bossAttempt(Event& ev, Random& rng);
  void towerPush(Event& ev);
  void specialSkill(Event& ev);
  void moodEvent(Event& ev);
  // A contest of the acting side's P against the other side's D by its row
  // of thresholds, margins and tails (kinds 1, 3, 4 and 6).
  void contest(Event& ev, std::int64_t P, std::int64_t D, const ContestRow& row);
  void gain(Event& ev, int side, std::int32_t e, std::int32_t c);
  void loss(Event& ev, int side, std::int32_t e, std::int32_t c) { gain(ev, 1 - side, e, c); }
  void morale(Event& ev, int side, std::int32_t m);

  MatchSetup setup_;
  MatchState st_;
  std::array<Side, 2> sides_;  // 0 ours, 1 the opponent's
  std::array<const content::MoodBand*, kLineup> moods_{};
  std::string_view sideWe_, sideOpponent_;  // the side words in the match's edition
  // The lines of kinds 1 to 9 and the lanes 1 to 5 in the match's edition (index 0 unused),
  // looked up once for the whole match.
  std::array<std::string_view, content::kEventKinds + 1> lines_{};
  std::array<std::string_view, 6> lanes_{};
  std::int64_t ourAbility_ = 0;
  std::int64_t theirAbility_ = 0;
  int sideRange_ = 4;  // n of the side draw
  bool ended_ = false;
  MatchOutcome outcome_;
  std::vector<MatchEvent> log_;
  std::string panel_;
};

// A whole match on the engine alone: every step from the setup until the end.
MatchEngine playMatch(const MatchSetup& setup, Random& rng);

// The log as the driver answers it: one object per event with `minute`, `kind`, `side`, `actor`,
// `target`, `lane`, `drift`, the changes `Zjyc`, `Zjjc`, `sqwf`, `sqdf` and the pending `line`.
nlohmann::json toJson(const MatchEvent& ev);
nlohmann::json logJson(const MatchEngine& engine);

}  // namespace fs::match
