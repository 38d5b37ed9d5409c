// The language of the game: chosen on the start menu or by the driver, shown
// at once, kept on the device across relaunches and new games, never carried
// by a career file, and read as the original one from anything the store
// holds that is not the number of an edition.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/Texts.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

using nlohmann::json;

class Language : public GameTest {
 protected:
  std::string label(const std::string& path) { return node(path)["label"]; }
};

TEST_F(Language, TheChoiceOnTheStartMenuShowsAtOnceAndSurvivesARelaunch) {
  EXPECT_EQ(label("index/newa"), "New game");
  EXPECT_FALSE(store().contains("edition"));
  run("tap index/language");
  ASSERT_TRUE(exists("index/YUYAN"));
  EXPECT_EQ(label("index/YUYAN/original"), "Original");
  EXPECT_EQ(label("index/YUYAN/english"), "English");
  EXPECT_EQ(label("index/YUYAN/chinese"), "中文");
  EXPECT_GE(node("index/language")["bounds"][3].get<double>(), 44);

  run("tap index/YUYAN/chinese");
  run("tick");
  EXPECT_FALSE(exists("index/YUYAN"));
  EXPECT_EQ(label("index/newa"), "新游戏");
  EXPECT_EQ(node("index/tagline")["text"], "组建战队，称霸联赛。");
  EXPECT_EQ(store()["edition"], 2);

  run("restart");
  EXPECT_EQ(label("index/newa"), "新游戏");
  // The choice shows the edition in use, and going back changes nothing.
  run("tap index/language");
  EXPECT_EQ(label("index/YUYAN/original"), "原版");
  run("tap index/YUYAN/close");
  run("tick");
  EXPECT_FALSE(exists("index/YUYAN"));
  EXPECT_EQ(store()["edition"], 2);

  // The screens opened after the switch are in the new language.
  run("tap index/newa");
  run("wait 200");
  EXPECT_EQ(node("index/BEGIN/title")["text"], "为你的战队命名");
}

TEST_F(Language, TheDriverChoosesItAndRefusesAnUnknownOne) {
  EXPECT_EQ(run("edition english")["edition"], "english");
  EXPECT_EQ(store()["edition"], 1);
  run("edition original");
  EXPECT_EQ(store()["edition"], 0);
  EXPECT_EQ(label("index/newa"), "New game");
  EXPECT_FALSE(send("edition klingon")["ok"].get<bool>());
  EXPECT_FALSE(send("edition")["ok"].get<bool>());
  EXPECT_EQ(store()["edition"], 0);
}

TEST_F(Language, ANewGameKeepsItAndACareerFileDoesNotCarryIt) {
  // The key as a relaunch would find it; the running game plays on in the original.
  put("edition", 2);
  foundCareer("Night Owls", {1, 2, 3, 4, 5});
  ASSERT_TRUE(exists("index/GAME"));
  EXPECT_EQ(store()["edition"], 2);

  run("restart");
  const std::string file = dir.path + "/owls.json";
  run("export " + file);
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const json exported = json::parse(text.str());
  EXPECT_FALSE(exported["keys"].contains("edition"));

  // Importing the file on a device in English keeps that device's language.
  run("tap index/ggb/box/a2");
  run("edition english");
  run("import " + file);
  run("press Import career");
  EXPECT_EQ(store()["edition"], 1);
}

TEST_F(Language, AStoredValueThatIsNoEditionReadsAsTheOriginal) {
  const json values[] = {"2", 3, -1, 1.5};
  for (const json& v : values) {
    put("edition", v);
    run("restart");
    EXPECT_EQ(label("index/newa"), "New game") << v.dump();
  }
  put("edition", 1);
  run("restart");
  EXPECT_EQ(node("index/language")["label"], text::get(text::Edition::English, "menu.language"));
}

}  // namespace
}  // namespace fs::testing
