#pragma once
// What the match tests share: a scripted random source that hands out chosen whole numbers, plain
// cards with only the attributes a case sets, and a real match setup from the player database.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/store/Store.h"
#include "rules/match/MatchEngine.h"
#include "rules/match/MatchSetup.h"
#include "rules/players/PlayerDatabase.h"

namespace fs::test {

// A career on a store in memory that nothing here flushes to.
inline Career freshCareer() {
  static MemoryStore store;
  return Career(store);
}

// One draw of a whole number k from 1 to n.
struct Draw {
  int k;
  int n;
};

// Queues the uniform reals that make the next draws give these whole numbers.
inline void script(Random& rng, std::initializer_list<Draw> draws) {
  for (const Draw& d : draws) rng.queue((d.k - 0.5) / d.n);
}

// Ten cards named A1..A5 and B1..B5 with heroes HA1..HA5 and HB1..HB5, every value 0, no tactic,
// the starting mood on every position.
inline match::MatchSetup blankSetup() {
  match::MatchSetup m;
  for (int k = 1; k <= 5; ++k) {
    auto& a = m.A[static_cast<std::size_t>(k - 1)];
    a.rec.namea = "A" + std::to_string(k);
    a.hasPlayer = true;
    auto& b = m.B[static_cast<std::size_t>(k - 1)];
    b.rec.namea = "B" + std::to_string(k);
    b.hasPlayer = true;
    m.Ahe1[static_cast<std::size_t>(k - 1)] = "HA" + std::to_string(k);
    m.Bhe1[static_cast<std::size_t>(k - 1)] = "HB" + std::to_string(k);
    m.dyzt[static_cast<std::size_t>(k - 1)] = "状态：一般";
  }
  return m;
}

// A setup of database players: ours ids 1 to 5 with the given tactics, the opponent ids 6 to 10
// placed by the scan and given opponent tactic `row`; the heroes are the pools' first heroes.
inline match::MatchSetup databaseSetup(int row, const std::array<const char*, 5>& ours) {
  match::MatchSetup m;
  for (int k = 0; k < 5; ++k) {
    const auto i = static_cast<std::size_t>(k);
    m.A[i].rec = *databaseRow(k + 1);
    m.A[i].hasPlayer = true;
    m.A[i].grzs = ours[i];
    m.B[i].rec = *databaseRow(k + 6);
    m.B[i].hasPlayer = true;
    m.Ahe1[i] = "Hero" + std::to_string(k + 1);
    m.Bhe1[i] = "Rival" + std::to_string(k + 1);
    m.dyzt[i] = "状态：一般";
  }
  m.dswan = match::dshuan(match::dswz(m.B));
  match::bcfFun(m.dswan);
  match::dszs(m, row);
  return m;
}

}  // namespace fs::test
