/*
 * Holds the wording of the start menu, save warnings, career file import and name entry as rows of
 * one constexpr array, handed out as a span that is read together with the other parts. Each row's
 * columns are indexed by Edition, so swapping two still compiles but shows the wrong language.
 * Callers ask by id and `fill` puts in the values; `translate` goes the other way and finds the
 * row from its filled original. The Original column is therefore a key as well as wording: its
 * leading blanks, double spaces and final line breaks count, and a stored message in a former
 * wording stays untranslated.
 */
#include "content/texts/TextParts.h"

namespace fs::text::parts {

// The start menu, the name entry, the word on the save, the career file and
// the messages of the founding draft.
std::span<const Entry> career() {
  // id, {Original, English, 中文}
  static constexpr Entry entries[] = {
      // The start menu.
      {"menu.tagline",
       {"Found a team. Win the league.", "Found a team. Win the league.", "组建战队，称霸联赛。"}},
      {"menu.newGame", {"New game", "New game", "新游戏"}},
      {"menu.continue", {"Continue", "Continue", "继续"}},
      {"menu.export", {"Export", "Export", "导出"}},
      {"menu.import", {"Import", "Import", "导入"}},
      {"menu.language", {"Language", "Language", "语言"}},
      {"menu.languageTitle",
       {"Choose the language of the game", "Choose the language of the game", "选择游戏语言"}},
      {"menu.quitTitle", {"Shut down", "Quit", "退出"}},
      {"menu.quitMessage",
       {"You want to quit?", "Do you want to quit the game?", "要退出游戏吗？"}},
      {"menu.quitYes", {"YES!", "Yes", "退出"}},
      {"menu.quitNo", {"NO!", "No", "取消"}},
      {"menu.wipeTitle", {"Start a new game?", "Start a new game?", "开始新游戏？"}},
      {"menu.keepCareer", {"Keep career", "Keep career", "保留生涯"}},
      {"menu.startNewGame", {"Start new game", "Start new game", "开始新游戏"}},
      {"menu.importTitle", {"Import this career?", "Import this career?", "导入这份生涯？"}},
      {"menu.importCareer", {"Import career", "Import career", "导入生涯"}},
      {"menu.yourTeam", {"your team", "your team", "你的战队"}},
      {"menu.noNameTeam", {"a team with no name", "a team with no name", "一支无名战队"}},
      {"menu.wipe",
       {"      This device holds a saved career: {team} in week {week}, {funds}  K in transfer "
        "funds. A new game deletes it for good: the squad, the money, the fans, the tables and "
        "the messages. Only the total of wins is kept.",
        "This device holds a saved career: {team} in week {week}, with {funds} K in transfer "
        "funds. A new game deletes it for good: the squad, the money, the fans, the tables and "
        "the messages. Only the total of wins is kept.",
        "本设备上有一份存档：{team}，第{week}周，转会资金{funds}万。开始新游戏会永久删除它："
        "阵容、资金、粉丝、积分榜和消息都将清空，只保留总胜场数。"}},
      // The word on the save.
      {"menu.storeDamaged",
       {"      The saved career could not be read. The damaged save was kept aside as {file}, "
        "and the game goes on with a new, empty save.",
        "The saved career could not be read. The damaged save was kept aside as {file}, and the "
        "game goes on with a new, empty save.",
        "无法读取存档。损坏的存档已另存为{file}，游戏将使用一份新的空存档继续。"}},
      {"menu.storeReadOnly",
       {"      The save can be read but not written on this device. Your career can be played, "
        "but nothing of it will be saved. Allow the game to write its save file, then start it "
        "again to keep your progress.",
        "The save can be read but not written on this device. Your career can be played, but "
        "nothing of it will be saved. Allow the game to write its save file, then start it again "
        "to keep your progress.",
        "本设备上的存档只能读取，无法写入。生涯可以继续，但不会保存任何进度。请允许游戏写入存档"
        "文件，然后重新启动游戏以保存进度。"}},
      {"menu.storeElsewhere",
       {"      The saved career is open in another running game. This game can be played, but "
        "nothing of it will be saved. Close the other game to keep playing your career.",
        "The saved career is open in another running game. This game can be played, but nothing "
        "of it will be saved. Close the other game to keep playing your career.",
        "存档正被另一个运行中的游戏使用。本游戏可以游玩，但不会保存任何进度。请关闭另一个游戏后"
        "再继续你的生涯。"}},
      {"menu.storeUnavailable",
       {"      The save could not be opened on this device. The game can be played, but nothing "
        "of it will be saved.",
        "The save could not be opened on this device. The game can be played, but nothing of it "
        "will be saved.",
        "无法在本设备上打开存档。游戏可以游玩，但不会保存任何进度。"}},
      // Export and import.
      {"menu.cannotKeep",
       {"      Career files cannot be kept on this device.",
        "Career files cannot be kept on this device.", "本设备无法保存生涯文件。"}},
      {"menu.nothingToExport",
       {"      There is no saved career to export yet. Found a team with New game first, then "
        "export it to keep a copy.",
        "There is no saved career to export yet. Found a team with New game first, then export "
        "it to keep a copy.",
        "还没有可以导出的生涯。请先通过新游戏组建战队，再导出一份备份。"}},
      {"menu.exported",
       {"      Your career was exported to {file}. Keep the file: Import on the start menu brings "
        "the career back, on this device or another.",
        "Your career was exported to {file}. Keep the file: Import on the start menu brings the "
        "career back, on this device or another.",
        "你的生涯已导出到{file}。请保管好这个文件：在开始菜单点击导入，即可在本设备或其他设备上"
        "恢复这份生涯。"}},
      {"menu.exportFailed",
       {"      The career could not be exported: {why}.",
        "The career could not be exported: {why}.", "无法导出生涯：{why}。"}},
      {"menu.cannotRead",
       {"      Career files cannot be read on this device.",
        "Career files cannot be read on this device.", "本设备无法读取生涯文件。"}},
      {"menu.cannotSaveImport",
       {"      This game cannot save right now, so a career cannot be imported. Nothing was "
        "imported: the career on this device stays as it was.",
        "This game cannot save right now, so a career cannot be imported. Nothing was imported: "
        "the career on this device stays as it was.",
        "游戏现在无法保存，因此不能导入生涯。没有导入任何内容，本设备上的生涯保持原样。"}},
      {"menu.noFile",
       {"      No career file could be read: {why}.", "No career file could be read: {why}.",
        "无法读取生涯文件：{why}。"}},
      {"menu.notOurs",
       {"      {file} is not a {game} career file. Nothing was imported: the career on this "
        "device stays as it was.",
        "{file} is not a {game} career file. Nothing was imported: the career on this device "
        "stays as it was.",
        "{file}不是{game}的生涯文件。没有导入任何内容，本设备上的生涯保持原样。"}},
      {"menu.otherVersion",
       {"      {file} was made by another version of {game} (career file version {version}; "
        "this game reads version {ours}). Nothing was imported: the career on this device stays "
        "as it was.",
        "{file} was made by another version of {game} (career file version {version}; this game "
        "reads version {ours}). Nothing was imported: the career on this device stays as it was.",
        "{file}由另一个版本的{game}生成（生涯文件版本{version}，本游戏读取版本{ours}）。没有导入"
        "任何内容，本设备上的生涯保持原样。"}},
      {"menu.damaged",
       {"      {file} is damaged: it was cut short or changed after it was exported. Nothing was "
        "imported: the career on this device stays as it was.",
        "{file} is damaged: it was cut short or changed after it was exported. Nothing was "
        "imported: the career on this device stays as it was.",
        "{file}已损坏：导出后被截断或改动过。没有导入任何内容，本设备上的生涯保持原样。"}},
      {"menu.refused",
       {"      {file} holds a value this game cannot use ({key}: {why}). Nothing was imported: "
        "the career on this device stays as it was.",
        "{file} holds a value this game cannot use ({key}: {why}). Nothing was imported: the "
        "career on this device stays as it was.",
        "{file}含有本游戏无法使用的数据（{key}：{why}）。没有导入任何内容，本设备上的生涯保持原样"
        "。"}},
      {"menu.importOver",
       {"      The file holds {team} in week {week} of season {season}, with {funds}  K in "
        "transfer funds. Importing it replaces the career on this device, {here} in week "
        "{hereWeek}, for good.",
        "The file holds {team} in week {week} of season {season}, with {funds} K in transfer "
        "funds. Importing it replaces the career on this device, {here} in week {hereWeek}, for "
        "good.",
        "文件中是{team}，第{season}赛季第{week}周，转会资金{funds}万。导入后将永久替换本设备上的"
        "生涯：{here}，第{hereWeek}周。"}},
      {"menu.importNew",
       {"      The file holds {team} in week {week} of season {season}, with {funds}  K in "
        "transfer funds. Import it to play it on this device.",
        "The file holds {team} in week {week} of season {season}, with {funds} K in transfer "
        "funds. Import it to play it on this device.",
        "文件中是{team}，第{season}赛季第{week}周，转会资金{funds}万。导入后即可在本设备上继续"
        "游玩。"}},
      {"menu.importCannotWrite",
       {"      The career could not be imported: the save cannot be written now. Nothing was "
        "imported: the career on this device stays as it was.",
        "The career could not be imported: the save cannot be written now. Nothing was imported: "
        "the career on this device stays as it was.",
        "无法导入生涯：现在无法写入存档。没有导入任何内容，本设备上的生涯保持原样。"}},
      {"menu.imported",
       {"      {team} is on this device now. Tap Continue to play on.",
        "{team} is on this device now. Tap Continue to play on.",
        "{team}已导入本设备。点击继续即可接着玩。"}},
      // Why a career file holds a value the game cannot use.
      {"file.unknownKey",
       {"a key the game does not keep", "a key the game does not keep", "游戏不保存的键"}},
      {"file.notWholeNumber", {"not a whole number", "not a whole number", "不是整数"}},
      {"file.notNumber", {"not a number", "not a number", "不是数字"}},
      {"file.notText", {"not a text", "not a text", "不是文本"}},
      {"file.notTexts", {"not a list of texts", "not a list of texts", "不是文本列表"}},
      {"file.notWholeNumbers",
       {"not a list of whole numbers", "not a list of whole numbers", "不是整数列表"}},
      {"file.notRecords", {"not a list of records", "not a list of records", "不是记录列表"}},
      {"file.notValue", {"not a value", "not a value", "不是有效数据"}},
      {"file.noSquad", {"no squad", "no squad", "没有阵容"}},
      {"file.notFivePlayers",
       {"not five readable players", "not five readable players", "不是五名可读取的选手"}},
      // The name entry.
      {"name.title", {"Name your team", "Name your team", "为你的战队命名"}},
      {"name.hint",
       {"The name your fans will chant, up to 16 characters.",
        "The name your fans will chant, up to 16 characters.",
        "粉丝们将高喊的名字，最多16个字符。"}},
      {"name.tapHere",
       {"Tap here to name your team", "Tap here to name your team", "点击这里为战队命名"}},
      {"name.count", {"{used} / {most}", "{used} / {most}", "{used} / {most}"}},
      {"name.onlySpaces",
       {"      A team name needs at least one letter, number or sign that is not a space. Please "
        "type your team's name.",
        "A team name needs at least one letter, number or sign that is not a space. Please type "
        "your team's name.",
        "战队名称至少需要一个不是空格的字母、数字或符号。请输入你的战队名称。"}},
      {"name.check",
       {"      Your team name is:{name} Click on the confirm. Start your game, Brennick "
        "career.\n\n ",
        "Your team will be called {name}. Tap Ok to found it and start your career.",
        "你的战队名称是：{name}。点击确定，开始你的执教生涯。"}},
      // The founding draft's message on each player who joins.
      {"draft.joined",
       {"{name}Already transfer to{team}.Transfer：{fee}  K.\nbecause{name}Join in, team fans "
        "increased{fans}.",
        "{name} has moved to {team}. Transfer: {fee} K.\nWith {name} joining, the team gained "
        "{fans} fans.",
        "{name}已转会加盟{team}，转会费{fee}万。\n{name}的加盟让战队粉丝增加了{fans}人。"}},
  };
  // The array is static, so the span stays valid after the return. Its length follows the rows,
  // but a row with only two texts still compiles and leaves Chinese empty. Placeholders go by
  // name, not position: menu.importOver puts week before season in English and season before week
  // in Chinese. If file.notNumber fills {why} in menu.refused, `translate` turns "not a number"
  // into "不是数字" as well. Some texts quote other labels or limits, such as Import in menu.exported
  // or 16 in name.hint; nothing fills these in, so they must be edited along with what they quote.
  return entries;
}

}  // namespace fs::text::parts
