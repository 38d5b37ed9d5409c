/*
 * Provides the wording of the read message archive, the best lineup proposal and the favourite
 * hero mark, as a span over one static array. Numbers come in by name, so each edition words its
 * counters freely: 11, 20 and 34 in inbox.page give "11-20 of 34" or "第11-20条，共34条".
 */
#include "content/texts/TextParts.h"

namespace fs::text::parts {

// lineup.proposal quotes the button text of lineup.use inside its sentence, so a new label there
// has to be repeated in the same column here.
std::span<const Entry> inbox() {
  // id, {Original, English, 中文}
  static constexpr Entry entries[] = {
      // The hub's button beside the message count, and the archive it opens.
      {"inbox.open", {"Read", "Read", "已读"}},
      {"inbox.title", {"Read messages", "Read messages", "已读消息"}},
      {"inbox.hint",
       {"Newest first. Tap a message to read it whole.",
        "Newest first. Tap a message to read it whole.", "最新的在前。点击一条消息可阅读全文。"}},
      {"inbox.empty",
       {"No message read yet. The messages you read on the hub are kept here.",
        "No message read yet. The messages you read on the hub are kept here.",
        "还没有读过的消息。在主界面读过的消息会保存在这里。"}},
      {"inbox.page",
       {"{from}-{to} of {count}", "{from}-{to} of {count}", "第{from}-{to}条，共{count}条"}},
      {"inbox.newer", {"Newer", "Newer", "较新"}},
      {"inbox.older", {"Older", "Older", "较早"}},
      {"inbox.close", {"Close", "Close", "关闭"}},
      {"inbox.message",
       {"Message {number} of {count}", "Message {number} of {count}", "第{number}条，共{count}条"}},
      {"inbox.back", {"Back", "Back", "返回"}},
      // The tactical layout's best lineup.
      {"lineup.best", {"Best lineup", "Best lineup", "最佳阵容"}},
      {"lineup.use", {"Use lineup", "Use lineup", "采用阵容"}},
      {"lineup.back", {"Back", "Back", "返回"}},
      {"lineup.proposal",
       {"The best lineup: every player where the five positions add up highest, {total} in all. "
        "Use lineup saves it as your layout.",
        "The best lineup: every player where the five positions add up highest, {total} in all. "
        "Use lineup saves it as your layout.",
        "最佳阵容：每名队员都在使五个位置评分总和最高的位置上，合计{total}。点击“采用阵容”保存为"
        "你的阵容。"}},
      // The hero choice of the match marks the player's favourite heroes.
      {"lineup.favourites",
       {"Gold dot: one of his favourite heroes", "Gold dot: one of his favourite heroes",
        "金点：他最喜欢的英雄之一"}},
  };
  // inbox.back and lineup.back share the original "Back" and agree in the other columns, so
  // `translate` gives the same word whichever row it finds; changing only one would break that.
  return entries;
}

}  // namespace fs::text::parts
