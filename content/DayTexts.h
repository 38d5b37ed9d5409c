#pragma once
// The texts of the schedule's day popup: a training day, a Morvane杯
// qualifier match day and a championship group match day. The opponent's tag
// is passed in; the texts around it are the game world's.
#include <string>

#include "content/Texts.h"

namespace fs::content {

// The name of the season's championship (the competition after the qualifier).
inline constexpr const char* kChampionshipName = "Skyforge冠军赛";

// A training day.
inline constexpr const char* kTrainingDayHeading = "Training日";
inline constexpr const char* kTrainingDayText = "这一天是Training日，提升你的选手水平。";

// A qualifier match day against the team with this tag.
inline constexpr const char* kQualifierDayHeading = "Morvane杯";
std::string qualifierDayText(const std::string& opponentTag);

// A match day of the championship's group round robin against this tag.
inline constexpr const char* kGroupDayHeading = "Skyforge小组循环赛";
std::string groupDayText(const std::string& opponentTag);

// The same texts in an edition, from the text table.
std::string trainingDayHeading(text::Edition e);
std::string trainingDayText(text::Edition e);
std::string qualifierDayHeading(text::Edition e);
std::string qualifierDayText(text::Edition e, const std::string& opponentTag);
std::string groupDayHeading(text::Edition e);
std::string groupDayText(text::Edition e, const std::string& opponentTag);

}  // namespace fs::content
