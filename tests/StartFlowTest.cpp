// The start flow played through the driver: start menu, new game, name entry
// and its confirmation, Continue, the back key and the quit dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GameFixture.h"
#include "driver/Driver.h"

namespace fs {
namespace {

using nlohmann::json;
using testing::sampleSquadJson;

class StartFlow : public testing::GameTest {};

TEST_F(StartFlow, NewGameAsksBeforeWipingASavedCareerAndKeepingItTouchesNothing) {
  run("put zdmc \"Old team\"");
  run("put scshu 12");
  run("put dqz 30");
  run("put zhiji 23.5");
  run("put heroarr " + sampleSquadJson(5).dump());
  run("restart");
  const json before = run("store")["store"];
  const json careerBefore = run("career")["career"];

  EXPECT_EQ(run("tap index/newa")["target"], "index/newa");
  EXPECT_TRUE(node("index/ggb")["visible"]);
  EXPECT_EQ(node("index/ggb/box/title")["text"], "Start a new game?");
  EXPECT_EQ(node("index/ggb/box/wz")["text"],
            "      This device holds a saved career: Old team in week 30, 23.5  K in transfer "
            "funds. A new game deletes it for good: the squad, the money, the fans, the tables "
            "and the messages. Only the total of wins is kept.");
  EXPECT_EQ(node("index/ggb/box/a1")["label"], "Keep career");
  EXPECT_EQ(node("index/ggb/box/a2")["label"], "Start new game");
  // Nothing is wiped while the question is open, and the menu under it takes no tap.
  EXPECT_EQ(run("store")["store"], before);
  EXPECT_EQ(node("index/newa")["alpha"], 1);
  EXPECT_TRUE(drive->platform().sounds.empty());
  EXPECT_EQ(run("tap index/dq")["target"], "index/ggb/box");
  EXPECT_EQ(node("index/dq")["alpha"], 1);

  run("press Keep career");
  EXPECT_FALSE(node("index/ggb")["visible"]);
  run("wait 300");
  EXPECT_FALSE(json::parse(drive->handleLine("get index/BEGIN"))["ok"]);
  EXPECT_EQ(run("store")["store"], before);
  EXPECT_EQ(run("career")["career"], careerBefore);
  // The career goes on as it was.
  run("tap index/dq");
  run("wait 200");
  EXPECT_TRUE(node("index/GAME")["visible"]);
  EXPECT_EQ(run("career")["career"]["ZDMC"], "Old team");
  EXPECT_EQ(run("career")["career"]["dqz"], 30);
}

TEST_F(StartFlow, OnlyACareerContinueWouldOpenIsAskedFor) {
  struct Case {
    const char* name;
    int squad;     // records stored under "heroarr"; 0 for none
    bool reached;  // "gamedyc" stored, so a short squad stays
    bool asks;
  };
  for (const Case& k :
       {Case{"a fresh device", 0, false, false}, Case{"four players left", 4, true, false},
        Case{"a squad of five", 5, false, true}}) {
    SCOPED_TRACE(k.name);
    run("del heroarr");
    run("del gamedyc");
    if (k.squad > 0) run("put heroarr " + sampleSquadJson(k.squad).dump());
    if (k.reached) run("put gamedyc 1");
    run("restart");
    run("tap index/newa");
    EXPECT_EQ(node("index/ggb")["visible"], k.asks);
    if (k.asks) run("press Start new game");
    run("wait 200");
    EXPECT_TRUE(node("index/BEGIN")["visible"]);
  }
}

TEST_F(StartFlow, NewGameWipesTheSavedCareerOnceConfirmedAndOpensNameEntryAfter200ms) {
  run("put zdmc \"Old team\"");
  run("put scshu 12");
  run("put dqz 30");
  run("put heroarr " + sampleSquadJson(5).dump());
  run("restart");

  EXPECT_EQ(run("tap index/newa")["target"], "index/newa");
  EXPECT_EQ(run("press Start new game")["target"], "index/ggb/box/a2");
  EXPECT_FALSE(node("index/ggb")["visible"]);
  json store = run("store")["store"];
  EXPECT_FALSE(store.contains("zdmc"));
  EXPECT_FALSE(store.contains("dqz"));
  EXPECT_EQ(store["scshu"], 12);
  EXPECT_TRUE(store.contains("heroarr"));  // the draft replaces it later
  EXPECT_EQ(node("index/newa")["alpha"], 0.5);
  EXPECT_EQ(drive->platform().sounds, std::vector<std::string>{"didong"});
  EXPECT_FALSE(json::parse(drive->handleLine("get index/BEGIN"))["ok"]);

  run("wait 199");
  EXPECT_FALSE(json::parse(drive->handleLine("get index/BEGIN"))["ok"]);
  run("wait 1");
  EXPECT_EQ(node("index/newa")["alpha"], 0);
  EXPECT_TRUE(node("index/BEGIN")["visible"]);
  json career = run("career")["career"];
  EXPECT_EQ(career["dyzt1"], "状态：一般");
  EXPECT_EQ(career["scshu"], 12);
  EXPECT_EQ(career["zdArr"].size(), 249u);
}

TEST_F(StartFlow, NameEntryConfirmCancelAndOk) {
  run("tap index/newa");
  run("wait 200");
  EXPECT_FALSE(node("index/BEGIN/qd")["visible"]);
  EXPECT_EQ(node("index/BEGIN/qd")["label"], "确定");

  // The first tap empties the editor's text; the button follows the field.
  run("tap index/BEGIN/zdmc");
  EXPECT_EQ(node("index/BEGIN/zdmc")["text"], "");
  run("tick");
  EXPECT_FALSE(node("index/BEGIN/qd")["visible"]);
  run("type index/BEGIN/zdmc 龍");
  run("tick");
  EXPECT_TRUE(node("index/BEGIN/qd")["visible"]);
  run("type index/BEGIN/zdmc");
  run("tick");
  EXPECT_FALSE(node("index/BEGIN/qd")["visible"]);

  // A long name is cut to sixteen characters; control characters are dropped.
  run("type index/BEGIN/zdmc 天下无双\t战队天下无双战队天下无双战队");
  EXPECT_EQ(node("index/BEGIN/zdmc")["text"], "天下无双战队天下无双战队天下无双");
  run("type index/BEGIN/zdmc 天下无双战队");
  run("tick");
  run("press 确定");
  json box = node("index/BEGIN/ggb/box/wz");
  EXPECT_EQ(box["text"],
            "      Your team name is:天下无双战队 Click on the confirm. Start your game, Brennick "
            "career.\n\n ");
  EXPECT_EQ(node("index/BEGIN/ggb/box/a1")["label"], "Ok");
  EXPECT_EQ(node("index/BEGIN/ggb/box/a2")["label"], "Cancel");
  // The box is modal: the field under it does not get the tap.
  EXPECT_EQ(run("tap index/BEGIN/zdmc")["target"], "index/BEGIN/ggb/box");

  run("press Cancel");
  EXPECT_FALSE(node("index/BEGIN/ggb")["visible"]);
  EXPECT_EQ(node("index/BEGIN/zdmc")["text"], "");
  run("tick");
  EXPECT_FALSE(node("index/BEGIN/qd")["visible"]);

  run("type index/BEGIN/zdmc 天下无双战队");
  run("tick");
  run("press 确定");
  run("press Ok");
  EXPECT_EQ(run("career")["career"]["ZDMC"], "天下无双战队");
  EXPECT_TRUE(node("index/BEGIN/CRD")["visible"]);
}

TEST_F(StartFlow, ContinueOpensTheHubOnceWithAFullSquad) {
  run("put heroarr " + sampleSquadJson(5).dump());
  run("restart");
  run("tap index/dq");
  EXPECT_EQ(node("index/dq")["alpha"], 0.5);
  run("wait 200");
  EXPECT_EQ(node("index/dq")["alpha"], 0);
  EXPECT_TRUE(node("index/GAME")["visible"]);
  json career = run("career")["career"];
  EXPECT_EQ(career["kg"], 1);
  EXPECT_EQ(career["ZDMC"], "");
  EXPECT_EQ(career["zhiji"], 25);
  EXPECT_EQ(career["dqz"], 1);

  // The hub covers the menu; even a tap that reached Continue again would not open a second hub.
  drive->game().rt.root().find("index/GAME")->visible = false;
  run("tap index/dq");
  run("wait 200");
  int hubs = 0;
  for (const auto& c : drive->game().rt.root().find("index")->children()) hubs += c->name == "GAME";
  EXPECT_EQ(hubs, 1);
}

TEST_F(StartFlow, ContinueWithoutAWholeSquadFadesOutAndStays) {
  run("put heroarr " + sampleSquadJson(4).dump());
  run("restart");  // the load discards the incomplete squad
  EXPECT_FALSE(run("store")["store"].contains("heroarr"));
  run("tap index/dq");
  run("wait 200");
  EXPECT_EQ(node("index/dq")["alpha"], 0);
  EXPECT_FALSE(json::parse(drive->handleLine("get index/GAME"))["ok"]);
  EXPECT_TRUE(node("index/newa")["visible"]);

  // Once the hub was reached on this store the four records stay, yet Continue
  // still needs five.
  run("put heroarr " + sampleSquadJson(4).dump());
  run("put gamedyc 1");
  run("restart");
  EXPECT_EQ(run("store")["store"]["heroarr"].size(), 4u);
  run("tap index/dq");
  run("wait 200");
  EXPECT_EQ(run("career")["career"]["heroArr"].size(), 4u);
  EXPECT_FALSE(json::parse(drive->handleLine("get index/GAME"))["ok"]);
}

TEST_F(StartFlow, NewGameAndContinueTappedTogetherOpenOnlyOneOfThem) {
  // Continue would reload the squad a new game keeps in the store and open a
  // hub under the name entry, and the draft would later open a second one.
  struct Case {
    const char* first;
    const char* second;
    bool nameEntry;
  };
  for (const Case c :
       {Case{"index/newa", "index/dq", true}, Case{"index/dq", "index/newa", false}}) {
    run("put heroarr " + sampleSquadJson(5).dump());
    run("restart");
    run(std::string("tap ") + c.first);
    // New game on a saved career goes on once the player has confirmed it.
    if (json::parse(drive->handleLine("get index/ggb"))["node"]["visible"] == true) {
      run("press Start new game");
    }
    run(std::string("tap ") + c.second);
    run("wait 300");
    const bool hub = json::parse(drive->handleLine("get index/GAME"))["ok"];
    const bool nameEntry = json::parse(drive->handleLine("get index/BEGIN"))["ok"];
    EXPECT_EQ(nameEntry, c.nameEntry) << c.first;
    EXPECT_EQ(hub, !c.nameEntry) << c.first;
    if (c.nameEntry) {
      EXPECT_TRUE(run("career")["career"]["heroArr"].empty());
    }
  }
}

TEST_F(StartFlow, BackKeyAsksToQuit) {
  run("key back");
  json d = run("dialog")["dialog"];
  EXPECT_EQ(d["title"], "Shut down");
  EXPECT_EQ(d["message"], "You want to quit?");
  EXPECT_EQ(d["buttons"], json({"YES!", "NO!"}));
  run("dialog NO!");
  EXPECT_TRUE(run("dialog")["dialog"].is_null());
  EXPECT_FALSE(drive->exitCode());
  run("tap index/newa");  // the game goes on where it was
  run("key back");
  run("dialog YES!");
  EXPECT_EQ(drive->exitCode(), 0);
}

TEST_F(StartFlow, DamagedStoreIsKeptAsideAndTheMenuSaysSo) {
  drive.reset();
  {
    std::ofstream f(dir.path + "/zanbrel.db", std::ios::binary);
    f << "this is not a database, but it is the user's file";
  }
  drive = std::make_unique<Driver>(dir.path, 7);
  run("tick");
  json box = node("index/ggb");
  EXPECT_TRUE(box["visible"]);
  EXPECT_NE(node("index/ggb/box/wz")["text"].get<std::string>().find("could not be read"),
            std::string::npos);
  bool kept = false;
  for (const auto& e : std::filesystem::directory_iterator(dir.path)) {
    kept |= e.path().filename().string().rfind("zanbrel.db.damaged", 0) == 0;
  }
  EXPECT_TRUE(kept);
  // The notice is modal until it is dismissed; then play goes on from an empty store.
  const std::string reached = run("tap index/dq")["target"];
  EXPECT_EQ(reached.rfind("index/ggb", 0), 0u) << reached;
  EXPECT_TRUE(node("index/ggb")["visible"]);
  run("press Ok");
  EXPECT_EQ(run("tap index/dq")["target"], "index/dq");
}

TEST_F(StartFlow, SecondGameOnTheSameStoreIsToldAndSavesNothing) {
  Driver second(dir.path, 8);
  second.handleLine("tick");
  json wz = json::parse(second.handleLine("get index/ggb/box/wz"))["node"];
  EXPECT_NE(wz["text"].get<std::string>().find("open in another running game"), std::string::npos);
  second.handleLine("put dqz 9");
  EXPECT_FALSE(run("store")["store"].contains("dqz"));
}

TEST_F(StartFlow, DriverAnswersErrorsAsJson) {
  for (const char* line : {"get nowhere", "tap index/nothing", "press No such label", "frobnicate",
                           "put dqz \"text\"", "put dqz {", "rng 1.5", "tick -1", "wait x"}) {
    json answer = json::parse(drive->handleLine(line));
    EXPECT_FALSE(answer["ok"]) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
}

}  // namespace
}  // namespace fs
