// The rule of every event kind, one event at a time: cards with only the values a case needs, the
// event's five numbers chosen, and the drift and the rule's own draws scripted. Each case also
// checks that the rule made exactly the draws it should (one queued value is left over).
#include <gtest/gtest.h>

#include <string>

#include "content/SkillLines.h"
#include "rules/match/MatchEngine.h"
#include "tests/MatchFixture.h"

namespace fs {
namespace {

using match::MatchEngine;
using match::MatchEvent;
using match::MatchSetup;
using test::blankSetup;
using test::Draw;
using test::script;

constexpr int kWe = 2;  // any side number but 1
constexpr int kThey = 1;
constexpr double kLeftOver = 0.5;  // the value left in the queue to catch a draw too many

// One event on a fresh engine from the setup: the scripted draws, and one value left over.
struct Played {
  // Kept by value, because the engine that made the event is local to play and no longer exists
  // when a test reads the result.
  MatchEvent ev;
  // The totals after the single event. On a blank setup they equal the event's own changes, so a
  // test can check either one.
  match::MatchState st;
};

// Actor, target and lane count from 1, so actor 2 is index 1 of the setup's A or B. The draws are
// listed in the order the rule makes them, each as its value and its range, with the drift from 99
// first.
Played play(const MatchSetup& m, int kind, int side, int actor, int target, int lane,
            std::initializer_list<Draw> draws) {
  MatchEngine engine(m);
  Random rng(7);
  script(rng, draws);
  rng.queue(kLeftOver);
  // Braces evaluate their items left to right, so state() is read after t5Fun has run. In ordinary
  // call parentheses that order would not be fixed.
  Played out{engine.t5Fun(kind, side, actor, target, lane, rng), engine.state()};
  // A rule that draws once too often takes the left-over value and leaves 0; one that skips a
  // scripted draw leaves 2. Either fails here, even when the line and the numbers come out right.
  EXPECT_EQ(rng.queued(), 1u) << "kind " << kind << " made another number of draws";
  return out;
}

// The numbers are given as our side sees them, whoever acts. The last two changes must mirror each
// other, so one argument covers both: ours 20 asks for dsqwf 20 and dsqdf -20.
void expectChanges(const MatchEvent& ev, int e, int c, int ours, const std::string& what) {
  EXPECT_EQ(ev.dZjyc, e) << what;
  EXPECT_EQ(ev.dZjjc, c) << what;
  EXPECT_EQ(ev.dsqwf, ours) << what;
  EXPECT_EQ(ev.dsqdf, -ours) << what;
}

// --- Kill attempt -----------------------------------------------------------------------

TEST(MatchKillAttempt, DuelThresholdsForBothSides) {
  struct Case {
    int side;
    int power;  // guard is 100
    const char* tail;
    int e, c, ours;  // changes with drift 7
  };
  // With a guard of 100, a power above 85 kills, 71 to 85 fails and 70 or less is turned. When
  // they act the base numbers change sign but the drift does not: their kill gives -1000 + 7 =
  // -993, not -1007.
  const Case cases[] = {
      {kWe, 86, " And success will be its kill.", 1007, 807, 20},
      {kWe, 85, "But Failed。", 0, 0, 0},  // exactly D - 15
      {kWe, 71, "But Failed。", 0, 0, 0},  // D - 29
      {kWe, 70, "But the level of no, was killed by the enemy.", -993, -793, -20},  // D - 30
      {kThey, 86, " And success will be its kill.", -993, -793, -20},
      {kThey, 85, "But Failed。", 0, 0, 0},
      {kThey, 70, "But the level of no, was killed by the enemy.", 1007, 807, 20},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    auto& actor = (k.side == kThey ? m.B : m.A)[1].rec;   // card 2 acts
    auto& target = (k.side == kThey ? m.A : m.B)[3].rec;  // card 4 is the target
    // Power and guard are each spread over three values, so a sum that forgets one misses its
    // threshold: 86 is 66 + 10 + 10, and the guard is 60 + 30 + 10.
    actor.js = k.power - 20;
    actor.jg = 10;
    actor.ss = 10;
    target.yp = 60;
    target.fs = 30;
    target.zz = 10;
    // The second draw is the rescue's. It is made even though no card here carries or protects, so
    // it has to be scripted in every kill attempt.
    const auto r = play(m, match::kKillAttempt, k.side, 2, 4, 1, {{7, 99}, {2, 2}});
    const std::string what = "side " + std::to_string(k.side) + " power " + std::to_string(k.power);
    EXPECT_TRUE(r.ev.line.ends_with(k.tail)) << what << ": " << r.ev.line;
    expectChanges(r.ev, k.e, k.c, k.ours, what);
    EXPECT_EQ(r.st.Zjyc, k.e) << what;
    EXPECT_TRUE(r.ev.counted);
  }
}

TEST(MatchKillAttempt, LineReadsFromTheActorsSide) {
  MatchSetup m = blankSetup();
  m.A[0].rec.js = 50;
  auto r = play(m, match::kKillAttempt, kWe, 1, 2, 3, {{1, 99}, {2, 2}});
  EXPECT_EQ(r.ev.line,
            "1clock,在bottom laneWeA1`sHA1 Trying to kill OpponentB2`sHB2 And success will be "
            "its kill.");
  // B5 has no values at all and still kills, since a power of 0 is above A1's guard of 0 less 15.
  // The 50 in A1's js adds nothing to his guard.
  r = play(m, match::kKillAttempt, kThey, 5, 1, 4, {{1, 99}, {2, 2}});
  EXPECT_EQ(r.ev.line,
            "1clock,在Solvane jungleOpponentB5`sHB5 Trying to kill WeA1`sHA1 And success will be "
            "its kill.");
}

TEST(MatchKillAttempt, RescueOnlyForTheCarryWithAProtector) {
  struct Case {
    const char* targetTactic;
    bool protector;
    int rescueDraw;
    bool rescued;
  };
  // A rescue needs three things at once: a target who is the carry, a protector on his side and a
  // draw of 1. Each later row takes away just one of them.
  const Case cases[] = {
      {match::kAsTheCarry, true, 1, true},
      {match::kAsTheCarry, true, 2, false},  // the draw decides
      {match::kAsTheCarry, false, 1, false},
      {match::kPush, true, 1, false},  // a protector of any other target changes nothing
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    m.B[1].grzs = k.targetTactic;
    if (k.protector) {
      m.B[0].grzs = match::kProtectTheCarry;
      // B1 protects as well, so the B5 in the expected line shows which of two holders is chosen.
      m.B[4].grzs = match::kProtectTheCarry;  // the last holder rescues
    }
    m.A[0].rec.js = 100;  // kills when nobody steps in
    // The rescue draw is made in all four cases, also where no rescue is possible; play would
    // report a rule that skipped it.
    const auto r = play(m, match::kKillAttempt, kWe, 1, 2, 1, {{3, 99}, {k.rescueDraw, 2}});
    if (k.rescued) {
      EXPECT_TRUE(
          r.ev.line.ends_with("But"
                              "B5`sHB5 support in time to rescue him"))
          << r.ev.line;
      // A rescue costs the attacker 200 and 100 before the drift: -200 + 3 = -197 and -100 + 3 =
      // -97. It also takes 10 from dsqwf, half of what a kill gives.
      expectChanges(r.ev, -197, -97, -10, "rescue");
    } else {
      EXPECT_TRUE(r.ev.line.ends_with(" And success will be its kill.")) << r.ev.line;
      expectChanges(r.ev, 1003, 803, 20, "no rescue");
    }
  }
}

TEST(MatchKillAttempt, EveryOtherCoverCardCostsTheAttackerEachWithItsDrift) {
  MatchSetup m = blankSetup();
  // The target covers too, but not himself: two covers, two draws, two losses.
  m.B[0].grzs = match::kCover;
  m.B[2].grzs = match::kCover;
  m.B[3].grzs = match::kCover;
  m.A[0].rec.js = 100;
  // After the drift comes the rescue draw, then one draw each for B1 and B4. A cover costs the
  // attacker whatever its draw, so the sums are -2990 + 1005 = -1985 and -1590 + 805 = -785.
  const auto r = play(m, match::kKillAttempt, kWe, 1, 3, 1, {{5, 99}, {2, 2}, {2, 2}, {2, 2}});
  // Neither cover draw was 1: no tail yet, so the duel follows and the kill lands.
  expectChanges(r.ev, 2 * (-1500 + 5) + 1005, 2 * (-800 + 5) + 805, -40 + 20, "covers then duel");
  EXPECT_TRUE(r.ev.line.ends_with(" And success will be its kill.")) << r.ev.line;
}

TEST(MatchKillAttempt, LaterTailReplacesTheEarlierAndStopsTheDuel) {
  MatchSetup m = blankSetup();
  m.B[1].grzs = match::kAsTheCarry;
  m.B[0].grzs = match::kProtectTheCarry;
  m.B[2].grzs = match::kCover;
  m.B[3].grzs = match::kCover;
  // Enough to win a duel against no guard. A duel would add 1001 and 801, so their absence from
  // the sums below proves that it was not fought.
  m.A[0].rec.js = 100;
  // Rescue happens, the first cover's draw is 1, the second's 2: the first cover tells the end.
  const auto r = play(m, match::kKillAttempt, kWe, 1, 2, 1, {{1, 99}, {1, 2}, {1, 2}, {2, 2}});
  EXPECT_TRUE(
      r.ev.line.ends_with("OpponentB2`sHB2But"
                          "B3`sHB3 Timely support, he killed the opponent."))
      << r.ev.line;
  // Replacing the rescue's text does not take back its cost. All three losses add up: -199 - 2998
  // = -3197, -99 - 1598 = -1697 and -50.
  expectChanges(r.ev, -199 - 2 * 1499, -99 - 2 * 799, -10 - 40, "rescue and two covers");
}

TEST(MatchKillAttempt, AllFiveCoversMeetTheOpponentFourTimes) {
  MatchSetup m = blankSetup();
  for (auto& card : m.A) card.grzs = match::kCover;
  // Without this guard B1's power of 0 would be above 0 - 15 and would kill. Against 20 it lies
  // between the limits -10 and 5, so the duel fails and adds nothing to the covers' sums.
  m.A[0].rec.yp = 20;  // the opponent's duel then fails
  // Six draws: the drift, the rescue and one for each of A2 to A5. A1 is the target and makes no
  // draw for his own cover.
  const auto r = play(m, match::kKillAttempt, kThey, 1, 1, 1,
                      {{1, 99}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}});
  // Our four covers each take (1500, 800) from the opponent, and then the duel fails.
  expectChanges(r.ev, 4 * 1501, 4 * 801, 80, "four covers");
  EXPECT_TRUE(r.ev.line.ends_with("But Failed。"));
}

// --- Ward -------------------------------------------------------------------------------

TEST(MatchWard, MovesTheEconomicGapBy500WithoutDrift) {
  // The drift is scripted at the top of its range, so any part of it reaching the totals would
  // show. A ward makes no draw of its own.
  auto r = play(blankSetup(), match::kWard, kThey, 3, 1, 2, {{99, 99}});
  EXPECT_EQ(r.st.Zjjc, -500);
  EXPECT_EQ(r.st.Zjyc, 0);
  expectChanges(r.ev, 0, -500, 0, "their ward");
  EXPECT_EQ(r.ev.line,
            "1clock,OpponentB3`sHB3 in middle lane Placed to Observer Ward，Get a better view.");
  r = play(blankSetup(), match::kWard, kWe, 3, 1, 2, {{99, 99}});
  EXPECT_EQ(r.st.Zjjc, 500);
}

// --- Initiation ---------------------------------------------------------------------------

TEST(MatchInitiation, ThresholdsAndTheInitiatorTellsIt) {
  struct Case {
    int power;  // guard 100
    const char* tail;
    int e, c, ours;  // drift 3
  };
  // The limits are wider than in a kill attempt: above 80 kills, 51 to 80 fails, 50 or less is
  // turned. Being turned costs 30 in the last number, while a kill gives only 20.
  const Case cases[] = {
      {81, " And success will be its kill", 1003, 803, 20},
      {80, "，But Because the operation error, lost the opportunity to kill.", 0, 0, 0},
      {51, "，But Because the operation error, lost the opportunity to kill.", 0, 0, 0},
      {50, "，But Because of the serious mistakes, be carrying anti kill.", -997, -797, -30},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    m.A[1].grzs = match::kFirstActor;
    m.A[3].grzs = match::kFirstActor;  // the last holder initiates
    // The initiator's power comes from js, lh and ss, here 79 + 1 + 1 for 81, and the target's
    // guard from yp, yzl and zz, 98 + 1 + 1. The lone ones make each term count at the threshold.
    m.A[3].rec.js = k.power - 2;
    m.A[3].rec.lh = 1;
    m.A[3].rec.ss = 1;
    m.B[4].rec.yp = 98;
    m.B[4].rec.yzl = 1;
    m.B[4].rec.zz = 1;
    // The actor passed is 1, yet the line names A4: the tactic's holder replaces the drawn actor,
    // while the target stays as drawn. The drift is the only draw, with none for rescue or covers.
    const auto r = play(m, match::kInitiation, kWe, 1, 5, 2, {{3, 99}});
    EXPECT_EQ(r.ev.line, std::string("1clock,在middle laneWeA4`sHA4 Trying to contain the "
                                     "OpponentB5`sHB5") +
                             k.tail);
    expectChanges(r.ev, k.e, k.c, k.ours, std::to_string(k.power));
  }
}

// --- Initiation, team fight and tower push without a holder --------------------------------

TEST(MatchNoHolder, NoLineNoCountNoChange) {
  for (int kind : {match::kInitiation, match::kTeamFight, match::kTowerPush}) {
    // A fresh engine for each kind, so the count and text checked below cannot come from the kind
    // before.
    MatchEngine engine(blankSetup());
    Random rng;
    script(rng, {{50, 99}});
    const auto& ev = engine.t5Fun(kind, kWe, 1, 1, 5, rng);
    EXPECT_TRUE(ev.noEvent) << kind;
    EXPECT_FALSE(ev.counted) << kind;
    EXPECT_EQ(ev.line, "") << kind;
    // An event that did not happen must not raise the number of counted events or leave text
    // behind in the state.
    EXPECT_EQ(engine.state().dshl, 0) << kind;
    EXPECT_EQ(engine.state().zkuangStr, "") << kind;
    expectChanges(ev, 0, 0, 0, std::to_string(kind));
  }
}

TEST(MatchNoHolder, OpponentTacticsDecideWhoCanInitiateFightAndPush) {
  // Which of the three kinds each opponent tactic can start at all.
  struct Case {
    int row;
    bool initiates, fights, pushes;
  };
  const Case cases[] = {
      {1, true, true, false},
      {2, true, false, false},
      {3, true, true, false},
      {4, false, true, true},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    // dszs gives B's cards the tactics of this row and leaves the index of the carry in dswan[0],
    // counted from 0 unlike the card numbers passed to play.
    match::dszs(m, k.row);
    EXPECT_EQ(m.B[static_cast<std::size_t>(m.dswan[0])].grzs, match::kAsTheCarry);
    // Each play builds its own engine from the same setup, so the three kinds are asked
    // independently. The drift is drawn even when nobody can start the event.
    EXPECT_EQ(play(m, match::kInitiation, kThey, 1, 1, 1, {{1, 99}}).ev.noEvent, !k.initiates);
    EXPECT_EQ(play(m, match::kTeamFight, kThey, 1, 1, 1, {{1, 99}}).ev.noEvent, !k.fights);
    EXPECT_EQ(play(m, match::kTowerPush, kThey, 1, 1, 1, {{1, 99}}).ev.noEvent, !k.pushes);
  }
}

// --- Team fight --------------------------------------------------------------------------

TEST(MatchTeamFight, FighterAgainstAFifthOfTheOtherSide) {
  struct Case {
    int side;
    int power;
    int guard;  // the other side's sum of yp + tdhz + ldl
    bool won;
    int e, c, ours;  // drift 1
  };
  // The fighter must be strictly above a fifth of the other side's guard less 5: for 100 that is
  // 15, for 101 it is 15.2. The last number is not symmetric, since our lost fight costs us 20 but
  // their lost fight gives us 40.
  const Case cases[] = {
      {kWe, 16, 100, true, 3001, 1501, 40},
      {kWe, 15, 100, false, -2999, -1499, -20},  // exactly D / 5 - 5
      {kWe, 15, 101, false, -2999, -1499, -20},  // 15 is not above 15.2
      {kWe, 16, 101, true, 3001, 1501, 40},
      {kThey, 15, 100, false, 3001, 1501, 40},  // they lost: 40 for us
      {kThey, 16, 100, true, -2999, -1499, -40},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    auto& xs = k.side == kThey ? m.B : m.A;
    auto& ys = k.side == kThey ? m.A : m.B;
    xs[2].grzs = match::kTeamBattles;
    xs[2].rec.js = k.power;
    // Splits the guard over all five cards and puts the remainder on the first: 101 becomes five
    // times 20 plus 1. The fight must therefore add up the whole side, and yp as well as tdhz.
    for (auto& card : ys) card.rec.tdhz = k.guard / 5;
    ys[0].rec.yp = k.guard % 5;
    const auto r = play(m, match::kTeamFight, k.side, 1, 1, 1, {{1, 99}});
    const std::string what = std::to_string(k.power) + " against " + std::to_string(k.guard);
    EXPECT_TRUE(r.ev.line.ends_with(k.won ? " Not ready to fight team, were killed three people"
                                          : " But because the ability to have a gap, the "
                                            "defeated two people."))
        << what << ": " << r.ev.line;
    expectChanges(r.ev, k.e, k.c, k.ours, what);
  }
  MatchSetup m = blankSetup();
  m.A[2].grzs = match::kTeamBattles;
  // Actor and target are both 5, but the line starts with A3, who holds the tactic.
  EXPECT_TRUE(play(m, match::kTeamFight, kWe, 5, 5, 1, {{1, 99}})
                  .ev.line.starts_with("1clock,在top laneWeA3`sHA3 start fight team Opponent"));
}

// --- Boss attempt ------------------------------------------------------------------------

TEST(MatchBoss, SpottedOnlyWithMoreAnticipationThanFlairAndAThree) {
  struct Case {
    int theirYp, ourXxl, draw;
    bool spotted;
  };
  // Being spotted needs both a strictly greater yp on their side and a draw of 3. Equal values, as
  // in the third case, are not enough.
  const Case cases[] = {
      {11, 10, 3, true}, {11, 10, 2, false}, {10, 10, 3, false}, {9, 10, 3, false}};
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    // The value sits on B5 although the target passed is 1, so the drawn target does not decide
    // whose yp counts.
    m.B[4].rec.yp = k.theirYp;
    m.A[0].rec.xxl = k.ourXxl;
    // The second draw is made in every case, even when their yp is too low for it to matter.
    const auto r = play(m, match::kBossAttempt, kWe, 1, 1, 1, {{4, 99}, {k.draw, 3}});
    if (k.spotted) {
      EXPECT_EQ(r.ev.line, "1clock,We Want to kill gorvath， Has been found, gorvath failure.");
      // A spotted attempt moves neither gap, and the drift of 4 is dropped too. A kill adds it to
      // both: 1200 + 4 and 500 + 4.
      expectChanges(r.ev, 0, 0, -20, "spotted");
    } else {
      EXPECT_EQ(r.ev.line, "1clock,We Want to kill gorvath，kill gorvath.");
      expectChanges(r.ev, 1204, 504, 20, "killed");
    }
  }
}

TEST(MatchBoss, AttemptsAlternateWithIdleBossEvents) {
  MatchEngine engine(blankSetup());
  Random rng;
  // Attempt (drift and a draw of 3), idle (the drift alone), attempt again.
  script(rng, {{1, 99}, {1, 3}, {1, 99}, {1, 99}, {1, 3}});
  rng.queue(kLeftOver);
  EXPECT_FALSE(engine.t5Fun(match::kBossAttempt, kThey, 1, 1, 1, rng).noEvent);
  // Zrs is what makes the events alternate: an attempt sets it to 1, and the next boss event finds
  // it set, does nothing and puts it back to 0. Both sides share it, so their attempt makes ours
  // idle.
  EXPECT_EQ(engine.state().Zrs, 1);
  const auto& idle = engine.t5Fun(match::kBossAttempt, kWe, 1, 1, 1, rng);
  EXPECT_TRUE(idle.noEvent);
  EXPECT_EQ(idle.line, "");
  EXPECT_EQ(engine.state().Zrs, 0);
  EXPECT_FALSE(engine.t5Fun(match::kBossAttempt, kWe, 1, 1, 1, rng).noEvent);
  // Only the left-over value remains, so the idle event drew its drift and nothing else.
  EXPECT_EQ(rng.queued(), 1u);
  // Two, not three: the idle event in the middle is not counted.
  EXPECT_EQ(engine.state().dshl, 2);
}

// --- Tower push ----------------------------------------------------------------------------

TEST(MatchTowerPush, AttackAgainstDefenseAndTheJungleLanes) {
  struct Case {
    int jg, fs;
    int lane;
    const char* where;
    const char* tail;
    int e, c, ours;  // drift 2
  };
  // The attack must be strictly greater, so 50 against 50 is fought off. Lanes 4 and 5 are told as
  // the bottom and top lanes with an extra space in front, where a kill attempt on lane 4 names a
  // jungle.
  const Case cases[] = {
      {51, 50, 1, "top lane", " Give up defense", 202, 1202, 20},
      {50, 50, 2, "middle lane", " Successful challenge, fight off an attack.", -198, -198, -20},
      {51, 50, 4, " bottom lane", " Give up defense", 202, 1202, 20},
      {51, 50, 5, " top lane", " Give up defense", 202, 1202, 20},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    m.A[4].grzs = match::kPush;
    // The attack is split between A1 and A2, and the pusher A5 has none: 50 + 1 beats 50 only if
    // the whole side is added up.
    m.A[0].rec.jg = k.jg - 1;  // the whole side's attack counts
    m.A[1].rec.jg = 1;
    m.B[3].rec.fs = k.fs;
    const auto r = play(m, match::kTowerPush, kWe, 1, 1, k.lane, {{2, 99}});
    EXPECT_EQ(r.ev.line,
              std::string("1clock,在") + k.where + "WeA5`sHA5 to push the tower,Opponent" + k.tail);
    expectChanges(r.ev, k.e, k.c, k.ours, k.where);
  }
}

// --- Special skills -----------------------------------------------------------------------

TEST(MatchSpecialSkill, EveryRowGivesItsBonusAndItsLine) {
  // Walks the table itself, so a row added later is checked without a change here.
  for (const auto& row : content::skillRows()) {
    MatchSetup m = blankSetup();
    m.A[1].rec.dazhao = row.key;
    const auto r = play(m, match::kSpecialSkill, kWe, 2, 3, 2, {{9, 99}});
    // The drift of 9 is added to both of the row's numbers, and the last pair stays at 0 because a
    // skill moves no morale.
    expectChanges(r.ev, row.e + 9, row.c + 9, 0, row.key);
    EXPECT_TRUE(r.ev.line.starts_with("1clock,We")) << row.key;
    EXPECT_GT(r.ev.line.size(), std::string("1clock,We").size()) << row.key;
    // A brace still in the line would be a placeholder of the row's text that was never filled.
    EXPECT_EQ(r.ev.line.find('{'), std::string::npos) << row.key << ": " << r.ev.line;
  }
}

TEST(MatchSpecialSkill, PlainLinesFillTheirPieces) {
  struct Case {
    int side;
    const char* skill;
    const char* line;
  };
  // The event's own opening names the acting side, and the row's text may name a side again, hence
  // the doubled "We". Some texts use the target, the lane or neither, so the cases cover different
  // sets of pieces.
  const Case cases[] = {
      {kWe, "刷钱", "1clock,WeWeA2`sHA2Do is very perfect, cracking down on his opponentB3`sHB3"},
      {kWe, "游走", "1clock,WeWeA2`sHA2Move to themiddle lane,Unprepared forB3`sHB3 Was killed."},
      // Told from the target's side.
      {kWe, "反杀",
       "1clock,WeOpponentB3`sHB3inmiddle lane,In an attempt to killWeA2`sHA2 Failure, killed by "
       "each other."},
      {kThey, "嘲讽", "1clock,OpponentB2`sHB2Mocking his opponent,A3`sHA3 was killed"},
      {kWe, "谋略",
       "1clock,WeThe game can not only operate, still need to think about,A2`sHA2 Advance "
       "awareness, find the opponent's intentions."},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    (k.side == kThey ? m.B : m.A)[1].rec.dazhao = k.skill;
    EXPECT_EQ(play(m, match::kSpecialSkill, k.side, 2, 3, 2, {{9, 99}}).ev.line, k.line);
  }
}

TEST(MatchSpecialSkill, TheOpponentsSkillCountsAgainstUs) {
  MatchSetup m = blankSetup();
  m.B[0].rec.dazhao = "刷钱";
  const auto r = play(m, match::kSpecialSkill, kThey, 1, 1, 1, {{40, 99}});
  // Only the row's bonus changes sign for their side. The drift is still added, so the result is
  // -460 and not -540.
  EXPECT_EQ(r.st.Zjyc, -500 + 40);
  EXPECT_EQ(r.st.Zjjc, -1500 + 40);
}

TEST(MatchSpecialSkill, WithoutARowOnlyTheDrift) {
  // The last entry is a key of the table with a space behind it: keys must match exactly, and a
  // near miss is treated like no skill.
  for (const char* skill : {"控制", "", "老将归来", "游走 "}) {
    MatchSetup m = blankSetup();
    m.A[0].rec.dazhao = skill;
    const auto r = play(m, match::kSpecialSkill, kWe, 1, 1, 1, {{12, 99}});
    // Without a row the bonus is 0, but the drift of 12 still moves both gaps and the event still
    // counts.
    expectChanges(r.ev, 12, 12, 0, skill);
    EXPECT_EQ(r.ev.line, "1clock,We") << skill;
    EXPECT_TRUE(r.ev.counted);
  }
}

TEST(MatchSpecialSkill, FirstSignatureRowTellsItsFirstPlayOncePerMatch) {
  // The plain rows stand first in the table, so their number is also the index of the first
  // signature row.
  const auto& first = content::skillRows()[content::kPlainSkillRows];
  // Has to stop the test here, because building a string from a null text further down would be
  // undefined behaviour.
  ASSERT_NE(first.again, nullptr);
  MatchSetup m = blankSetup();
  m.A[0].rec.dazhao = first.key;
  m.B[0].rec.dazhao = first.key;
  // One engine for all three plays, since the memory of the first play lives in its state; play
  // would start a new one each time.
  MatchEngine engine(m);
  Random rng;
  script(rng, {{1, 99}, {1, 99}, {1, 99}});
  EXPECT_EQ(engine.t5Fun(match::kSpecialSkill, kWe, 1, 1, 1, rng).line,
            std::string("1clock,We") + first.tail);
  EXPECT_EQ(engine.state().chu, 1);
  EXPECT_EQ(engine.t5Fun(match::kSpecialSkill, kWe, 1, 1, 1, rng).line,
            std::string("1clock,We") + first.again);
  // The opponent has not used the skill before but gets the repeat text: chu is shared by both
  // sides.
  EXPECT_EQ(engine.t5Fun(match::kSpecialSkill, kThey, 1, 1, 1, rng).line,
            std::string("1clock,Opponent") + first.again);
  // A new match starts again with the first line.
  EXPECT_EQ(play(m, match::kSpecialSkill, kWe, 1, 1, 1, {{1, 99}}).ev.line,
            std::string("1clock,We") + first.tail);
}

// --- Mood --------------------------------------------------------------------------------

TEST(MatchMood, BandsOfTheActorsPosition) {
  struct Case {
    const char* mood;
    int gain;
    const char* text;
  };
  // Moods outside the named bands, the English text among them, fall to the normal line with a
  // gain of 0. The drift is added in every band, so the worst gives -3500 + 30 = -3470 on both
  // gaps.
  const Case cases[] = {
      {"感谢你", 100, "This condition is very good, play good."},
      {"自我感觉不错", 100, "This condition is very good, play good."},
      {"充满战意", 300, "This state is unbelievable, so excited. Always commands a teammate."},
      {"泄气皮球", -100, "Constant mistakes today, this guy doesn't want to stay in your team."},
      {"担扰被T", -100, "Constant mistakes today, this guy doesn't want to stay in your team."},
      {"愤怒", -3500, "Today state is so bad, he didn't even mind on the game."},
      {"状态：一般", 0, "State can only be normal play, nothing special."},
      {"加倍努力", 0, "State can only be normal play, nothing special."},
      {"洋洋自得", 0, "State can only be normal play, nothing special."},
      {"Status: General", 0, "State can only be normal play, nothing special."},
  };
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    // Moods are kept by position beside the cards, so index 3 belongs to actor 4.
    m.dyzt[3] = k.mood;
    const auto r = play(m, match::kMoodEvent, kWe, 4, 1, 1, {{30, 99}});
    // Unlike the other lines, a mood's line has no clock in front.
    EXPECT_EQ(r.ev.line, std::string("WeA4`sHA4") + k.text) << k.mood;
    expectChanges(r.ev, k.gain + 30, k.gain + 30, 0, k.mood);
  }
}

TEST(MatchMood, TheOpponentsMoodIsCountedButChangesNothing) {
  MatchSetup m = blankSetup();
  // Every position gets the mood with the largest loss, so reading any of them for the opponent
  // would show at once.
  m.dyzt.fill("愤怒");
  MatchEngine engine(m);
  Random rng;
  script(rng, {{50, 99}});
  const auto& ev = engine.t5Fun(match::kMoodEvent, kThey, 1, 1, 1, rng);
  // Even the drift of 50 is left out here, whereas our own mood events add it.
  expectChanges(ev, 0, 0, 0, "their mood");
  EXPECT_EQ(ev.line, "");
  EXPECT_TRUE(ev.counted);
  EXPECT_EQ(engine.state().dshl, 1);
}

TEST(MatchQuietMinute, NothingAtAll) {
  // The drift is drawn and then thrown away, so a quiet minute still uses up one draw.
  const auto r = play(blankSetup(), match::kQuietMinute, kWe, 1, 1, 1, {{50, 99}});
  expectChanges(r.ev, 0, 0, 0, "quiet");
  EXPECT_EQ(r.ev.line, "");
  EXPECT_FALSE(r.ev.counted);
  EXPECT_EQ(r.st.dshl, 0);
}

TEST(MatchEmptyCard, ActsWithZerosAndItsHeroAlone) {
  MatchSetup m = blankSetup();
  // Clears the card but not the hero, which the setup keeps elsewhere: the line below has no name
  // before the mark and still tells HA3.
  m.A[2] = match::Card{};
  m.B[0].rec.js = 1;
  const auto r = play(m, match::kKillAttempt, kThey, 1, 3, 1, {{1, 99}, {2, 2}});
  EXPECT_EQ(r.ev.line,
            "1clock,在top laneOpponentB1`sHB1 Trying to kill We`sHA3 And success will be its "
            "kill.");
}

}  // namespace
}  // namespace fs
