// The read messages, played by taps: a message read on the hub goes into the
// archive in the flush that takes it off the queue, the archive shows the
// newest first a page at a time and a message whole on a tap, and an old or
// damaged store opens it empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/store/SqliteStore.h"

namespace fs {
namespace {

using nlohmann::json;

constexpr const char* kArchive = "index/GAME/READ";

class Archive : public testing::GameTest {
 protected:
  bool shown(const std::string& path) { return exists(path) && node(path)["visible"]; }
  std::string text(const std::string& path) { return node(path)["text"]; }
  std::string row(int k) { return text(cat(kArchive, "/box/msg", k, "/preview")); }
  void openArchive() {
    run("tap index/GAME/archive");
    ASSERT_TRUE(shown(kArchive));
  }
  // A message shown by the reader and tapped away, and its half second over.
  void readOne() {
    run("tap index/GAME/nxiao");
    run("wait 500");
  }
};

TEST_F(Archive, AMessageReadOnTheHubIsKeptNewestFirstAndTheCountHoldsOnlyUnreadOnes) {
  openHub({{"xxArr", {"First news", "Second news", "Third news"}}});
  run("tick");
  EXPECT_TRUE(shown("index/GAME/archive"));
  run("tap index/GAME/xiaoan");
  run("wait 200");
  run("tap index/GAME/nxiao");
  run("wait 490");
  EXPECT_FALSE(store().contains("readmessages"));  // not before it leaves the queue
  run("wait 10");
  // The queue and the archive changed in the same flush.
  json s = store();
  EXPECT_EQ(s["xxArr"], json({"Second news", "Third news"}));
  EXPECT_EQ(s["readmessages"], json({"First news"}));
  run("wait 500");
  readOne();
  run("tick");
  EXPECT_EQ(text("index/GAME/xiaoan/count/n"), "1");
  readOne();  // the second slide, and the third message read
  EXPECT_EQ(store()["readmessages"], json({"First news", "Second news", "Third news"}));

  // The popup says "no new messages"; taps on it add nothing.
  run("tap index/GAME/nxiao");
  run("wait 1000");
  EXPECT_EQ(store()["readmessages"].size(), 3u);
  EXPECT_FALSE(shown("index/GAME/xiaoan"));

  openArchive();
  EXPECT_EQ(row(1), "Third news");
  EXPECT_EQ(row(2), "Second news");
  EXPECT_EQ(row(3), "First news");
  EXPECT_FALSE(shown(cat(kArchive, "/box/msg4")));
  EXPECT_EQ(text(cat(kArchive, "/box/page")), "1-3 of 3");
  EXPECT_FALSE(shown(cat(kArchive, "/box/empty")));

  // Kept over a restart.
  run("restart");
  run("tap index/dq");
  run("wait 200");
  openArchive();
  EXPECT_EQ(row(1), "Third news");
  run("press Close");
  EXPECT_FALSE(exists(kArchive));
}

TEST_F(Archive, PagesTurnOverTheOlderMessagesAndATapShowsOneWhole) {
  std::vector<std::string> read;
  for (int k = 1; k <= 12; ++k) read.push_back(cat("Message number ", k));
  const std::string whole(400, 'w');
  read[5] = whole;  // the sixth oldest: the seventh newest
  openHub({{"readmessages", read}});
  openArchive();
  const std::string box = cat(kArchive, "/box/");
  EXPECT_EQ(row(1), "Message number 12");
  EXPECT_EQ(text(box + "page"), "1-5 of 12");
  EXPECT_FALSE(node(box + "newer")["taps"]);  // nothing newer than the newest
  run("press Newer");
  EXPECT_EQ(row(1), "Message number 12");

  run("press Older");
  EXPECT_EQ(row(1), "Message number 7");
  EXPECT_EQ(row(2), whole);
  EXPECT_EQ(text(box + "page"), "6-10 of 12");
  run("press Older");
  EXPECT_EQ(row(1), "Message number 2");
  EXPECT_EQ(row(2), "Message number 1");
  EXPECT_FALSE(shown(box + "msg3"));
  EXPECT_EQ(text(box + "page"), "11-12 of 12");
  EXPECT_FALSE(node(box + "older")["taps"]);
  run("press Older");
  EXPECT_EQ(text(box + "page"), "11-12 of 12");
  run("press Newer");

  // The long one read whole, under its number.
  run(cat("tap ", box, "msg2"));
  EXPECT_TRUE(shown(cat(kArchive, "/ggb")));
  EXPECT_EQ(text(cat(kArchive, "/ggb/box/wz")), whole);
  EXPECT_EQ(text(cat(kArchive, "/ggb/box/title")), "Message 7 of 12");
  run("press Back");
  EXPECT_FALSE(shown(cat(kArchive, "/ggb")));
  EXPECT_TRUE(shown(kArchive));
  // A tap on the hub under the panel reaches the veil, not the hub.
  EXPECT_EQ(run("tap index/GAME/gzz")["target"], cat(kArchive, "/veil"));
}

TEST_F(Archive, TheFiftyKeptLetTheOldestGoWhenOneMoreIsRead) {
  std::vector<std::string> read;
  for (int k = 1; k <= 50; ++k) read.push_back(cat("Old ", k));
  openHub({{"readmessages", read}, {"xxArr", json::array({"Fresh"})}});
  run("tick");
  run("tap index/GAME/xiaoan");
  run("wait 200");
  readOne();
  const json kept = store()["readmessages"];
  ASSERT_EQ(kept.size(), 50u);
  EXPECT_EQ(kept.front(), "Old 2");
  EXPECT_EQ(kept.back(), "Fresh");
}

TEST_F(Archive, AStoreWithoutTheKeyOrWithAWrongValueOpensItEmpty) {
  openHub();
  openArchive();
  EXPECT_TRUE(shown(cat(kArchive, "/box/empty")));
  EXPECT_FALSE(shown(cat(kArchive, "/box/msg1")));
  EXPECT_EQ(text(cat(kArchive, "/box/page")), "");
  run("tap " + cat(kArchive, "/box/msg1"));  // hidden: nothing to read
  EXPECT_FALSE(shown(cat(kArchive, "/ggb")));

  // A number where the texts belong is no archive at all.
  drive.reset();
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir.path), OpenResult::Opened);
    s.write("readmessages", Value(std::int32_t{7}));
    ASSERT_TRUE(s.flush(kMinRoom));
  }
  drive = std::make_unique<Driver>(dir.path, 7);
  run("tap index/dq");
  run("wait 200");
  openArchive();
  EXPECT_TRUE(shown(cat(kArchive, "/box/empty")));
}

}  // namespace
}  // namespace fs
