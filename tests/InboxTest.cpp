// The inbox's rule: a read message leaves the queue and goes last into the
// archive, which keeps the newest 50; a comparison career without memory
// keeps none. Tested on a career and a store in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "rules/season/Inbox.h"

namespace fs {
namespace {

// Both ends count: from 1 to 49 gives 49 texts, and a from above to gives an empty list.
std::vector<std::string> numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(cat(stem, k));
  return out;
}

// True when the read noted f among the written fields. A missing field gives false, so a test can
// also check that a field was left out.
bool notes(const Changes& changes, Field f) {
  return std::find(changes.written.begin(), changes.written.end(), f) != changes.written.end();
}

TEST(Inbox, AReadMessageMovesFromTheQueueToTheArchiveWhichKeepsTheNewestFifty) {
  struct Case {
    const char* what;
    std::vector<std::string> queue;
    std::vector<std::string> archive;
    std::vector<std::string> queueAfter;
    std::vector<std::string> archiveAfter;
  };
  const std::vector<Case> cases = {
      {"the first message into an empty archive", {"a", "b"}, {}, {"b"}, {"a"}},
      {"added after the older ones", {"c"}, {"a", "b"}, {}, {"a", "b", "c"}},
      {"the same text twice is kept twice", {"a"}, {"a"}, {}, {"a", "a"}},
      {"an empty text is still a message", {""}, {"a"}, {}, {"a", ""}},
      {"49 kept grow to 50",
       {"new"},
       numbered("m", 1, 49),
       {},
       [] {
         // 49 old messages and the new one make exactly 50, so none may be dropped yet.
         auto v = numbered("m", 1, 49);
         v.push_back("new");
         return v;
       }()},
      {"at 50 the oldest goes",
       {"new"},
       numbered("m", 1, 50),
       {},
       [] {
         // 50 and the new one make 51, one too many, so the list starts at 2: 49 old messages and
         // the new one.
         auto v = numbered("m", 2, 50);
         v.push_back("new");
         return v;
       }()},
      {"more than 50 from a tool are cut to the newest",
       {"new"},
       numbered("m", 1, 70),
       {},
       [] {
         // 70 and the new one make 71, so 21 must go in this single read: 22 to 70 are 49
         // messages, and the new one is the fiftieth.
         auto v = numbered("m", 22, 70);
         v.push_back("new");
         return v;
       }()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Each case gets its own store and career, so no messages carry over from the case before.
    MemoryStore store;
    Career c(store);
    c.xxArr = k.queue;
    c.readMessages = k.archive;
    Changes changes;
    EXPECT_TRUE(inbox::readFirst(c, changes));
    EXPECT_EQ(c.xxArr, k.queueAfter);
    EXPECT_EQ(c.readMessages, k.archiveAfter);
    EXPECT_LE(c.readMessages.size(), inbox::kKeptRead);
    // Both lists changed, so both must be in the notes that a caller hands on to save.
    EXPECT_TRUE(notes(changes, Field::xxArr));
    EXPECT_TRUE(notes(changes, Field::readMessages));
  }
}

TEST(Inbox, AnEmptyQueueChangesNothing) {
  MemoryStore store;
  Career c(store);
  c.readMessages = {"a"};
  Changes changes;
  // False tells the caller that there was no message to read, and the empty notes leave nothing to
  // save.
  EXPECT_FALSE(inbox::readFirst(c, changes));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(c.readMessages, std::vector<std::string>{"a"});
}

TEST(Inbox, ACareerWithoutMemoryReadsButArchivesNothing) {
  MemoryStore store;
  Career c(store);
  c.keepsMemory = false;
  c.xxArr = {"a", "b"};
  Changes changes;
  EXPECT_TRUE(inbox::readFirst(c, changes));
  EXPECT_EQ(c.xxArr, std::vector<std::string>{"b"});
  EXPECT_TRUE(c.readMessages.empty());
  EXPECT_TRUE(notes(changes, Field::xxArr));
  EXPECT_FALSE(notes(changes, Field::readMessages));
  save(c, changes);
  // The store's key is all lower case, unlike the field's name. It must be absent altogether, not
  // present with an empty list.
  EXPECT_FALSE(store.readJson("readmessages").has_value());
}

TEST(Inbox, TheQueueAndTheArchiveLandInOneSaveAndReadBackNewestFirst) {
  MemoryStore store;
  Career c(store);
  c.xxArr = {"first", "second"};
  // Each pass reads one message and saves it with fresh notes, so the second save has to keep what
  // the first one archived.
  for (int k = 0; k < 2; ++k) {
    Changes changes;
    inbox::readFirst(c, changes);
    save(c, changes);
  }
  // A second career on the same store shares nothing else with the first, so what it holds after
  // kaishi came through the saves.
  Career again(store);
  kaishi(again);
  EXPECT_TRUE(again.xxArr.empty());
  EXPECT_EQ(again.readMessages, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(inbox::newestFirst(again), (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace fs
