/*
 * Supplies the match report's rows of the text table. Each row pairs an id with its wording in the
 * Original, English and Chinese editions, in that order, and the rows are handed out as a view
 * that the whole table is read from. Words in braces are left open for values put in later.
 */
#include "content/texts/TextParts.h"

namespace fs::text::parts {

// The braced names are spelled the same in the three texts of a row, so one set of values serves
// each edition: `report.upTo` has {line} and {count} in all three. Rename one only in all columns
// and wherever it is filled in. `report.playoff` leaves {round} open, and `report.round1` to
// `report.round7` hold round names, where 6 is the semi-final and 7 the final.
std::span<const Entry> reports() {
  // id, {Original, English, 中文}
  static constexpr Entry entries[] = {
      {"report.open", {"Match report", "Match report", "比赛报告"}},
      {"report.lastSeason", {"Last season", "Last season", "上赛季报告"}},
      {"report.title", {"Match report", "Match report", "比赛报告"}},
      {"report.close", {"Close", "Close", "关闭"}},
      {"report.heading",
       {"Season {season}, week {week}: {competition}",
        "Season {season}, week {week}: {competition}", "第{season}赛季 第{week}周：{competition}"}},
      {"report.qualifier", {"Morvane Cup", "Morvane Cup", "莫尔万杯"}},
      {"report.group", {"Skyforge group stage", "Skyforge group stage", "天铸小组循环赛"}},
      {"report.playoff",
       {"Skyforge playoffs, {round}", "Skyforge playoffs, {round}", "天铸季后赛，{round}"}},
      {"report.other", {"Match", "Match", "比赛"}},
      {"report.round1", {"first round", "first round", "第一轮"}},
      {"report.round2", {"second round", "second round", "第二轮"}},
      {"report.round3", {"third round", "third round", "第三轮"}},
      {"report.round4", {"fourth round", "fourth round", "第四轮"}},
      {"report.round5", {"fifth round", "fifth round", "第五轮"}},
      {"report.round6", {"semi-final", "semi-final", "半决赛"}},
      {"report.round7", {"final", "final", "决赛"}},
      {"report.won", {"Won against {opponent}", "Won against {opponent}", "战胜{opponent}"}},
      {"report.lost", {"Lost to {opponent}", "Lost to {opponent}", "负于{opponent}"}},
      {"report.gaps",
       {"Experience gap {experience}   Economic gap {economy}   Morale {ours} : {theirs}",
        "Experience gap {experience}   Economic gap {economy}   Morale {ours} : {theirs}",
        "经验差 {experience}   经济差 {economy}   士气 {ours} : {theirs}"}},
      {"report.best",
       {"Player of the match: {name}", "Player of the match: {name}", "本场最佳：{name}"}},
      {"report.bestTag", {"Best", "Best", "最佳"}},
      {"report.noBest", {"No player of the match", "No player of the match", "本场没有最佳选手"}},
      {"report.lineups", {"Lineups", "Lineups", "阵容"}},
      {"report.commentary", {"Commentary", "Commentary", "解说"}},
      {"report.kda", {"K / D / A", "K / D / A", "杀 / 死 / 助"}},
      {"report.kdaOf",
       {"{kills} / {deaths} / {assists}", "{kills} / {deaths} / {assists}",
        "{kills} / {deaths} / {assists}"}},
      {"report.heroTactic", {"{hero} · {tactic}", "{hero} · {tactic}", "{hero} · {tactic}"}},
      {"report.noTactic", {"no tactic", "no tactic", "无战术"}},
      {"report.emptyCard", {"(nobody)", "(nobody)", "（空位）"}},
      {"report.earlier", {"Earlier", "Earlier", "向前"}},
      {"report.later", {"Later", "Later", "向后"}},
      {"report.upTo",
       {"Up to line {line} of {count}", "Up to line {line} of {count}", "第{line}行，共{count}行"}},
      {"report.latest", {"Latest lines", "Latest lines", "最新解说"}},
  };
  // The span only points at the rows. `entries` is static, so they outlive the call; with a plain
  // local array the caller would read memory that is gone.
  return entries;
}

}  // namespace fs::text::parts
