// Every picture a screen names is one the game can draw: an unknown name, or a
// clip with more frames than its picture has, would show the magenta
// placeholder instead. A tour by taps opens every screen of the game, and after
// each step every node of the stage, shown or hidden, is checked.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/Cat.h"
#include "platform/render/Pictures.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

class PictureNames : public GameTest {
 protected:
  // Checks every node now on the stage and notes the kinds of node seen.
  void sweep(const std::string& where) { walk(drive->game().rt.root(), where); }
  // One command, then the stage is checked.
  void step(const std::string& line) {
    run(line);
    sweep(line);
  }

  void walk(const rt::Node& n, const std::string& where) {
    kinds.insert(n.kind());
    if (!n.picture.empty()) {
      const std::string path = Driver::pathOf(n);
      if (!render::isPicture(n.picture)) {
        unknown.emplace(path, fs::cat(n.picture, " (after ", where, ")"));
      } else if (n.totalFrames > render::pictureFrames(n.picture) ||
                 n.frame() > render::pictureFrames(n.picture)) {
        frames.emplace(path, fs::cat(n.picture, " frame ", n.frame(), " of ", n.totalFrames,
                                     " (after ", where, ")"));
      }
    }
    for (const auto& c : n.children()) walk(*c, where);
  }

  std::set<std::string> kinds;                 // node kinds the tour met
  std::map<std::string, std::string> unknown;  // path -> unknown picture name
  std::map<std::string, std::string> frames;   // path -> frames the picture lacks
};

TEST(PictureLookup, KnowsTheCatalogAndNothingElse) {
  for (const render::PictureInfo& info : render::pictureCatalog()) {
    EXPECT_TRUE(render::isPicture(info.name)) << info.name;
  }
  for (const char* name : {"", "Button", "buttons", "lamp ", "nothing"}) {
    EXPECT_FALSE(render::isPicture(name)) << '"' << name << '"';
  }
}

TEST_F(PictureNames, EveryScreenNamesOnlyKnownPictures) {
  sweep("start");  // the start menu and the banner

  // The name entry and the founding draft, with a record panel open.
  openDraft("Nightfall");
  sweep("the draft opened");
  openRecord(3);
  sweep("a record panel opened");
  run("press Buy");
  run("press Ok");
  for (int id : {8, 13, 18, 23}) buy(id);
  step("tick 3");  // the hub, with its welcome notice

  // The squad panel comes up half a second after the hub; a card opens its record panel.
  step("press Ok");
  step("wait 600");
  ASSERT_TRUE(exists("index/GAME/MYZR"));
  step("tick 31");
  step("tap index/GAME/MYZR/A3");
  step("press Close");

  // The message reader, through every join message.
  step("press new message");
  step("wait 250");
  for (int k = 0; k < 6; ++k) {
    step("tap index/GAME/nxiao");
    step("wait 1100");
  }

  // The Ranking List and its three pages.
  step("tap index/GAME/phb");
  ASSERT_TRUE(exists("index/GAME/DUC"));
  step("tap index/GAME/DUC/box/scan");
  step("tap index/GAME/DUC/box/fsan");
  step("tap index/GAME/DUC/box/clo");

  // The schedule with a day popup.
  step("press Schedule");
  ASSERT_TRUE(exists("index/GAME/CKSC"));
  step("tap index/GAME/CKSC/RIQI2");
  step("wait 600");
  step("tap index/GAME/CKSC/RIQI2");
  step("press 关闭");

  // The transfer market: an upgrade that succeeds and one that fails, then an
  // exchange through the buy list.
  drive->game().app.career.zhiji = 100;  // enough for both attempts
  step("press Transfer market");
  ASSERT_TRUE(exists("index/GAME/ZHUI"));
  step("wait 250");
  step("press Upgrade card");
  step("tap index/GAME/ZHUI/A1");
  for (const char* draw : {"rng 0", "rng 0.99"}) {
    step("tap index/GAME/ZHUI/XUANS/upgrade");
    ASSERT_TRUE(exists("index/GAME/ZHUI/HEC"));
    step(draw);
    step("press Ok");
    step("wait 1000");
    step("wait 1100");
    step("press Done");
  }
  step("press Close");
  step("tap index/GAME/ZHUI/clo");
  step("press Transfer market");
  step("wait 250");
  step("press new players");
  step("tap index/GAME/ZHUI/A2");
  step("press Sell out");
  step("press Yew");
  step("press Yes");
  step("press Right");
  step("press Left");
  step("tick 31");
  step("tap index/GAME/ZHUI/card1");
  step("press Buy");
  step("press Ok");
  ASSERT_FALSE(exists("index/GAME/ZHUI"));

  // The tactical layout: its record panel, then all five placed.
  step("press Tactical layout");
  step("press Ok");
  for (int position = 1; position <= 5; ++position) {
    std::string card;
    for (int k = 1; k <= 5 && card.empty(); ++k) {
      const std::string path = fs::cat("index/GAME/BZMV/A", k);
      if (node(path)["visible"].get<bool>()) card = path;
    }
    ASSERT_FALSE(card.empty());
    step("tick 31");
    step("tap " + card);
    step("press Ok");
  }
  step("press Close");

  // Week 1: training: an attempt, the drawn card's grid, the record panel, the card applied.
  TrainingWeek week = training();
  week.run = [this](const std::string& line) { step(line); };
  week.open();
  step("press Upgrade");  // level 1 always succeeds
  step("wait 1000");
  step("wait 1000");
  step("tap index/GAME/XLZR/ggb/box/a2");  // the one-time reminder
  step("tick");
  step("press Complete");
  step("tap index/GAME/XLZR/ggb/box/a2");
  step("tick 31");
  step("tap index/GAME/XLZR/A2");
  step("tap index/GAME/XLZR/nxuan/upgrade");
  step("tap index/GAME/XLZR/ggb/box/a2");  // the summary ends the week
  step("wait 1000");
  ASSERT_FALSE(exists("index/GAME/XLZR"));

  // Week 2: the match screen.
  step("tick");
  step("press Match");
  ASSERT_TRUE(exists("index/GAME/BISHAI"));
  step("tap index/GAME/nsc");  // the week's pairings board
  // The press conference, the tactics, the record panel, the match and its result.
  for (int q = 0; q < 3; ++q) step("tap index/GAME/BISHAI/DUIHUA/a1");
  step("press Close");
  step("tap index/GAME/BISHAI/TDZS/g1");
  for (int p = 0; p < 5; ++p) {
    step("tap index/GAME/BISHAI/GRZS/yx1");
    step("tap index/GAME/BISHAI/GRZS/g1");
  }
  step("wait 600");
  step("press Ok");
  step("tap index/GAME/BISHAI/B1");
  step("press Close");
  step("press Start");
  step("wait 10000");
  step("press Result now");
  step("wait 2000");
  step("press Continue");
  // The interstitial the match requested shows as it closes.
  ASSERT_TRUE(drive->game().ads.interstitialShown());
  sweep("the interstitial shown");
  step("tick 2");  // the hub shows the week's results board
  ASSERT_TRUE(exists("index/GAME/BLDZA"));

  // The tour reached every screen and the widgets inside them.
  for (const char* kind :
       {"index", "BEGIN", "CRD",    "ZHK",          "XUANS",  "GGB",    "ANN",   "GAME",
        "MYZR",  "GRZST", "DUC",    "CKSC",         "RIQI",   "RIZHI",  "BZMV",  "WZKP",
        "XLZR",  "SJCK",  "SJTIAO", "SJKP",         "BISHAI", "DUIHUA", "HUIDA", "ZHUI",
        "HEC",   "SJJT",  "JJJT",   "interstitial", "BLDZ",   "BLDZA"}) {
    EXPECT_TRUE(kinds.count(kind)) << "the tour never met a " << kind;
  }
  for (const auto& [path, what] : unknown) ADD_FAILURE() << path << " names picture " << what;
  for (const auto& [path, what] : frames) ADD_FAILURE() << path << " shows " << what;
}

}  // namespace
}  // namespace fs::testing
