// The match clock on the engine alone: what a step draws and in which order, the kinds by minute,
// the side by team ability, the end, the commentary panel's pages, the speed button; a property
// run over many seeded matches; and replays from a seed and from a scripted queue of draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rules/match/MatchEngine.h"
#include "tests/MatchFixture.h"

namespace fs {
namespace {

using match::MatchEngine;
using match::MatchSetup;
using test::blankSetup;
using test::Draw;
using test::script;

// One step whose event makes no draw of its own beyond the drift.
void queueStep(Random& rng, int plus, int length /*1..5*/, Draw kind, Draw side, int lane = 1) {
  script(rng, {{plus, 2}, {length, 5}, kind, side, {1, 5}, {1, 5}, {lane, 5}, {1, 99}});
}

constexpr Draw kWardEarly{2, 3};  // kind 2 while kinds are drawn from 1 to 3
constexpr Draw kWe4{2, 4};        // our side while sides are drawn from 1 to 4

int lines(const std::string& panel) {
  return static_cast<int>(std::count(panel.begin(), panel.end(), '\n'));
}

TEST(MatchClock, KindsWidenAtMinutes11And21) {
  MatchEngine engine(blankSetup());
  Random rng;
  for (int minute = 2; minute <= 23; ++minute) {
    const int n = minute > 20 ? 9 : minute > 10 ? 7 : 3;
    queueStep(rng, 1, 5, {n, n}, {1, 4});  // the last kind of the range, by the opponent
    const auto r = engine.step(rng);
    ASSERT_NE(r.event, nullptr);
    EXPECT_EQ(r.event->minute, minute);
    EXPECT_EQ(r.event->kind, n) << "minute " << minute;
    EXPECT_EQ(rng.queued(), 0u) << "minute " << minute;
  }
}

TEST(MatchClock, SideRangeFollowsTeamAbility) {
  struct Case {
    int difference;
    int n;
  };
  const Case cases[] = {{101, 6}, {100, 5}, {31, 5}, {30, 4}, {0, 4}, {-250, 4}};
  for (const auto& k : cases) {
    MatchSetup m = blankSetup();
    m.A[0].rec.pzz = 300 + k.difference;
    m.B[4].rec.pzz = 300;
    MatchEngine engine(m);
    EXPECT_EQ(engine.abilityDifference(), k.difference);
    Random rng;
    rng.queue(0.2);   // +1
    rng.queue(0.99);  // length 75
    rng.queue(0.5);   // kind 2, a ward
    rng.queue(0.99);  // the highest side of the range
    for (int i = 0; i < 4; ++i) rng.queue(0.1);
    const auto r = engine.step(rng);
    EXPECT_EQ(r.event->side, k.n) << k.difference;
    EXPECT_EQ(rng.queued(), 0u);
  }
}

TEST(MatchClock, EndsAtTheFirstStepThatReachesTheLength) {
  MatchEngine engine(blankSetup(), "Welcome");
  Random rng;
  // +2 a step from minute 1 to 43, each a ward of ours, then 44 and 45 under a length of 45.
  for (int m = 3; m <= 43; m += 2) {
    queueStep(rng, 2, 5, m <= 10 ? kWardEarly : Draw{2, m > 20 ? 9 : 7}, kWe4);
    ASSERT_NE(engine.step(rng).event, nullptr) << m;
  }
  queueStep(rng, 1, 1, {2, 9}, kWe4);
  const auto before = engine.step(rng);
  ASSERT_NE(before.event, nullptr);
  EXPECT_EQ(before.event->minute, 44);
  const std::string lastLine = engine.state().zkuangStr;
  script(rng, {{1, 2}, {1, 5}});
  rng.queue(0.5);
  const auto end = engine.step(rng);
  EXPECT_TRUE(end.ran);
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.event, nullptr);
  EXPECT_EQ(rng.queued(), 1u);  // the end draws nothing after the length
  EXPECT_EQ(engine.state().Zzdhh, 45);
  EXPECT_EQ(engine.state().bssc, 45);
  // Twenty-two wards of 500: row 3 (E at least 0, G above 4000).
  EXPECT_EQ(engine.state().Zjjc, 22 * 500);
  EXPECT_EQ(engine.outcome().row, 3);
  EXPECT_EQ(engine.state().whoy, 1);
  // The last line is shown once more, directly followed by the closing line.
  const std::string closing =
      std::string(lastLine) + "\n" + std::string(engine.outcome().closing());
  EXPECT_EQ(engine.state().zkuangStr, closing);
  EXPECT_EQ(end.added, "\n" + closing);
  EXPECT_TRUE(engine.panel().ends_with("\n" + closing));
  // After the end nothing runs and nothing is drawn.
  const auto after = engine.step(rng);
  EXPECT_FALSE(after.ran);
  EXPECT_EQ(rng.queued(), 1u);
  EXPECT_EQ(engine.log().size(), 22u);
}

TEST(MatchClock, PanelPagesOfFiveCountedLinesAndQuietMinutes) {
  MatchEngine engine(blankSetup(), "Welcome");
  Random rng;
  for (int i = 1; i <= 4; ++i) {
    queueStep(rng, 1, 5, kWardEarly, kWe4);
    const auto r = engine.step(rng);
    EXPECT_FALSE(r.panelCleared);
    EXPECT_EQ(r.added, "\n" + r.event->line);
  }
  EXPECT_TRUE(engine.panel().starts_with("Welcome\n"));
  EXPECT_EQ(lines(engine.panel()), 4);
  EXPECT_EQ(engine.state().dshl, 4);
  // The fifth ward empties the panel first and starts the new page with its own line.
  queueStep(rng, 1, 5, kWardEarly, kWe4);
  auto r = engine.step(rng);
  EXPECT_TRUE(r.panelCleared);
  EXPECT_EQ(engine.panel(), "\n" + r.event->line);
  EXPECT_EQ(engine.state().dshl, 0);
  // Up to minute 11 by wards, then a quiet minute: panel, counter and values unchanged.
  while (engine.state().Zzdhh < 10) {
    queueStep(rng, 1, 5, kWardEarly, kWe4);
    engine.step(rng);
  }
  const std::string panel = engine.panel();
  const auto state = engine.state();
  queueStep(rng, 1, 5, {7, 7}, kWe4);
  r = engine.step(rng);
  EXPECT_EQ(r.event->kind, match::kQuietMinute);
  EXPECT_EQ(r.added, "");
  EXPECT_EQ(engine.panel(), panel);
  EXPECT_EQ(engine.state().dshl, state.dshl);
  EXPECT_EQ(engine.state().Zjjc, state.Zjjc);
  EXPECT_EQ(engine.state().zkuangStr, "");
}

TEST(MatchClock, SpeedButtonAndThePauseOfEachEvent) {
  MatchEngine engine(blankSetup());
  Random rng;
  queueStep(rng, 1, 5, kWardEarly, kWe4);
  EXPECT_EQ(engine.step(rng).pause, 3);
  engine.yxsdFun();
  engine.yxsdFun();
  EXPECT_EQ(engine.state().yxsd, 3);  // twice between two events: the old pause
  engine.yxsdFun();
  queueStep(rng, 1, 5, kWardEarly, kWe4);
  EXPECT_EQ(engine.step(rng).pause, 2);
}

TEST(MatchClock, ValueTexts) {
  MatchEngine engine(blankSetup());
  Random rng;
  queueStep(rng, 1, 5, kWardEarly, {1, 4});  // the opponent's ward
  engine.step(rng);
  EXPECT_EQ(engine.jycText(), "Experience gap0");
  EXPECT_EQ(engine.jjcText(), "Economic gap-500");
  EXPECT_EQ(engine.wfsqText(), "We志气0");
  EXPECT_EQ(engine.dfsqText(), "Opponent志气0");
}

// --- Many matches --------------------------------------------------------------------------

const std::array<std::array<const char*, 5>, 4> kOurTactics{{
    {match::kAsTheCarry, match::kFirstActor, match::kTeamBattles, match::kProtectTheCarry,
     match::kCover},
    {match::kCover, match::kCover, match::kCover, match::kCover, match::kCover},
    {match::kAsTheCarry, match::kPush, match::kPush, match::kProtectTheCarry,
     match::kProtectTheCarry},
    {"", "", "", "", ""},
}};

MatchSetup variedSetup(int seed) {
  MatchSetup m =
      test::databaseSetup(seed % 4 + 1, kOurTactics[static_cast<std::size_t>(seed / 4 % 4)]);
  const char* moods[] = {"状态：一般", "愤怒", "非常高兴", "沮丧", "满意"};
  for (std::size_t k = 0; k < 5; ++k) m.dyzt[k] = moods[(k + static_cast<std::size_t>(seed)) % 5];
  // Now and then the opponent is much weaker, so that every side range is played.
  if (seed % 3 == 0)
    for (auto& card : m.B) card.rec.pzz -= 25;
  return m;
}

TEST(MatchProperties, SeededMatchesKeepTheClocksRules) {
  for (int seed = 1; seed <= 1500; ++seed) {
    MatchEngine engine(variedSetup(seed));
    Random rng(static_cast<std::uint64_t>(seed));
    int steps = 0;
    std::int32_t lastMinute = 1;
    while (!engine.ended()) {
      const auto r = engine.step(rng);
      ++steps;
      ASSERT_TRUE(r.ran);
      const std::int32_t minute = engine.state().Zzdhh;
      ASSERT_TRUE(minute == lastMinute + 1 || minute == lastMinute + 2);
      lastMinute = minute;
      ASSERT_LE(engine.state().dshl, 4);
      // A page holds at most five lines; the end adds the last line again and the closing line.
      ASSERT_LE(lines(engine.panel()), r.ended ? 7 : 5);
      if (r.ended) {
        ASSERT_GE(minute, 45);
        ASSERT_GE(minute, engine.state().bssc);
        continue;
      }
      ASSERT_LT(minute, 75);
      const auto& ev = *r.event;
      ASSERT_LE(ev.kind, minute > 20 ? 9 : minute > 10 ? 7 : 3) << "minute " << minute;
      const std::int64_t d = engine.abilityDifference();
      ASSERT_LE(ev.side, d > 100 ? 6 : d > 30 ? 5 : 4);
      const bool silent = ev.kind == match::kQuietMinute || ev.noEvent;
      ASSERT_EQ(ev.counted, !silent);
      ASSERT_EQ(ev.line.empty(), silent || (ev.kind == match::kMoodEvent && ev.side == 1))
          << ev.line;
      ASSERT_EQ(ev.line.find('{'), std::string::npos) << ev.line;
      if (ev.kind != match::kMoodEvent && !ev.line.empty()) {
        ASSERT_TRUE(ev.line.starts_with(std::to_string(minute) + "clock,")) << ev.line;
      }
    }
    const auto& log = engine.log();
    ASSERT_EQ(static_cast<int>(log.size()), steps - 1);
    ASSERT_TRUE(log.front().minute == 2 || log.front().minute == 3);
    ASSERT_GE(log.size(), 21u);
    ASSERT_LE(log.size(), 73u);
    // The gaps and morale are the sums of what the log says each event changed.
    std::int64_t E = 0, G = 0, W = 0, T = 0;
    for (const auto& ev : log) {
      E += ev.dZjyc;
      G += ev.dZjjc;
      W += ev.dsqwf;
      T += ev.dsqdf;
    }
    const auto& st = engine.state();
    ASSERT_EQ(E, st.Zjyc);
    ASSERT_EQ(G, st.Zjjc);
    ASSERT_EQ(W, st.sqwf);
    ASSERT_EQ(T, st.sqdf);
    ASSERT_EQ(engine.outcome().row,
              match::resultRule(st.Zjyc, st.Zjjc, engine.abilityDifference(), 0).row);
    ASSERT_EQ(st.whoy, engine.outcome().won ? 1 : 0);
  }
}

// --- Replays -------------------------------------------------------------------------------

TEST(MatchReplay, SameSeedSameMatch) {
  for (int seed : {3, 17, 404}) {
    Random a(static_cast<std::uint64_t>(seed));
    Random b(static_cast<std::uint64_t>(seed));
    const MatchEngine one = match::playMatch(variedSetup(seed), a);
    const MatchEngine two = match::playMatch(variedSetup(seed), b);
    EXPECT_EQ(match::logJson(one), match::logJson(two));
    EXPECT_EQ(one.panel(), two.panel());
    EXPECT_EQ(one.outcome().row, two.outcome().row);
  }
}

TEST(MatchReplay, ResultNowDrawsWhatTheClockWouldHave) {
  for (int stepsFirst : {0, 1, 12, 30}) {
    Random a(77);
    Random b(77);
    const MatchEngine whole = match::playMatch(variedSetup(9), a);
    MatchEngine engine(variedSetup(9));
    for (int i = 0; i < stepsFirst && !engine.ended(); ++i) engine.step(b);
    engine.finish(b);
    EXPECT_EQ(match::logJson(engine), match::logJson(whole)) << stepsFirst;
    EXPECT_EQ(a.next(), b.next());  // and both sources stand at the same draw
  }
}

TEST(MatchReplay, ScriptedDrawsGiveTheExactEvents) {
  MatchSetup m = blankSetup();
  m.B[1].grzs = match::kCover;
  m.B[4].grzs = match::kCover;
  m.A[2].rec.js = 40;
  m.dyzt[1] = "非常高兴";
  MatchEngine engine(m);
  Random rng;
  // Step 1: +2 to minute 3, length 55, a kill attempt of our card 3 on card 2 in the middle lane,
  // drift 10, no rescue, the other cover (card 5) steps in.
  script(rng, {{2, 2}, {3, 5}, {1, 3}, {3, 4}, {3, 5}, {2, 5}, {2, 5}, {10, 99}, {2, 2}, {1, 2}});
  // Step 2: +1 to minute 4, length 65, a ward of the opponent's card 4, drift 99 (unused).
  script(rng, {{1, 2}, {4, 5}, {2, 3}, {1, 4}, {4, 5}, {4, 5}, {3, 5}, {99, 99}});
  // Step 3: +2 to minute 6, length 75, an initiation of ours without a holder.
  script(rng, {{2, 2}, {5, 5}, {3, 3}, {2, 4}, {1, 5}, {1, 5}, {1, 5}, {50, 99}});
  rng.queue(0.5);
  engine.step(rng);
  engine.step(rng);
  engine.step(rng);
  EXPECT_EQ(rng.queued(), 1u);
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"minute":3,"kind":1,"side":3,"actor":3,"target":2,"lane":2,"drift":10,
     "Zjyc":-1490,"Zjjc":-790,"sqwf":-20,"sqdf":20,
     "line":"3clock,在middle laneWeA3`sHA3 Trying to kill OpponentB2`sHB2ButB5`sHB5 Timely support, he killed the opponent."},
    {"minute":4,"kind":2,"side":1,"actor":4,"target":4,"lane":3,"drift":99,
     "Zjyc":0,"Zjjc":-500,"sqwf":0,"sqdf":0,
     "line":"4clock,OpponentB4`sHB4 in bottom lane Placed to Observer Ward，Get a better view."},
    {"minute":6,"kind":3,"side":2,"actor":1,"target":1,"lane":1,"drift":50,
     "Zjyc":0,"Zjjc":0,"sqwf":0,"sqdf":0,"line":""}
  ])");
  EXPECT_EQ(match::logJson(engine), expected);
  EXPECT_EQ(engine.state().bssc, 75);
  EXPECT_EQ(engine.state().dshl, 2);
  // The silent initiation leaves the panel with the two lines before it.
  EXPECT_EQ(engine.state().zkuangStr, "");
  EXPECT_EQ(lines(engine.panel()), 2);
}

}  // namespace
}  // namespace fs
