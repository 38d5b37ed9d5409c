/*
 * Supplies the wording of player cards, the record panel and the founding draft, along with the
 * kept values they show: attribute labels, grades and countries. Those values have no
 * placeholders, so a label is translated only when the whole text equals its Original column,
 * which must keep the spelling of the stored data. China and Malaysia have two rows each because
 * their originals occur in English and in Chinese; "China" and "中国" both show as "China" in
 * English. Amounts are passed as bare figures, since the rows themselves add K or 万.
 */
#include "content/texts/TextParts.h"

namespace fs::text::parts {

// The player card, the record panel, the attributes, the card grades, what
// the money lacks for a listed player, and the founding draft.
std::span<const Entry> players() {
  // id, {Original, English, 中文}
  static constexpr Entry entries[] = {
      // The thirty attributes, as the record keeps their labels.
      {"attr.gank", {"GANK", "Ganking", "抓人"}},
      {"attr.zl", {"Middle Rd", "Mid lane", "中路"}},
      {"attr.lsl", {"Disadvantages Rd", "Hard lane", "劣势路"}},
      {"attr.ysl", {"Advantages Rd", "Safe lane", "优势路"}},
      {"attr.dxnl", {"Farm", "Farming", "补刀"}},
      {"attr.wz1", {"Position 1", "Position 1", "1号位"}},
      {"attr.wz2", {"Position 2", "Position 2", "2号位"}},
      {"attr.wz3", {"Position 3", "Position 3", "3号位"}},
      {"attr.wz4", {"Position 4", "Position 4", "4号位"}},
      {"attr.wz5", {"Position 5", "Position 5", "5号位"}},
      {"attr.js", {"Technique", "Technique", "技术"}},
      {"attr.ss", {"Hand speed", "Hand speed", "手速"}},
      {"attr.yp", {"Anticipation", "Anticipation", "预判"}},
      {"attr.jy", {"Work Rate", "Work rate", "勤奋"}},
      {"attr.zda", {"Calm", "Composure", "冷静"}},
      {"attr.ym", {"Aggression", "Aggression", "侵略性"}},
      {"attr.zz", {"Concentration", "Concentration", "专注"}},
      {"attr.jd", {"Decisions", "Decisions", "决策"}},
      {"attr.fs", {"Defense", "Defence", "防守"}},
      {"attr.jg", {"Attack", "Attack", "进攻"}},
      {"attr.tdhz", {"Teamwork", "Teamwork", "团队配合"}},
      {"attr.xltl", {"Training", "Training", "训练"}},
      {"attr.lh", {"Aglity", "Agility", "敏捷"}},
      {"attr.nl", {"Stamina", "Stamina", "体能"}},
      {"attr.jl", {"Excitation", "Drive", "斗志"}},
      {"attr.syx", {"Suitability", "Versatility", "适应性"}},
      {"attr.yzl", {"Determination", "Determination", "意志力"}},
      {"attr.xxl", {"Flair", "Flair", "天赋"}},
      {"attr.ldl", {"Leadership", "Leadership", "领导力"}},
      {"attr.yex", {"Ambition", "Ambition", "野心"}},
      // The card grades.
      {"grade.copper", {"Copper", "Copper", "青铜"}},
      {"grade.silver", {"Silver", "Silver", "白银"}},
      {"grade.gold", {"Gold", "Gold", "黄金"}},
      {"grade.titanium", {"Titanium", "Titanium", "钛金"}},
      {"grade.diamonds", {"Diamonds", "Diamonds", "钻石"}},
      // The player card's lines.
      {"card.name", {"Name:  {name}", "Name: {name}", "姓名：{name}"}},
      {"card.line", {"{label}:   {value}", "{label}: {value}", "{label}：{value}"}},
      {"card.technique", {"technique:   {value}", "Technique: {value}", "技术：{value}"}},
      {"card.techniqueShort", {"Technique:  {value}", "Technique: {value}", "技术：{value}"}},
      {"card.ability", {"Ability:   {value}", "Ability: {value}", "能力：{value}"}},
      {"card.transfer", {"Transfer:   {funds}  K", "Fee: {funds} K", "转会费：{funds}万"}},
      {"card.wage", {"Wage:   {wages}  K", "Wage: {wages} K", "工资：{wages}万"}},
      // The record panel.
      {"record.team", {"Team", "Team", "战队"}},
      {"record.nationality", {"Nationality", "Nationality", "国籍"}},
      {"record.ability", {"Ability", "Ability", "能力"}},
      {"record.wage", {"Wage", "Wage", "工资"}},
      {"record.transfer", {"Transfer", "Fee", "身价"}},
      {"record.heroes", {"Favourite heroes", "Favourite heroes", "擅长英雄"}},
      {"record.money", {"{amount}   K", "{amount} K", "{amount}万"}},
      // The nationalities of the database, as its rows keep them.
      {"country.australia", {"Australia", "Australia", "澳大利亚"}},
      {"country.canada", {"Canada", "Canada", "加拿大"}},
      {"country.china", {"China", "China", "中国"}},
      {"country.chinaZh", {"中国", "China", "中国"}},
      {"country.denmark", {"Denmark", "Denmark", "丹麦"}},
      {"country.estonia", {"Estonia", "Estonia", "爱沙尼亚"}},
      {"country.france", {"France", "France", "法国"}},
      {"country.germany", {"Germany", "Germany", "德国"}},
      {"country.kazakhstan", {"Kazakhstan", "Kazakhstan", "哈萨克斯坦"}},
      {"country.korea", {"Korea", "Korea", "韩国"}},
      {"country.macao", {"Macao", "Macao", "中国澳门"}},
      {"country.malaysia", {"Malaysia", "Malaysia", "马来西亚"}},
      {"country.malaysiaZh", {"马来西亚", "Malaysia", "马来西亚"}},
      {"country.pakistan", {"Pakistan", "Pakistan", "巴基斯坦"}},
      {"country.philippines", {"Philippines", "Philippines", "菲律宾"}},
      {"country.romania", {"Romania", "Romania", "罗马尼亚"}},
      {"country.russia", {"Russian Federation", "Russia", "俄罗斯"}},
      {"country.singapore", {"Singapore", "Singapore", "新加坡"}},
      {"country.sweden", {"Sweden", "Sweden", "瑞典"}},
      {"country.ukraine", {"Ukraine", "Ukraine", "乌克兰"}},
      {"country.unitedStates", {"United States", "United States", "美国"}},
      // What the money lacks for a listed player.
      {"short.funds",
       {"Transfer short\n{funds}  K", "Fee short\n{funds} K", "转会资金不足\n差{funds}万"}},
      {"short.wages",
       {"Wage short\n{wages}  K", "Wage short\n{wages} K", "工资空间不足\n差{wages}万"}},
      {"short.both",
       {"Transfer short\n{funds}  K\nWage short\n{wages}  K",
        "Fee short\n{funds} K\nWage short\n{wages} K",
        "转会资金不足\n差{funds}万\n工资空间不足\n差{wages}万"}},
      // The founding draft.
      {"draft.funds", {"Transfer：{funds}  K", "Transfer funds: {funds} K", "转会资金：{funds}万"}},
      {"draft.wages", {"Wage：{wages}  K", "Wage budget: {wages} K", "工资空间：{wages}万"}},
      {"draft.joinedCount",
       {"Players join team:{count}.", "Players signed: {count}", "已签约选手：{count}"}},
      {"draft.left",
       {"Left to spend: {funds}  K · wages {wages}  K",
        "Left to spend: {funds} K · wages {wages} K", "剩余：资金{funds}万 · 工资{wages}万"}},
      {"draft.signed", {"Signed", "Signed", "已签约"}},
      {"draft.previous", {"Previous", "Previous", "上一页"}},
      {"draft.next", {"Next", "Next", "下一页"}},
      {"draft.page",
       {"Page {page} / {pages}", "Page {page} / {pages}", "第{page}页 / 共{pages}页"}},
      {"draft.buy", {"Buy", "Buy", "签下"}},
      {"draft.reset", {"Reset", "Reset", "重置"}},
      {"draft.intro",
       {"     Now you  have 30k funds, the highest wage was 5k, you need to buy five players, "
        "transfer capital spending limit is no more than 25k, five players pay sum limit should "
        "not exceed 5k. Please click ok",
        "Sign five players to found your team. You have 25 K in transfer funds for their fees "
        "and 5 K of wage budget for their wages together. Tap OK to see the players.",
        "签下五名选手组建你的战队。你有25万转会资金用于支付转会费，五人的工资总额不能超过5万。"
        "点击确定查看选手。"}},
      {"draft.feeTooHigh",
       {"      This Player is higher than the price of your Transfer, you can not afford to buy "
        "the team, please re select a new Player.",
        "This player's fee is more than your transfer funds. Please choose another player.",
        "这名选手的转会费超出了你的转会资金，请另选一名选手。"}},
      {"draft.wageTooHigh",
       {"      The player wages higher than your salary, you are not allowed to sign the player, "
        "please re select a new player.",
        "This player's wage is more than your wage budget. Please choose another player.",
        "这名选手的工资超出了你的工资空间，请另选一名选手。"}},
      {"draft.bothTooHigh",
       {"      The player's worth or wages are higher than your transfer fees and wages, please "
        "re select a new player.",
        "This player's fee and wage are more than your funds and wage budget. Please choose "
        "another player.",
        "这名选手的转会费和工资都超出了你的预算，请另选一名选手。"}},
      {"draft.noBalance",
       {"      Your balance has been unable to buy the player. If you want to reset all the "
        "purchase of the program, click the reset button, if you want to see and click ok.",
        "What is left cannot pay for the players you still need. Tap Reset to undo every "
        "signing and start again, or OK to keep looking.",
        "剩余的资金已不够签下还需要的选手。点击重置撤销所有签约重新开始，或点击确定继续查看。"}},
      {"draft.failure",
       {"      Failure, your money is less than 0, all the players are reset, reset the transfer "
        "scheme.",
        "Your money ran below zero, so every signing was undone. Please plan your signings "
        "again.",
        "资金已不足零，所有签约均已撤销，请重新规划签约。"}},
      {"draft.bought",
       {"      {name}Ready to join your team, if successful transfer of funds will decline{funds}  "
        "K，The amount of wages will fall to{wages}  K。",
        "{name} is joining your team. Your transfer funds fall to {funds} K and your wage budget "
        "to {wages} K.",
        "{name}即将加盟你的战队。转会资金降至{funds}万，工资空间降至{wages}万。"}},
  };
  // Some originals overlap, and the row with more fixed characters wins. A text naming both
  // shortfalls also fits short.funds, with {funds} swallowing the middle, but short.both has 33
  // fixed characters against 18. card.line is the loosest of the card rows: "Middle Rd:   14"
  // reads as label "Middle Rd" and value 14, and the label then goes through attr.zl to give "Mid
  // lane: 14". The three blanks after its colon are part of the match. In draft.intro the 25 and 5
  // are written out rather than filled in, so a changed budget means editing all three columns.
  return entries;
}

}  // namespace fs::text::parts
