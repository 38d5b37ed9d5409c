// The driver program itself: one command a line in, one JSON object a line
// out, and the exit code of the game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameFixture.h"

namespace fs {
namespace {

using nlohmann::json;

struct Session {
  // Stays -1 unless the program exits by itself, so a crash can't pass for exit code 0.
  int exitCode = -1;
  std::vector<json> answers;
};

// Runs the program through the shell with the script as its input, then parses each output line;
// json::parse throws on a line that is not JSON. The store sits under dir, so a second call with
// the same dir finds what the first one kept.
Session drive(const std::string& dir, const std::string& script, const std::string& options = "") {
  const std::string in = dir + "/script.txt", out = dir + "/answers.txt";
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the program starts.
  std::ofstream(in) << script;
  const std::string cmd = std::string(FIVESTACK_DRIVE_BIN) + " --store " + dir + "/store " +
                          options + " < " + in + " > " + out;
  const int status = std::system(cmd.c_str());
  Session s;
  // system() gives a wait status, not the exit code itself; death by a signal gives -1.
  s.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream answers(out);
  std::string line;
  while (std::getline(answers, line)) s.answers.push_back(json::parse(line));
  return s;
}

TEST(DriveProgram, AnswersEveryLineAndEndsWithTheQuitDialog) {
  testing::TempDir dir;
  const Session s = drive(dir.path,
                          "get index/newa\n"
                          "bogus\n"
                          "tap index/newa\n"
                          "wait 200\n"
                          "type index/BEGIN/zdmc 龍騰 戰隊\n"
                          "key back\n"
                          "dialog\n"
                          "dialog YES!\n"
                          "get index/newa\n",
                          "--seed 42");
  EXPECT_EQ(s.exitCode, 0);
  // The game ended at "YES!": the last line got no answer.
  ASSERT_EQ(s.answers.size(), 8u);
  EXPECT_EQ(s.answers[0]["node"]["kind"], "ANN");
  EXPECT_EQ(s.answers[0]["node"]["label"], "New game");
  // An unknown command is answered too, so answers[i] still belongs to script line i + 1.
  EXPECT_FALSE(s.answers[1]["ok"]);
  EXPECT_EQ(s.answers[2]["target"], "index/newa");
  EXPECT_EQ(s.answers[4]["text"], "龍騰 戰隊");
  EXPECT_EQ(s.answers[6]["dialog"]["title"], "Shut down");
  EXPECT_EQ(s.answers[7]["exit"], 0);
}

TEST(DriveProgram, StoreOutlivesARunAndShotWritesAPicture) {
  testing::TempDir dir;
  // This run's answers are dropped; the next call overwrites both text files but keeps the store.
  drive(dir.path, "put zdmc \"Alpha\"\nquit\n");
  const Session s = drive(dir.path, "store\nshot " + dir.path + "/menu.png\nquit\n");
  EXPECT_EQ(s.exitCode, 0);
  // Three commands, three answers: quit is answered as well.
  ASSERT_EQ(s.answers.size(), 3u);
  EXPECT_EQ(s.answers[0]["store"]["zdmc"], "Alpha");
  EXPECT_TRUE(s.answers[1]["ok"]);
  EXPECT_TRUE(std::filesystem::exists(dir.path + "/menu.png"));
}

}  // namespace
}  // namespace fs
