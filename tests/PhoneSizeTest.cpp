// Every screen reads and plays on a phone: nothing readable or tappable under
// the advertising banner's strip, every text that matters at least 16 units on
// the stage (its card's scale counted), every tap target at least 44 units high.
// The screens are reached by taps through the driver, then their shown nodes
// are walked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

using nlohmann::json;

// The banner's strip: 320 x 32 at the bottom centre of the 960 x 540 stage.
constexpr float kStripX = 320, kStripY = 540 - 32, kStripW = 320;
constexpr float kSmallestText = 16, kSmallestTarget = 44;

// Texts that are only labels, needed to decide nothing, may stay smaller.
const std::set<std::string> kLabels = {
    "capd2",   "capd3", "capd0",    "capd4",   "capd5", "cape1",  // a record's field names
    "records", "hint",  "reporter", "manager", "ties",            // captions of their panels
};

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; });
}

bool underStrip(const rt::Rect& r) {
  return r.w > 0 && r.h > 0 && r.x < kStripX + kStripW && r.x + r.w > kStripX &&
         r.y + r.h > kStripY;
}

// Whether taps can reach into this node's children.
bool reachable(const rt::Node& n) {
  for (const rt::Node* p = n.parent(); p != nullptr; p = p->parent())
    if (!p->mouseChildren) return false;
  return true;
}

void audit(const rt::Node& n, std::vector<std::string>& faults) {
  if (!n.visible) return;
  if (n.kind() == "banner") return;  // the banner itself, and what stands in its layer
  const rt::Rect r = n.stageBounds();
  const std::string path = Driver::pathOf(n);
  if (const auto* t = dynamic_cast<const rt::TextField*>(&n); t != nullptr && !blank(t->text)) {
    const float size = t->fontSize * n.stageScale();
    if (size < kSmallestText - 0.01f && kLabels.count(n.name) == 0)
      faults.push_back(cat(path, ": text at ", std::to_string(size), " units \"", t->text, "\""));
    if (underStrip(r) && n.alpha > 0) faults.push_back(cat(path, ": text under the banner"));
  }
  // A veil over the whole stage only keeps taps from what lies under it.
  const bool veil = r.w >= rt::kStageWidth - 1 && r.h >= rt::kStageHeight - 1;
  if (n.hasTapHandlers() && n.mouseEnabled && reachable(n) && r.h > 0 && !veil) {
    if (r.h < kSmallestTarget - 0.01f)
      faults.push_back(cat(path, ": tap target ", std::to_string(r.h), " high"));
    if (underStrip(r)) faults.push_back(cat(path, ": tap target under the banner"));
  }
  for (const auto& c : n.children()) audit(*c, faults);
}

class PhoneSize : public GameTest {
 protected:
  void check(const std::string& screen) {
    run("tick");
    std::vector<std::string> faults;
    audit(drive->game().rt.root(), faults);
    // With FIVESTACK_PHONE_SHOTS=DIR every checked screen is also saved as a PNG.
    if (const char* dir = std::getenv("FIVESTACK_PHONE_SHOTS"); dir != nullptr) {
      std::string file = screen;
      std::replace(file.begin(), file.end(), ' ', '-');
      run(cat("shot ", dir, "/", file, ".png"));
    }
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << screen << ":" << all;
  }
};

TEST_F(PhoneSize, FoundingScreens) {
  check("start menu");
  run("tap index/newa");
  run("wait 200");
  check("name entry");
  run("tap index/BEGIN/zdmc");
  run("type index/BEGIN/zdmc Nightfall");
  run("tick");
  run("press 确定");
  check("name confirmation");
  run("press Ok");
  check("draft intro");
  run("press Ok");
  check("draft grid");
  run("tick 31");
  run("tap " + cardPath(1));
  check("draft record panel");
}

TEST_F(PhoneSize, HubAndItsScreens) {
  openHub();
  check("hub");
  run("wait 600");
  check("hub with the squad panel");
  run("tap index/GAME/MYZR/A1");
  run("wait 300");
  check("squad record panel");

  const std::pair<const char*, const char*> screens[] = {{"bzan", "tactical layout"},
                                                         {"ryan", "schedule"},
                                                         {"zhan", "transfer market"},
                                                         {"phb", "ranking list"}};
  for (const auto& [button, screen] : screens) {
    openHub();
    run("wait 600");
    run(std::string("tap index/GAME/") + button);
    run("wait 300");
    check(screen);
  }
}

TEST_F(PhoneSize, TrainingAndMatch) {
  openHub();
  run("wait 600");
  run("press Training");
  run("wait 250");
  check("training intro");
  run("tap index/GAME/nxiao");
  run("wait 500");
  check("training");
  const std::string training = "index/GAME/XLZR/";
  run("rng 0");  // the attempt succeeds
  run("press Upgrade");
  run("wait 2000");
  check("training reminder");
  run("tap " + training + "ggb/box/a2");
  run("tick");
  run("press Complete");
  check("training complete notice");
  run("tap " + training + "ggb/box/a2");
  run("tick");
  check("training grid");
  run("tap " + training + "A2");
  check("training record panel");
  run("tap " + training + "nxuan/upgrade");
  check("training summary");

  put("dqz", 2);
  put("zrArr", json{"Player1", "Player2", "Player3", "Player4", "Player5"});
  openHub();
  run("press Match");
  check("pairings board");
  if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
  check("press conference");
  const std::string match = "index/GAME/BISHAI/";
  for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a4");
  check("press conference answered");
  run("press Close");
  check("team tactics");
  run("tap " + match + "TDZS/g1");
  check("individual tactics");
  for (int p = 1; p <= 5; ++p) {
    run("tap " + match + "GRZS/yx1");
    run("tap " + match + "GRZS/g1");
  }
  run("wait 600");
  check("match start notice");
  run("press Ok");
  run("press Start");
  run("wait 5000");
  check("running match");
  run("press Result now");
  run("wait 3000");
  check("match result");
}

TEST_F(PhoneSize, MarketAndLayout) {
  const std::string market = "index/GAME/ZHUI";
  openHub();
  run("wait 600");
  run("press Transfer market");
  run("wait 250");
  check("market choice");
  run("press Upgrade card");
  check("market squad");
  run("tap " + market + "/A1");
  check("upgrade panel");
  run("tap " + market + "/XUANS/upgrade");
  check("upgrade odds");
  run("press Ok");
  run("wait 2000");
  check("upgrade outcome");

  openHub();
  run("wait 600");
  run("press Transfer market");
  run("wait 250");
  run("press new players");
  run("tap " + market + "/A1");
  check("sale panel");
  run("press Sell out");
  run("press Yew");
  check("sale notice");
  run("press Yes");
  check("buy list");
  run("tick 31");
  run("tap " + market + "/card1");
  check("purchase panel");

  openHub();
  run("wait 600");
  run("press Tactical layout");
  run("press Ok");
  run("wait 500");
  run("tap index/GAME/BZMV/A1");
  check("layout record panel");
}

TEST_F(PhoneSize, NoticesThatAskFirst) {
  // New game on a saved career.
  put("heroarr", sampleSquadJson());
  put("zdmc", "Night Owls");
  run("restart");
  run("tap index/newa");
  check("new game question");

  // A card at the top grade in the market.
  openHub({{"herodjArr", json{"Diamonds", "Copper", "Copper", "Copper", "Copper"}}});
  run("wait 600");
  run("press Transfer market");
  run("wait 250");
  run("press Upgrade card");
  run("tap index/GAME/ZHUI/A1");
  check("top grade panel");
  run("tap index/GAME/ZHUI/XUANS/upgrade");
  check("top grade notice");

  // A match whose layout names a player who has left.
  openHub({{"dqz", 2}, {"zrArr", json{"Player1", "Gone", "Player3", "Player4", "Player5"}}});
  run("tap index/GAME/xlan");
  check("lineup notice");
}

}  // namespace
}  // namespace fs::testing
