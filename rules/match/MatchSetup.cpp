/*
 * Puts together the two lineups of a match before it is played. dsjlFun copies five pool players
 * into dsArr, and setupMatch then turns the squad and dsArr into cards and gives each opponent
 * position a card index in dswan. After that dszs and tddjFun fill in the opponent's tactics and
 * heroes, while TacticsDraft takes our choices position by position. dszs writes through dswan, so
 * it has to follow setupMatch.
 */
#include "rules/match/MatchSetup.h"

#include <utility>

#include "content/Texts.h"
#include "rules/players/CardGrade.h"
#include "rules/players/PlayerDatabase.h"

namespace fs::match {

namespace {

std::int32_t rating(const Player& p, int position) {
  switch (position) {
    case 1:
      return p.wz1;
    case 2:
      return p.wz2;
    case 3:
      return p.wz3;
    case 4:
      return p.wz4;
    default:
      return p.wz5;
  }
}

}  // namespace

// In the playoff weeks the slot comes from where the next opponent's tag stands in lsJBb, five
// pool entries to a team: index 2 gives kFirstGroupSlot + 10. An empty list or an unlisted tag
// falls back to the stored dsint.
std::int32_t opponentSlot(const Career& c) {
  if (c.dqz < kFirstPlayoffWeek || c.tidsArr.empty()) return c.dsint;
  const std::string& next = c.tidsArr.front();
  for (int j = 0; j < kPlayoffPlaces; ++j) {
    if (c.lsJBb[static_cast<std::size_t>(j)] == next) return kFirstGroupSlot + 5 * j;
  }
  return c.dsint;
}

Player creatds(const std::vector<std::int32_t>& zdArr, std::int64_t s) {
  Player p;
  // A pool entry outside the list names nobody: the empty player.
  if (s < 0 || s >= static_cast<std::int64_t>(zdArr.size())) return p;
  FUZHI(p, zdArr[static_cast<std::size_t>(s)]);
  return p;
}

std::int32_t dsjlFun(Career& c) {
  c.dsint = opponentSlot(c);
  const std::int32_t s = c.dsint;
  // A list left from a match that never closed would push this opponent behind it; the five
  // cards read entries 0 to 4.
  c.dsArr.clear();
  // The sum is made in 64 bits, so a huge stored slot cannot overflow before creatds checks its
  // range.
  for (int k = 0; k < kLineup; ++k) c.dsArr.push_back(creatds(c.zdArr, std::int64_t{s} + k));
  return s;
}

void releaseOpponent(Career& c) { c.dsArr.clear(); }

// Card p belongs to lineup position p + 1. A name not found in the squad leaves its card empty
// with hasPlayer false, and the later cards do not move up.
Cards ourCards(const Career& c) {
  Cards cards;
  for (std::size_t p = 0; p < cards.size() && p < c.zrArr.size(); ++p) {
    for (const Player& squad : c.heroArr) {
      if (squad.namea == c.zrArr[p]) {
        cards[p].rec = squad;
        cards[p].hasPlayer = true;
        break;
      }
    }
  }
  return cards;
}

Cards opponentCards(const std::vector<Player>& dsArr) {
  Cards cards;
  for (std::size_t k = 0; k < cards.size() && k < dsArr.size(); ++k) {
    cards[k].rec = dsArr[k];
    cards[k].hasPlayer = true;
  }
  return cards;
}

Ratings dswz(const Cards& B) {
  Ratings r{};
  for (int p = 1; p <= kLineup; ++p) {
    for (std::size_t k = 0; k < B.size(); ++k)
      r[static_cast<std::size_t>(p - 1)][k] = rating(B[k].rec, p);
  }
  return r;
}

// Positions choose in turn, each taking the best-rated card not yet placed; a tie keeps the lower
// index. Card 0 is the starting candidate without a check that it is free, so it can come out more
// than once, which bcfFun repairs.
std::array<int, kLineup> dshuan(const Ratings& r) {
  std::array<int, kLineup> dswan{};
  for (std::size_t p = 0; p < dswan.size(); ++p) {
    const auto& wz = r[p];
    int candidate = 0;
    for (int k = 1; k < kLineup; ++k) {
      bool placed = false;
      for (std::size_t q = 0; q < p; ++q) placed = placed || dswan[q] == k;
      if (!placed && wz[static_cast<std::size_t>(k)] > wz[static_cast<std::size_t>(candidate)])
        candidate = k;
    }
    dswan[p] = candidate;
  }
  return dswan;
}

// Each pass picks one duplicated entry and leaves the highest missing card in it. {2,0,1,0,0}
// becomes {2,0,1,4,0}, then {2,3,1,4,0}. Once all five cards are present nothing is missing, and
// the remaining passes change nothing.
void bcfFun(std::array<int, kLineup>& dswan) {
  for (int repair = 0; repair < 5; ++repair) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < dswan.size(); ++i) {
      for (std::size_t j = 0; j < dswan.size(); ++j) {
        if (i != j && dswan[i] == dswan[j]) k = j;
      }
    }
    for (int v = 0; v < kLineup; ++v) {
      bool held = false;
      for (int entry : dswan) held = held || entry == v;
      if (!held) dswan[k] = v;
    }
  }
}

int positionOfCard(const std::array<int, kLineup>& dswan, int k) {
  for (std::size_t p = 0; p < dswan.size(); ++p) {
    if (dswan[p] == k) return static_cast<int>(p) + 1;
  }
  return 0;
}

MatchSetup setupMatch(const Career& c) {
  MatchSetup m;
  m.A = ourCards(c);
  m.B = opponentCards(c.dsArr);
  m.dswan = dshuan(dswz(m.B));
  bcfFun(m.dswan);
  m.dyzt = c.dyzt;
  return m;
}

std::string openingNotice(const Career& c, text::Edition e) {
  std::string tag;
  if (c.dqz < kFirstPlayoffWeek) {
    tag = c.dsmc;
  } else if (!c.tidsArr.empty()) {
    tag = c.tidsArr.front();
  }
  return text::get(e, "match.opening", {{"team", tag}});
}

// Returns 0 both for a name outside the squad and for a squad slot that has no entry in herodjArr.
int gradeFrame(const Career& c, std::string_view name) {
  for (std::size_t slot = 0; slot < c.heroArr.size(); ++slot) {
    if (c.heroArr[slot].namea != name) continue;
    if (slot >= c.herodjArr.size()) return 0;
    return gradeRung(c.herodjArr[slot]);
  }
  return 0;
}

int drawOpponentTactic(Random& rng) { return rng.wholeNumber(4); }

void dszs(MatchSetup& m, int row) {
  if (row < 1 || row > static_cast<int>(kOpponentTactics.size())) return;
  const auto& tactics = kOpponentTactics[static_cast<std::size_t>(row - 1)];
  for (std::size_t p = 0; p < tactics.size(); ++p) {
    // Tactics are listed by position but cards lie in draw order: with dswan[0] = 3 the row's
    // first tactic goes to B[3].
    const int k = m.dswan[p];
    if (k >= 0 && k < kLineup) m.B[static_cast<std::size_t>(k)].grzs = tactics[p];
  }
}

int dszs(MatchSetup& m, Random& rng) {
  const int row = drawOpponentTactic(rng);
  dszs(m, row);
  return row;
}

// Shuffles from the back, swapping each entry with one at or before it. A pool of n entries uses n
// - 1 draws, so pool sizes affect every later draw from the same source.
void randomizeArray(std::vector<std::string>& pool, Random& rng) {
  for (std::size_t i = pool.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(rng.wholeNumber(static_cast<int>(i)) - 1);
    std::swap(pool[i - 1], pool[j]);
  }
}

void tddjFun(MatchSetup& m, HeroPools& pools, Random& rng) {
  for (auto& pool : pools) randomizeArray(pool, rng);
  for (std::size_t k = 0; k < pools.size(); ++k)
    m.Bhe1[k] = pools[k].empty() ? std::string() : pools[k].front();
}

std::string_view TacticsDraft::offer(int b) const {
  // Done is tested first because position_ is then past the last pool.
  if (phase_ == Phase::Done || b < 1 || b > 6) return {};
  const auto& pool = pools_[static_cast<std::size_t>(position_ - 1)];
  if (static_cast<std::size_t>(b) > pool.size()) return {};
  return pool[static_cast<std::size_t>(b - 1)];
}

bool TacticsDraft::yxselFun(int b) {
  if (phase_ != Phase::Hero || b < 1 || b > 6) return false;
  const auto& pool = pools_[static_cast<std::size_t>(position_ - 1)];
  if (static_cast<std::size_t>(b) > pool.size()) return false;
  m_.Ahe1[static_cast<std::size_t>(position_ - 1)] = pool[static_cast<std::size_t>(b - 1)];
  phase_ = Phase::Tactic;
  return true;
}

// Accepted only after yxselFun has set the position's hero; it then moves to the next position, or
// to Done after the fifth.
bool TacticsDraft::grdjFun(int b) {
  if (phase_ != Phase::Tactic || b < 1 || b > static_cast<int>(kIndividualTactics.size()))
    return false;
  grzs_[static_cast<std::size_t>(position_ - 1)] =
      kIndividualTactics[static_cast<std::size_t>(b - 1)];
  ++position_;
  phase_ = position_ > kLineup ? Phase::Done : Phase::Hero;
  return true;
}

void addgrzs(MatchSetup& m, const std::vector<std::string>& zrArr,
             const std::array<std::string, kLineup>& grzs) {
  for (std::size_t p = 0; p < grzs.size() && p < zrArr.size(); ++p) {
    for (Card& card : m.A) {
      // Matched by name, so a position whose card is empty is skipped.
      if (card.hasPlayer && card.rec.namea == zrArr[p]) {
        card.grzs = grzs[p];
        break;
      }
    }
  }
}

void xwfun(ClassFields& cls, const MatchSetup& m) {
  cls.am1.clear();
  cls.am2.clear();
  for (const Card& card : m.A) cls.am1.push_back(card.rec);
  for (const Card& card : m.B) cls.am2.push_back(card.rec);
}

}  // namespace fs::match
