#pragma once
// The hub's inbox: the queue of messages still to read (`xxArr`) and the
// archive of the ones already read (`readMessages`). A message leaves the
// queue only once it was shown and tapped away; it then goes into the
// archive, which keeps the last few and lets the oldest go. Rules only: no
// display.
#include <cstddef>
#include <string>
#include <vector>

#include "rules/career/Career.h"

namespace fs::inbox {

// How many read messages the archive keeps.
inline constexpr std::size_t kKeptRead = 50;

// The first message of the queue has been read: it leaves the queue and, for
// a career that keeps its memory, is added last to the archive, whose oldest
// go beyond kKeptRead. Notes `xxArr` (and `readMessages`) in `changes`.
// An empty queue changes nothing: false.
bool readFirst(Career& c, Changes& changes);

// The archive as the player reads it: the newest message first.
std::vector<std::string> newestFirst(const Career& c);

}  // namespace fs::inbox
