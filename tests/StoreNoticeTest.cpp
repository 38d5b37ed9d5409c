// What the start menu says about a save store that came up read-only: the
// saved career is played, and the user is told that nothing will be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "driver/HeadlessPlatform.h"
#include "platform/store/SqliteStore.h"
#include "screens/career/StoreOpen.h"
#include "tests/TempDir.h"

namespace fs {
namespace {

namespace sfs = std::filesystem;

class StoreNotice : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir.empty()); }
  testing::TempDir folder{"fivestack-notice"};
  const sfs::path dir = folder.path;
};

TEST_F(StoreNotice, StartMenuSaysWhenTheSaveCannotBeWritten) {
  {
    SqliteStore s;
    ASSERT_EQ(s.open(dir), OpenResult::Opened);
    s.write("dqz", 7);
    ASSERT_TRUE(s.flush(5000));
  }
  // Opened as a game without write access to its file would open it (the
  // store tests make such a file for real where the machine allows).
  auto disk = std::make_unique<SqliteStore>();
  disk->simulateNoWriteAccess(true);
  OpenedStore opened = openSaveStore(std::move(disk), dir.string());
  ASSERT_EQ(opened.status, StoreStatus::ReadOnly);
  HeadlessPlatform platform;
  Game game(platform, std::move(opened), 1);
  game.rt.runFrames(1);

  const rt::Node* box = game.rt.root().find("index/ggb");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->shownOnStage());
  const auto* text = dynamic_cast<const rt::TextField*>(game.rt.root().find("index/ggb/box/wz"));
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text.find("can be read but not written"), std::string::npos) << text->text;
  EXPECT_NE(text->text.find("nothing of it will be saved"), std::string::npos) << text->text;
  // The saved career is there to be played, and a change stays in memory.
  EXPECT_EQ(game.store->readInt("dqz"), 7);
  game.store->write("dqz", 8);
  EXPECT_FALSE(game.store->flush(5000));
  EXPECT_EQ(game.store->readInt("dqz"), 8);
}

}  // namespace
}  // namespace fs
