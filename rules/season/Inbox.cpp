#include "rules/season/Inbox.h"

#include <iterator>

namespace fs::inbox {

bool readFirst(Career& c, Changes& changes) {
  if (c.xxArr.empty()) return false;
  std::string read = std::move(c.xxArr.front());
  c.xxArr.erase(c.xxArr.begin());
  changes.write(Field::xxArr);
  if (!c.keepsMemory) return true;
  c.readMessages.push_back(std::move(read));
  // A store that held more than the archive keeps (a tool's put) is cut
  // back to its newest ones as well.
  if (c.readMessages.size() > kKeptRead) {
    const auto excess = static_cast<std::ptrdiff_t>(c.readMessages.size() - kKeptRead);
    c.readMessages.erase(c.readMessages.begin(), c.readMessages.begin() + excess);
  }
  changes.write(Field::readMessages);
  return true;
}

std::vector<std::string> newestFirst(const Career& c) {
  return {c.readMessages.rbegin(), c.readMessages.rend()};
}

}  // namespace fs::inbox
