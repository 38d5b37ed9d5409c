/*
 * Turns a match's event log into kills, deaths and assists for both lineups, and folds one
 * lineup's counts into a running season list. The count first copies each card's identity, then
 * walks the log once, and picks the best player last because the ranking needs the finished
 * totals. Merging into the season matches players by name and id together, so a lineup position
 * may change hands between matches.
 */
#include "rules/match/MatchNumbers.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace fs::match {

namespace {

// A season count with a match's added, held at the largest count the store
// keeps rather than running over.
void addCount(std::int32_t& to, std::int32_t more) {
  // The sum is taken in 64 bits, so 2147483646 plus 5 gives 2147483647 instead of overflowing.
  to = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{to} + more, INT32_MAX));
}

// The card 0 to 4 of a number 1 to 5; -1 outside.
int cardOf(int number) { return number >= 1 && number <= kLineup ? number - 1 : -1; }

}  // namespace

MatchNumbers countNumbers(const MatchSetup& setup, const std::vector<MatchEvent>& log, bool won) {
  MatchNumbers out;
  std::array<std::array<PlayerNumbers, kLineup>*, 2> sides{&out.ours, &out.theirs};
  std::array<const Cards*, 2> cards{&setup.A, &setup.B};
  for (std::size_t s = 0; s < 2; ++s) {
    for (std::size_t k = 0; k < kLineup; ++k) {
      const Card& card = (*cards[s])[k];
      PlayerNumbers& n = (*sides[s])[k];
      n.name = card.rec.namea;
      n.id = card.rec.IDa;
      n.played = card.hasPlayer ? 1 : 0;
    }
  }

  for (const MatchEvent& ev : log) {
    if (ev.noEvent || ev.told == Told::Nothing) continue;
    const std::size_t x = ev.side == kOpponentActs ? 1 : 0;
    const std::size_t y = 1 - x;
    // `doer` is read instead of `actor` because the line may name the holder of a tactic rather
    // than the actor. A number of 0 becomes -1, then a null pointer in `of`, which `add` ignores.
    const int doer = cardOf(ev.doer), target = cardOf(ev.target), helper = cardOf(ev.helper);
    auto of = [&](std::size_t side, int card) -> PlayerNumbers* {
      if (card < 0) return nullptr;
      return &(*sides[side])[static_cast<std::size_t>(card)];
    };
    auto add = [](PlayerNumbers* n, std::int32_t PlayerNumbers::*count) {
      if (n != nullptr) ++(n->*count);
    };
    PlayerNumbers* actor = of(x, doer);
    PlayerNumbers* victim = of(y, target);
    PlayerNumbers* stepIn = of(y, helper);
    switch (ev.kind) {
      case kKillAttempt:
      case kInitiation:
        if (ev.told == Told::Won) {
          add(actor, &PlayerNumbers::kills);
          add(victim, &PlayerNumbers::deaths);
        } else if (ev.told == Told::Lost) {
          add(victim, &PlayerNumbers::kills);
          add(actor, &PlayerNumbers::deaths);
        } else if (ev.told == Told::Covered) {
          add(stepIn, &PlayerNumbers::kills);
          add(actor, &PlayerNumbers::deaths);
        } else if (ev.told == Told::Rescued) {
          add(stepIn, &PlayerNumbers::assists);
        }
        break;
      case kTeamFight:
        if (ev.told == Told::Won) add(actor, &PlayerNumbers::assists);
        if (ev.told == Told::Lost) add(actor, &PlayerNumbers::deaths);
        break;
      default:
        break;
    }
  }

  // The player of the match, from the side that won.
  const std::size_t side = won ? 0 : 1;
  const auto& five = *sides[side];
  int best = -1;
  auto rank = [](const PlayerNumbers& n) {
    // Tuples compare by score first, then by negated deaths: 3 kills, 1 assist and 2 deaths give
    // (2, -2), which loses to 2 kills without a death at (2, 0).
    return std::make_tuple(std::int64_t{n.kills} + n.assists - n.deaths, -std::int64_t{n.deaths});
  };
  // Empty cards are passed over, and the strict comparison leaves a tie with the earlier card.
  // With five empty cards `best` stays -1 and nobody is marked.
  for (std::size_t k = 0; k < kLineup; ++k) {
    if (five[k].played == 0) continue;
    if (best < 0 || rank(five[k]) > rank(five[static_cast<std::size_t>(best)]))
      best = static_cast<int>(k);
  }
  if (best >= 0) {
    out.bestSide = static_cast<int>(side);
    out.bestCard = best;
    (*sides[side])[static_cast<std::size_t>(best)].best = 1;
  }
  return out;
}

void addToSeason(std::vector<PlayerNumbers>& season,
                 const std::array<PlayerNumbers, kLineup>& match) {
  for (const PlayerNumbers& n : match) {
    if (n.played == 0) continue;
    auto it = std::find_if(season.begin(), season.end(), [&](const PlayerNumbers& s) {
      return s.name == n.name && s.id == n.id;
    });
    if (it == season.end()) {
      // The whole record is copied, `played` and `best` included, so nothing more is added for
      // him.
      season.push_back(n);
      continue;
    }
    addCount(it->played, n.played);
    addCount(it->kills, n.kills);
    addCount(it->deaths, n.deaths);
    addCount(it->assists, n.assists);
    addCount(it->best, n.best);
  }
}

}  // namespace fs::match
