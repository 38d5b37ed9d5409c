#pragma once
// The 52-week season: which weeks are match weeks.
#include <cstdint>

namespace fs {

inline constexpr int kSeasonWeeks = 52;
inline constexpr int kLastQualifierWeek = 18;
inline constexpr int kFirstGroupWeek = 22;
inline constexpr int kLastGroupWeek = 36;
inline constexpr int kLastPlayoffWeek = 50;
// The week counter after the group's last match (week 36): up to it a week's
// pairings are shown and a league result counts; from the week after it the
// point counters stay at zero for the rest of the season.
inline constexpr int kLastLeagueWeek = 37;

// The user's first playoff week by group rank: 44 for ranks 7 to 10, 45 for 5
// and 6, 46 for 3 and 4, 47 for 1 and 2; 0 for no playoff place.
int firstPlayoffWeek(std::int32_t groupRank);

// The hub's week table: a qualifier week (even weeks 2 to 18), a group week
// (22 to 36) or a playoff week from the first playoff week to 50 while the
// run has not ended. Every other week is a training week.
bool isMatchWeek(std::int32_t week, std::int32_t groupRank, std::int32_t runEnded);

}  // namespace fs
