// Export and Import on the start menu, by taps: a career in the middle of a
// season taken to a new device plays its next week there exactly as it would
// have at home; every bad file is refused with its reason and leaves the
// career on the device as it was; and a game that cannot save imports nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "GameFixture.h"
#include "platform/Cat.h"
#include "rules/career/CareerFile.h"
#include "rules/career/Checksum.h"

namespace fs {
namespace {

using nlohmann::json;
namespace sfs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ExportImport : public testing::GameTest {
 protected:
  // A career founded by taps, then taken to week 24 of its second season: a
  // match week of the championship group, with a layout, points and a past
  // season.
  void midSeason() {
    foundCareer("Night Owls", {3, 8, 13, 18, 23});
    run("press Ok");  // the welcome notice
    const json squad = store()["heroarr"];
    json lineup = json::array();
    for (const auto& p : squad) lineup.push_back(p["namea"]);
    ASSERT_EQ(lineup.size(), 5u);
    put("zrArr", lineup);
    put("dqz", 24);
    put("sj", 1);
    put("season", 2);
    put("zhiji", 18.5);
    for (int k = 1; k <= 16; ++k) put(cat("zdjf", k), k % 4);
    put("seasonhistory", json::array({json{{"season", 1},
                                           {"week", 52},
                                           {"qualifier", 3},
                                           {"group", 6},
                                           {"round", 44},
                                           {"won", 0},
                                           {"prize", 8}}}));
    run("restart");
  }
  // The match week on the open hub, by taps, through its results board.
  void playMatchWeek() {
    run("press Match");
    ASSERT_TRUE(exists("index/GAME/BISHAI"));
    playMatchToTheEnd();
    run("wait 2000");
    run("press Continue");
    run("tick");
    if (drive->game().ads.interstitialShown()) run("tap ads/interstitial/close");
    run("tick");
    ASSERT_TRUE(exists("index/GAME/BLDZA"));
    run("tap index/GAME/BLDZA");
    run("tick");
  }
  void continueToHub() {
    run("tap index/dq");
    run("wait 800");
    ASSERT_TRUE(exists("index/GAME"));
  }
  // The keys of the career in a store's answer; the driver's own files are none of them.
  static json careerKeys(const json& stored) {
    json out = json::object();
    for (const std::string& k : keptKeys()) {
      if (stored.contains(k)) out[k] = stored[k];
    }
    return out;
  }
  std::string file(const std::string& name) { return (sfs::path(dir.path) / name).string(); }
};

TEST_F(ExportImport, AMidSeasonCareerPlaysOnOnAnotherDeviceAsAtHome) {
  midSeason();
  const json home = store();
  const json exported = run("export " + file("owls.json"));
  EXPECT_EQ(exported["target"], "index/export");
  EXPECT_NE(exported["notice"].get<std::string>().find(file("owls.json")), std::string::npos);
  run("press Ok");
  ASSERT_TRUE(sfs::exists(file("owls.json")));
  // Export changes nothing at home.
  EXPECT_EQ(store(), home);

  // Another device, with its own career of another team on it.
  testing::TempDir otherDir;
  auto other = std::make_unique<Driver>(otherDir.path, 7);
  std::swap(drive, other);
  openHub({{"zdmc", "Old Team"}, {"dqz", 9}});
  run("restart");
  const json asked = run("import " + file("owls.json"));
  EXPECT_EQ(asked["title"], "Import this career?");
  const std::string question = asked["notice"];
  EXPECT_NE(question.find("Night Owls in week 24 of season 2"), std::string::npos) << question;
  EXPECT_NE(question.find("18.5  K"), std::string::npos) << question;
  EXPECT_NE(question.find("Old Team in week 9"), std::string::npos) << question;
  run("press Import career");
  EXPECT_NE(
      node("index/ggb/box/wz")["text"].get<std::string>().find("Night Owls is on this device"),
      std::string::npos);
  run("press Ok");
  EXPECT_EQ(careerKeys(store()), careerKeys(home));
  EXPECT_EQ(career()["ZDMC"], "Night Owls");

  // Both devices play week 24 from their start menus with the same seed and taps.
  continueToHub();
  playMatchWeek();
  const json away = store();
  std::swap(drive, other);
  continueToHub();
  playMatchWeek();
  EXPECT_EQ(store()["dqz"], 25);
  EXPECT_EQ(careerKeys(away), careerKeys(store()));
  // The week's points went in.
  int moved = 0;
  for (int k = 1; k <= 16; ++k) moved += away[cat("zdjf", k)] != home[cat("zdjf", k)] ? 1 : 0;
  EXPECT_GE(moved, 8);
}

TEST_F(ExportImport, EveryBadFileIsRefusedWithItsReasonAndTheCareerStays) {
  midSeason();
  run("export " + file("good.json"));
  run("press Ok");
  const std::string good = readFile(file("good.json"));
  // Another career on the device the bad files are tried on.
  run("put zdmc \"Keep Me\"");
  run("restart");
  const json before = store();

  auto sealed = [&](const std::function<void(json&)>& edit) {
    json f = json::parse(good);
    edit(f);
    const json body{{"format", f["format"]}, {"version", f["version"]}, {"keys", f["keys"]}};
    f["checksum"] = "sha256:" + sha256Hex(body.dump());
    return f.dump();
  };
  std::string changed = good;
  changed.replace(changed.find("\"dqz\": 24"), 9, "\"dqz\": 50");
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"a picture", "\x89PNG\r\n\x1a\n", "is not a Fivestack career file"},
      {"another program's JSON", R"({"name":"Night Owls"})", "is not a Fivestack career file"},
      {"a later version", sealed([](json& f) { f["version"] = 3; }),
       "was made by another version of Fivestack (career file version 3; this game reads "
       "version 1)"},
      {"cut short", good.substr(0, good.size() / 3), "is damaged"},
      {"changed by hand", changed, "is damaged"},
      {"a squad of four", sealed([](json& f) { f["keys"]["heroarr"].erase(0); }),
       "holds a value this game cannot use (heroarr: not five readable players)"},
      {"funds as a text", sealed([](json& f) { f["keys"]["zhiji"] = "lots"; }),
       "holds a value this game cannot use (zhiji: not a number)"},
  };
  for (const auto& c : cases) {
    writeFile(file("bad.json"), c.text);
    const json answer = run("import " + file("bad.json"));
    const std::string notice = answer.value("notice", "");
    EXPECT_NE(notice.find("bad.json " + std::string(c.says)), std::string::npos)
        << c.what << ": " << notice;
    EXPECT_NE(notice.find("Nothing was imported"), std::string::npos) << c.what;
    EXPECT_EQ(answer["title"], "") << c.what << ": no question is asked";
    run("press Ok");
    EXPECT_EQ(store(), before) << c.what;
  }
  // A file that cannot be read, and a good file the player keeps out.
  const json missing = run("import " + file("nothing-here.json"));
  EXPECT_NE(missing["notice"].get<std::string>().find("cannot be opened"), std::string::npos);
  run("press Ok");
  run("import " + file("good.json"));
  run("press Keep career");
  EXPECT_EQ(store(), before);
  // The career on the device is the one Continue opens.
  continueToHub();
  EXPECT_EQ(career()["ZDMC"], "Keep Me");
}

TEST_F(ExportImport, NothingToExportAndAGameThatCannotSaveImportsNothing) {
  const json none = run("export " + file("none.json"));
  EXPECT_NE(none["notice"].get<std::string>().find("no saved career to export"), std::string::npos);
  EXPECT_FALSE(sfs::exists(file("none.json")));
  run("press Ok");

  midSeason();
  run("export " + file("owls.json"));
  run("press Ok");
  // A second game on the same store plays without saving: it takes no career in.
  Driver second(dir.path, 7);
  const json refused = second.handle("import " + file("owls.json"));
  second.handle("press Ok");  // the word that the career is open elsewhere came first
  const json again = second.handle("import " + file("owls.json"));
  EXPECT_NE(again.value("notice", "").find("cannot save right now"), std::string::npos)
      << refused.dump() << again.dump();
  EXPECT_EQ(second.handle("store")["store"].size(), 0u);

  // Export and Import wait while the start menu is covered or on its way out.
  run("tap index/newa");
  const json covered = send("import " + file("owls.json"));
  EXPECT_FALSE(covered["ok"]) << covered.dump();
}

TEST_F(ExportImport, TheStartMenuButtonsKeepFilesInTheDriversFolder) {
  // A tap on Export without a file named keeps it in the folder "files" of the store.
  midSeason();
  run("tap index/export");
  const std::string said = node("index/ggb/box/wz")["text"];
  run("press Ok");
  const sfs::path folder = sfs::path(dir.path) / "files";
  std::vector<sfs::path> kept;
  for (const auto& e : sfs::directory_iterator(folder)) kept.push_back(e.path());
  ASSERT_EQ(kept.size(), 1u);
  const std::string name = kept[0].filename().string();
  EXPECT_TRUE(name.starts_with("Fivestack Night Owls ") && name.ends_with(".json")) << name;
  EXPECT_NE(said.find(kept[0].string()), std::string::npos) << said;
  // A second export on the same day does not write over the first.
  run("tap index/export");
  run("press Ok");
  EXPECT_EQ(std::distance(sfs::directory_iterator(folder), sfs::directory_iterator()), 2);
  // Import without a file named takes the newest of the folder.
  run("tap index/import");
  EXPECT_EQ(node("index/ggb/box/title")["text"], "Import this career?");
}

}  // namespace
}  // namespace fs
