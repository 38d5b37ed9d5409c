// Whole matches on the match engine alone, as "result now", the tests and a season simulation play
// them: the engine against a naive transcription of the same rules in the same run. The naive one
// finds holders, sums and skill rows again at every event, builds every text from scratch and
// fills the line templates by search and replace; both make the same draws, and the bench checks
// that they tell the same matches before it measures.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/Support.h"
#include "content/MatchLines.h"
#include "content/SkillLines.h"
#include "rules/match/MatchEngine.h"
#include "rules/players/PlayerDatabase.h"

namespace fs {
namespace {

using match::Cards;
using match::MatchSetup;

// Database players 1 to 5 against 6 to 10, with tactics that reach every rule.
MatchSetup benchSetup(int opponentTactic) {
  // None of these five is kPush, so a push event drawn for our side finds no holder and leaves an
  // empty line.
  const std::array<const char*, 5> ours{match::kAsTheCarry, match::kFirstActor, match::kCover,
                                        match::kTeamBattles, match::kProtectTheCarry};
  MatchSetup m;
  // Index k takes database rows k + 1 and k + 6, so rows 1 to 10 must exist: the lookup is
  // dereferenced unchecked.
  for (std::size_t k = 0; k < 5; ++k) {
    m.A[k].rec = *databaseRow(static_cast<int>(k) + 1);
    m.A[k].hasPlayer = true;
    m.A[k].grzs = ours[k];
    m.B[k].rec = *databaseRow(static_cast<int>(k) + 6);
    m.B[k].hasPlayer = true;
    m.Ahe1[k] = "Hero" + std::to_string(k + 1);
    m.Bhe1[k] = "Rival" + std::to_string(k + 1);
    // The third card gets a different mood, so that mood events look up two different keys.
    m.dyzt[k] = k == 2 ? "愤怒" : "满意";
  }
  // Set after the loop, which copies the whole record and would overwrite it.
  m.A[0].rec.dazhao = "一血必拿";
  // This reads the opponent's cards, so B must be filled before it.
  m.dswan = match::dshuan(match::dswz(m.B));
  match::bcfFun(m.dswan);
  match::dszs(m, opponentTactic);
  return m;
}

// --- The naive version ---------------------------------------------------------------------

struct NaiveMatch {
  // E and G are kept from our side's view: gains of A add, gains of B subtract. W and T move by
  // opposite amounts from 0, so T is -W throughout.
  std::int32_t E = 0, G = 0, W = 0, T = 0;
  // One entry per event, empty when the event tells nothing.
  std::vector<std::string> lines;
  int row = 0;
};

void replaceAll(std::string& s, const std::string& slot, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains its own slot
  // cannot loop. The slot must not be empty.
  for (std::size_t at = s.find(slot); at != std::string::npos; at = s.find(slot, at + with.size()))
    s.replace(at, slot.size(), with);
}

// Adds up one attribute, chosen by member pointer, over a side's cards in 64 bits.
std::int64_t sum(const Cards& cards, std::int32_t Player::*field) {
  std::int64_t t = 0;
  for (const auto& card : cards) t += card.rec.*field;
  return t;
}

// With several holders the last one wins, since the loop does not stop at the first; -1 means
// nobody has the tactic.
int holder(const Cards& cards, const char* tactic) {
  int h = -1;
  for (int k = 0; k < 5; ++k)
    if (cards[static_cast<std::size_t>(k)].grzs == tactic) h = k;
  return h;
}

NaiveMatch naivePlay(const MatchSetup& setup, Random& rng) {
  const MatchSetup m = setup;
  NaiveMatch out;
  std::int32_t minute = 1, length = 60;
  int Zrs = 0, chu = 0;
  const std::int32_t lengths[] = {45, 50, 55, 65, 75};
  // The order and number of draws are part of the rules here: one draw more, less or moved shifts
  // the random stream, and every later event differs from the engine's.
  while (true) {
    minute += rng.wholeNumber(2);
    // The length is drawn again at each event, so a match can end from minute 45 on and must end
    // by minute 75.
    length = lengths[rng.wholeNumber(5) - 1];
    if (minute >= length) break;
    // Later minutes open more kinds: 1 to 3 up to minute 10, 1 to 7 up to minute 20, then all 9.
    const int kind = rng.wholeNumber(minute > 20 ? 9 : minute > 10 ? 7 : 3);
    const std::int64_t d = sum(m.A, &Player::pzz) - sum(m.B, &Player::pzz);
    // Only a 1 gives the event to the opponent: one chance in four, falling to one in five when
    // our pzz sum leads by more than 30 and one in six above 100.
    const int side = rng.wholeNumber(d > 100 ? 6 : d > 30 ? 5 : 4);
    const int a = rng.wholeNumber(5) - 1;
    const int t = rng.wholeNumber(5) - 1;
    const int lane = rng.wholeNumber(5);
    // These four values are drawn for every event, even for kinds that use none of them.
    const std::int32_t drift = rng.wholeNumber(99);
    const bool they = side == 1;
    // X is the side that acts and Y the side acted upon; a indexes X and t indexes Y.
    const Cards& X = they ? m.B : m.A;
    const Cards& Y = they ? m.A : m.B;
    const auto& XH = they ? m.Bhe1 : m.Ahe1;
    const auto& YH = they ? m.Ahe1 : m.Bhe1;
    const auto text = [](const Cards& cards, const std::array<std::string, 5>& heroes, int k) {
      return cards[static_cast<std::size_t>(k)].rec.namea + "`s" +
             heroes[static_cast<std::size_t>(k)];
    };
    // The drift is added to our totals whichever side gains. When the opponent acts and gains 1000
    // and 800 with a drift of 40, E changes by -960 and G by -760.
    const auto gain = [&](bool forX, std::int32_t e, std::int32_t c) {
      const bool ours = forX != they;
      out.E += (ours ? e : -e) + drift;
      out.G += (ours ? c : -c) + drift;
    };
    const auto morale = [&](bool forX, std::int32_t v) {
      const bool ours = forX != they;
      out.W += ours ? v : -v;
      out.T -= ours ? v : -v;
    };
    const Player& ap = X[static_cast<std::size_t>(a)].rec;
    const Player& tp = Y[static_cast<std::size_t>(t)].rec;
    std::string A = text(X, XH, a);
    std::string L(content::laneName(lane));
    std::string C, B, tail;
    bool none = false;
    if (kind == 1) {
      // Drawn before the conditions are tested, so every event of this kind uses up the draw.
      const bool rescue = rng.wholeNumber(2) == 1;
      const int r = holder(Y, match::kProtectTheCarry);
      if (rescue && Y[static_cast<std::size_t>(t)].grzs == match::kAsTheCarry && r >= 0 && r != t) {
        tail = content::kTailRescue;
        C = text(Y, YH, r);
        gain(false, 200, 100);
        morale(false, 10);
      }
      for (int k = 0; k < 5; ++k) {
        // Skipped cards make no draw. The target cannot cover itself.
        if (Y[static_cast<std::size_t>(k)].grzs != match::kCover || k == t) continue;
        // The draw decides only whether this cover is told; the gain and morale below count either
        // way. A later cover replaces the tail and name of an earlier one or of a rescue.
        if (rng.wholeNumber(2) == 1) {
          tail = content::kTailCover;
          C = text(Y, YH, k);
        }
        gain(false, 1500, 800);
        morale(false, 20);
      }
      // The duel is fought only when no rescue or cover has set a tail.
      if (tail.empty()) {
        const std::int64_t P = std::int64_t{ap.js} + ap.jg + ap.ss;
        const std::int64_t D = std::int64_t{tp.yp} + tp.fs + tp.zz;
        // With D = 200, P from 186 kills, 171 to 185 fails without any gain, and 170 or less gets
        // the killer killed.
        if (P > D - 15) {
          tail = content::kTailKill;
          gain(true, 1000, 800);
          morale(true, 20);
        } else if (P >= D - 29) {
          tail = content::kTailKillFailed;
        } else {
          tail = content::kTailKillerKilled;
          gain(false, 1000, 800);
          morale(false, 20);
        }
      }
    } else if (kind == 2) {
      // A flat amount, without drift or morale.
      out.G += they ? -500 : 500;
    } else if (kind == 3) {
      const int h = holder(X, match::kFirstActor);
      if (h < 0) {
        none = true;
      } else {
        A = text(X, XH, h);
        const Player& i = X[static_cast<std::size_t>(h)].rec;
        const std::int64_t P = std::int64_t{i.js} + i.lh + i.ss;
        const std::int64_t D = std::int64_t{tp.yp} + tp.yzl + tp.zz;
        // With D = 200, P from 181 kills, 151 to 180 misses, and 150 or less loses the initiator.
        if (P > D - 20) {
          tail = content::kTailInitiationKill;
          gain(true, 1000, 800);
          morale(true, 20);
        } else if (P >= D - 49) {
          tail = content::kTailInitiationMiss;
        } else {
          tail = content::kTailInitiatorKilled;
          gain(false, 1000, 800);
          morale(false, 30);
        }
      }
    } else if (kind == 4) {
      const int h = holder(X, match::kTeamBattles);
      if (h < 0) {
        none = true;
      } else {
        A = text(X, XH, h);
        const Player& f = X[static_cast<std::size_t>(h)].rec;
        const double P = std::int64_t{f.js} + f.tdhz + f.ldl;
        const double D =
            static_cast<double>(sum(Y, &Player::yp) + sum(Y, &Player::tdhz) + sum(Y, &Player::ldl));
        // One fighter is measured against a fifth of the other side's sum: with D = 1000 the limit
        // is 195, so 196 wins.
        if (P > D / 5 - 5) {
          tail = content::kTailFightWon;
          gain(true, 3000, 1500);
          morale(true, 40);
        } else {
          tail = content::kTailFightLost;
          gain(false, 3000, 1500);
          // An opponent's lost fight moves morale 40 our way, while our own costs us 20.
          morale(false, they ? 40 : 20);
        }
      }
    } else if (kind == 5) {
      // The flag makes these events alternate for both sides together: after one is told, the next
      // is silent and makes no extra draw.
      if (Zrs == 1) {
        Zrs = 0;
        none = true;
      } else {
        Zrs = 1;
        const int draw = rng.wholeNumber(3);
        // The boss is spotted only if the defenders' yp sum is the higher one and the draw is 3;
        // otherwise the acting side kills it.
        if (sum(Y, &Player::yp) > sum(X, &Player::xxl) && draw == 3) {
          tail = content::kTailBossSpotted;
          morale(false, 20);
        } else {
          tail = content::kTailBossKilled;
          gain(true, 1200, 500);
          morale(true, 20);
        }
      }
    } else if (kind == 6) {
      const int h = holder(X, match::kPush);
      if (h < 0) {
        none = true;
      } else {
        A = text(X, XH, h);
        if (sum(X, &Player::jg) > sum(Y, &Player::fs)) {
          tail = content::kTailTowerFalls;
          gain(true, 200, 1200);
          morale(true, 20);
        } else {
          tail = content::kTailPushRepelled;
          gain(false, 200, 200);
          morale(false, 20);
        }
      }
      if (L == "Nokhar jungle") L = " top lane";
      if (L == "Solvane jungle") L = " bottom lane";
    } else if (kind == 8) {
      const content::SkillRow* row = nullptr;
      // No break, so the last row with a matching key counts.
      for (const auto& r : content::skillRows())
        if (ap.dazhao == r.key) row = &r;
      if (row == nullptr) {
        // Without a skill row the totals still move by the drift.
        gain(true, 0, 0);
      } else {
        gain(true, row->e, row->c);
        // chu is shared by both sides and all skills: once any row with an again text has been
        // told, later rows of that sort use theirs until the match ends.
        if (row->again != nullptr && chu == 1) {
          tail = row->again;
        } else {
          tail = row->tail;
          if (row->again != nullptr) chu = 1;
        }
      }
    } else if (kind == 9 && !they) {
      const auto& band = content::moodBand(m.dyzt[static_cast<std::size_t>(a)]);
      gain(true, band.gain, band.gain);
      tail = content::kMoodTail;
      B = band.text;
    }
    std::string line;
    // Kind 7 changes nothing, and an event without its holder tells nothing; both keep the empty
    // line.
    if (kind != 7 && !none) {
      line = std::string(content::eventLine(kind));
      // Filled first, so that slots inside the tail are filled by the replacements after it.
      replaceAll(line, "{tail}", tail);
      replaceAll(line, "{M}", std::to_string(minute));
      replaceAll(line, "{S}", they ? "Opponent" : "We");
      replaceAll(line, "{O}", they ? "We" : "Opponent");
      replaceAll(line, "{A}", A);
      replaceAll(line, "{T}", text(Y, YH, t));
      replaceAll(line, "{L}", L);
      replaceAll(line, "{C}", C);
      replaceAll(line, "{B}", B);
    }
    // Silent events are logged too, which keeps the indices level with the engine's log.
    out.lines.push_back(line);
  }
  // The result rule is called from the match code rather than transcribed, so only the totals fed
  // into it are computed independently.
  out.row = match::resultRule(out.E, out.G, sum(m.A, &Player::pzz), sum(m.B, &Player::pzz)).row;
  return out;
}

bool sameMatches(const MatchSetup& setup) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    // Two generators with the same seed, so each version draws from its own identical stream.
    Random a(seed);
    Random b(seed);
    const match::MatchEngine engine = match::playMatch(setup, a);
    const NaiveMatch naive = naivePlay(setup, b);
    const auto& st = engine.state();
    // The sizes are compared here, before the loop below indexes both logs.
    if (st.Zjyc != naive.E || st.Zjjc != naive.G || st.sqwf != naive.W || st.sqdf != naive.T ||
        engine.outcome().row != naive.row || engine.log().size() != naive.lines.size())
      return false;
    for (std::size_t i = 0; i < naive.lines.size(); ++i)
      if (engine.log()[i].line != naive.lines[i]) return false;
  }
  return true;
}

// --- The benches ---------------------------------------------------------------------------

void BM_WholeMatch(benchmark::State& state) {
  const MatchSetup setup = benchSetup(static_cast<int>(state.range(0)));
  // One generator runs through all iterations, so the time averages over different matches.
  Random rng(1);
  for (auto _ : state) {
    match::MatchEngine engine = match::playMatch(setup, rng);
    benchmark::DoNotOptimize(engine.state().Zjyc);
  }
  state.SetItemsProcessed(state.iterations());  // items per second: matches per second
}
BENCHMARK(BM_WholeMatch)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// Both ways in one run, alternating on the same seeds, so the ratio is taken at the same moment.
void BM_WholeMatchNaiveVsOurs(benchmark::State& state) {
  const MatchSetup setup = benchSetup(1);
  // Checked before the timed loop, so its 200 matches per version stay out of the measurement.
  if (!sameMatches(setup)) return state.SkipWithError("the naive version tells other matches");
  using Clock = std::chrono::steady_clock;
  // Separate sums are needed because the benchmark's own time covers both versions together.
  Clock::duration oursTime{};
  Clock::duration naiveTime{};
  std::uint64_t seed = 0;
  for (auto _ : state) {
    ++seed;
    Random a(seed);
    Random b(seed);
    const auto t0 = Clock::now();
    const NaiveMatch naive = naivePlay(setup, a);
    const auto t1 = Clock::now();
    const match::MatchEngine engine = match::playMatch(setup, b);
    // Both results are destroyed at the end of the iteration, after this reading, so neither span
    // includes freeing them.
    const auto t2 = Clock::now();
    benchmark::DoNotOptimize(naive.E);
    benchmark::DoNotOptimize(engine.state().Zjyc);
    naiveTime += t1 - t0;
    oursTime += t2 - t1;
  }
  bench::reportRatio(state, oursTime, naiveTime);
}
BENCHMARK(BM_WholeMatchNaiveVsOurs)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fs
