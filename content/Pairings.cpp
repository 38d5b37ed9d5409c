#include "content/Pairings.h"

namespace fs::content {

namespace {
constexpr std::int8_t U9 = 9;    // the user's row of the qualifier table
constexpr std::int8_t U15 = 15;  // the user's row of the championship table
}  // namespace

const std::array<QualifierRound, kQualifierRounds>& qualifierPairings() {
  // Every team plays once a week and every two teams meet exactly once; the
  // user meets entry W / 2 - 1 in week W.
  static constexpr std::array<QualifierRound, kQualifierRounds> table{{
      {{{U9, 0}, {1, 8}, {2, 7}, {3, 6}, {4, 5}}},  // week 2
      {{{U9, 1}, {0, 3}, {2, 6}, {4, 7}, {8, 5}}},  // week 4
      {{{U9, 2}, {0, 7}, {1, 5}, {3, 8}, {4, 6}}},  // week 6
      {{{U9, 3}, {0, 6}, {1, 7}, {2, 5}, {4, 8}}},  // week 8
      {{{U9, 4}, {1, 0}, {2, 8}, {3, 7}, {6, 5}}},  // week 10
      {{{U9, 5}, {0, 2}, {1, 6}, {4, 3}, {7, 8}}},  // week 12
      {{{U9, 6}, {0, 8}, {1, 4}, {2, 3}, {5, 7}}},  // week 14
      {{{U9, 7}, {0, 4}, {1, 2}, {3, 5}, {6, 8}}},  // week 16
      {{{U9, 8}, {0, 5}, {1, 3}, {2, 4}, {6, 7}}},  // week 18
  }};
  return table;
}

const std::array<GroupRound, kGroupRounds>& groupPairings() {
  // Every team plays once a week. Every two teams meet once, except that
  // entries 1 and 12, and 0 and 13, meet twice (weeks 35 and 36) while 0 and
  // 12, and 1 and 13, never meet. The user's opponents run 14 down to 4, then
  // 1, 0, 3, 2.
  static constexpr std::array<GroupRound, kGroupRounds> table{{
      {{{U15, 14}, {0, 1}, {3, 2}, {5, 4}, {7, 6}, {9, 8}, {11, 10}, {13, 12}}},  // week 22
      {{{U15, 13}, {0, 2}, {3, 1}, {6, 4}, {7, 5}, {10, 8}, {11, 9}, {14, 12}}},  // week 23
      {{{U15, 12}, {3, 0}, {2, 1}, {7, 4}, {6, 5}, {11, 8}, {10, 9}, {14, 13}}},  // week 24
      {{{U15, 11}, {4, 0}, {5, 1}, {6, 2}, {7, 3}, {12, 8}, {13, 9}, {14, 10}}},  // week 25
      {{{U15, 10}, {5, 0}, {4, 1}, {7, 2}, {6, 3}, {13, 8}, {12, 9}, {14, 11}}},  // week 26
      {{{U15, 9}, {6, 0}, {7, 1}, {4, 2}, {5, 3}, {14, 8}, {12, 10}, {11, 13}}},  // week 27
      {{{U15, 8}, {7, 0}, {6, 1}, {5, 2}, {4, 3}, {14, 9}, {13, 10}, {12, 11}}},  // week 28
      {{{U15, 7}, {8, 0}, {9, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}}},  // week 29
      {{{U15, 6}, {9, 0}, {8, 1}, {11, 2}, {10, 3}, {13, 4}, {12, 5}, {14, 7}}},  // week 30
      {{{U15, 5}, {10, 0}, {11, 1}, {8, 2}, {9, 3}, {14, 4}, {12, 6}, {13, 7}}},  // week 31
      {{{U15, 4}, {11, 0}, {10, 1}, {9, 2}, {8, 3}, {14, 5}, {13, 6}, {12, 7}}},  // week 32
      {{{U15, 1}, {14, 0}, {12, 2}, {13, 3}, {10, 4}, {11, 5}, {8, 6}, {9, 7}}},  // week 33
      {{{U15, 0}, {14, 1}, {13, 2}, {12, 3}, {11, 4}, {10, 5}, {9, 6}, {8, 7}}},  // week 34
      {{{U15, 3}, {12, 1}, {13, 0}, {14, 2}, {8, 4}, {9, 5}, {10, 6}, {11, 7}}},  // week 35
      {{{U15, 2}, {13, 0}, {12, 1}, {14, 3}, {9, 4}, {8, 5}, {11, 6}, {10, 7}}},  // week 36
  }};
  return table;
}

}  // namespace fs::content
