// A match week played by taps in English and in 中文: everything the match
// screen and the press conference show, from the opening notice to the result
// box, is in the edition's language (names of players, teams and heroes aside).
// The players' cards and record panels are the players' screens and are left
// to their own checks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Cat.h"
#include "screens/match/MatchScreen.h"
#include "tests/EditionTexts.h"
#include "tests/GameFixture.h"

namespace fs::testing {
namespace {

using text::Edition;

class MatchEditionPlay : public GameTest {
 protected:
  static constexpr const char* kMatch = "index/GAME/BISHAI/";
  static constexpr const char* kScreen = "index/GAME/BISHAI";

  // The hub of a match week with the sample squad laid out.
  void matchWeek() {
    nlohmann::json lineup = nlohmann::json::array();
    for (const auto& p : sampleSquadJson()) lineup.push_back(p["namea"]);
    openHub({{"dqz", 2}, {"zrArr", lineup}});
  }

  // Every name the match may show: our squad, the opponent's five, every hero
  // of the pools and the teams.
  std::vector<std::string> names() {
    App& app = drive->game().app;
    std::vector<std::string> out{app.career.ZDMC, app.career.dsmc};
    for (const Player& p : app.career.heroArr) out.push_back(p.namea);
    if (const auto* screen = dynamic_cast<const MatchScreen*>(app.rt.root().find(kScreen))) {
      for (const auto& card : screen->setup().B) out.push_back(card.rec.namea);
    }
    for (const auto& pool : app.cls.hero) out.insert(out.end(), pool.begin(), pool.end());
    return out;
  }

  void collect(const rt::Node& node, std::vector<std::string>& out) {
    if (!node.visible || node.kind() == "ZHK" || node.kind() == "XUANS") return;
    if (const auto* t = dynamic_cast<const rt::TextField*>(&node); t != nullptr && !t->text.empty())
      out.push_back(t->text);
    for (const auto& child : node.children()) collect(*child, out);
  }

  // The texts shown now under the match screen, each in the edition's language.
  void expectEdition(Edition e, const std::string& stage) {
    run("tick");
    const rt::Node* screen = drive->game().app.rt.root().find(kScreen);
    ASSERT_NE(screen, nullptr) << stage;
    std::vector<std::string> shown;
    collect(*screen, shown);
    EXPECT_FALSE(shown.empty()) << stage;
    const std::vector<std::string> known = names();
    for (const std::string& t : shown) {
      EXPECT_EQ(test::languageFault(t, e, known), "")
          << text::editionName(e) << ", " << stage << ": " << t;
      seen.insert(t);
    }
  }

  std::set<std::string> seen;  // every text shown, to see that the stages were reached

  // A match week from the hub's button to the result box, every stage checked.
  void playWeek(Edition e) {
    matchWeek();
    drive->game().app.edition = e;
    seen.clear();
    run("tap index/GAME/xlan");
    if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
    const std::string match = kMatch;
    for (int q = 1; q <= 3; ++q) {
      expectEdition(e, cat("question ", q));
      run("tap " + match + "DUIHUA/a2");
    }
    expectEdition(e, "the closing notice");
    run("tap " + match + "DUIHUA/ggb/box/a2");
    expectEdition(e, "team tactics");
    run("tap " + match + "TDZS/g2");
    for (int p = 1; p <= 5; ++p) {
      expectEdition(e, cat("hero of position ", p));
      run("tap " + match + "GRZS/yx1");
      expectEdition(e, cat("tactic of position ", p));
      run(cat("tap ", match, "GRZS/g", p));
    }
    run("wait 600");
    expectEdition(e, "start notice");
    run("tap " + match + "ggb/box/a2");
    expectEdition(e, "start button");
    run("tap " + match + "nan");
    for (int step = 1; step <= 80 && !run("match")["match"].value("ended", false); ++step) {
      run("wait 3000");
      expectEdition(e, cat("step ", step));
    }
    run("wait 3000");
    expectEdition(e, "result box");
    EXPECT_EQ(drive->game().app.career.runningMatch.size(), 0u);
    // The whole of the match was seen: the press, the draft and the commentary.
    const App& app = drive->game().app;
    EXPECT_TRUE(seen.contains(app.tr("press.closing"))) << text::editionName(e);
    EXPECT_TRUE(seen.contains(app.tr("match.individualTactics"))) << text::editionName(e);
    EXPECT_TRUE(seen.contains(app.tr("match.continue"))) << text::editionName(e);

    // The hub's results board tells the week's fans in the edition too.
    run("tap " + match + "ggb/box/a2");
    if (drive->game().ads.interstitialShown()) run("tap ads/interstitial/close");
    run("tick 2");
    const std::string fans = node("index/GAME/BLDZA/fszj").value("text", "");
    EXPECT_FALSE(fans.empty());
    EXPECT_EQ(test::languageFault(fans, e, {}), "") << fans;
  }
};

TEST_F(MatchEditionPlay, TheMatchAndThePressConferenceSpeakEnglish) { playWeek(Edition::English); }

TEST_F(MatchEditionPlay, TheMatchAndThePressConferenceSpeakChinese) { playWeek(Edition::Chinese); }

TEST_F(MatchEditionPlay, AMatchStoppedInOneEditionGoesOnInIt) {
  // Started in 中文, stopped, and ended at the next start in English: the
  // result box the hub shows follows the edition it is shown in, and the
  // running match's record kept the edition the match started in.
  matchWeek();
  drive->game().app.edition = Edition::Chinese;
  run("tap index/GAME/xlan");
  const std::string match = kMatch;
  if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
  for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a1");
  run("tap " + match + "DUIHUA/ggb/box/a2");
  run("tap " + match + "TDZS/g1");
  for (int p = 0; p < 5; ++p) {
    run("tap " + match + "GRZS/yx1");
    run("tap " + match + "GRZS/g1");
  }
  run("wait 600");
  run("tap " + match + "ggb/box/a2");
  run("tap " + match + "nan");
  const auto stored = store()["runningmatch"];
  ASSERT_TRUE(stored.is_array() && stored.size() == 1) << stored.dump();
  EXPECT_EQ(stored[0]["edition"], static_cast<int>(Edition::Chinese));

  run("restart");
  drive->game().app.edition = Edition::English;
  run("tap index/dq");
  run("wait 200");
  ASSERT_TRUE(exists("index/GAME"));
  run("tick");
  const std::string box = node("index/GAME/ggb/box/wz").value("text", "");
  EXPECT_FALSE(box.empty());
  EXPECT_EQ(test::languageFault(box, Edition::English, {}), "") << box;
  EXPECT_FALSE(test::hasChinese(box)) << box;
}

}  // namespace
}  // namespace fs::testing
