/*
 * Builds the day popup's texts in two ways: the overloads without an edition join the opponent's
 * tag into fixed sentences, while those taking one read the text table and pass the tag as the
 * value for "team".
 */
#include "content/DayTexts.h"

namespace fs::content {

// The tag goes in as given, so an empty one leaves "team " with nothing after it.
std::string qualifierDayText(const std::string& opponentTag) {
  return "这一天是Morvane杯比赛日，对手是team " + opponentTag +
         "，Morvane杯采用best-of-one赛制，第一名进入" + kChampionshipName + "正赛。";
}

std::string groupDayText(const std::string& opponentTag) {
  return "这一天是Skyforge小组循环赛比赛日，对手是team " + opponentTag +
         "，小组赛采用best-of-one赛制，第1、2名进入胜者组，第3至10名进入败者组。";
}

std::string trainingDayHeading(text::Edition e) { return text::get(e, "day.trainingHeading"); }
std::string trainingDayText(text::Edition e) { return text::get(e, "day.training"); }
std::string qualifierDayHeading(text::Edition e) { return text::get(e, "day.qualifierHeading"); }
std::string groupDayHeading(text::Edition e) { return text::get(e, "day.groupHeading"); }

std::string qualifierDayText(text::Edition e, const std::string& opponentTag) {
  return text::get(e, "day.qualifier", {{"team", opponentTag}});
}

std::string groupDayText(text::Edition e, const std::string& opponentTag) {
  return text::get(e, "day.group", {{"team", opponentTag}});
}

}  // namespace fs::content
