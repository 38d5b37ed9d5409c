// The match report played by taps: from the result box and back to it, from
// a played day of the schedule, after a stop from the hub's result box; the
// running commentary scrolled back to the start of the match and on again;
// and a store of the format before the reports, which plays on and starts
// keeping them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/GameFixture.h"
#include "tests/MatchWeekPlay.h"

namespace fs::testing {
namespace {

using nlohmann::json;

const std::string kReport = "index/GAME/BISHAI/BSBG";

class MatchReportPlay : public GameTest {
 protected:
  std::string text(const std::string& path) { return node(path)["text"]; }
  bool shown(const std::string& path) { return exists(path) && node(path)["visible"].get<bool>(); }
  // Week 2 played by taps up to its result box.
  json playWeekTwo() {
    put("dqz", 2);
    openHub({{"zrArr", json{"Player1", "Player2", "Player3", "Player4", "Player5"}}});
    run("press Match");
    playMatchToTheEnd();
    const json m = run("match")["match"];
    run("wait 2000");
    return m;
  }
};

TEST_F(MatchReportPlay, TheResultBoxOpensTheReportAndComesBack) {
  const json m = playWeekTwo();
  ASSERT_TRUE(shown("index/GAME/BISHAI/ggb"));
  const std::string result = text("index/GAME/BISHAI/ggb/box/wz");
  run("press Match report");
  ASSERT_TRUE(shown(kReport));
  EXPECT_EQ(text(kReport + "/head"), "Season 1, week 2: Morvane Cup");
  const std::string tag = store()["matchreports"][0]["opponent"];
  EXPECT_FALSE(tag.empty());
  EXPECT_EQ(text(kReport + "/result"), (m["whoy"] == 1 ? "Won against " : "Lost to ") + tag);
  EXPECT_EQ(text(kReport + "/gaps"),
            cat("Experience gap ", m["Zjyc"].get<int>(), "   Economic gap ", m["Zjjc"].get<int>(),
                "   Morale ", m["sqwf"].get<int>(), " : ", m["sqdf"].get<int>()));
  // Both lineups as the match had them.
  for (int k = 1; k <= 5; ++k) {
    const json& a = m["A"][k - 1];
    const std::string row = cat(kReport, "/lineups/ours/row", k);
    EXPECT_EQ(text(row + "/name"), cat("Player", k));
    EXPECT_EQ(text(row + "/play"),
              cat(a["hero"].get<std::string>(), " · ", a["grzs"].get<std::string>()));
    EXPECT_EQ(text(cat(kReport, "/lineups/theirs/row", k, "/name")),
              m["B"][k - 1]["name"].get<std::string>());
  }
  // The commentary from its first line to its closing line.
  std::vector<std::string> lines;
  for (const json& ev : m["log"])
    if (!ev["line"].get<std::string>().empty()) lines.push_back(ev["line"]);
  run("press Commentary");
  EXPECT_FALSE(shown(kReport + "/lineups/ours"));
  EXPECT_TRUE(text(kReport + "/commentary/lines").starts_with(lines.front() + "\n"));
  while (shown(kReport + "/commentary/later")) run("press Later");
  const std::string last = text(kReport + "/commentary/lines");
  EXPECT_TRUE(last.ends_with(
      lines.back() + "\n" +
      m["zkuangStr"].get<std::string>().substr(m["zkuangStr"].get<std::string>().rfind('\n') + 1)))
      << last;
  EXPECT_EQ(text(kReport + "/commentary/where"), "Latest lines");
  run("press Earlier");
  // Four lines back, but never before the first five, which the panel holds whole.
  const int count = static_cast<int>(lines.size()) + 1;
  EXPECT_EQ(text(kReport + "/commentary/where"),
            cat("Up to line ", std::max(count - 4, std::min(count, 5)), " of ", count));

  // Closing goes back to the result box, whose "Continue" goes on as ever.
  run("press Close");
  run("tick");
  EXPECT_FALSE(exists(kReport));
  ASSERT_TRUE(shown("index/GAME/BISHAI/ggb"));
  EXPECT_EQ(text("index/GAME/BISHAI/ggb/box/wz"), result);
  run("press Continue");
  run("tick 2");
  EXPECT_FALSE(exists("index/GAME/BISHAI"));
  EXPECT_TRUE(exists("index/GAME/BLDZA"));
}

TEST_F(MatchReportPlay, APlayedDayOfTheScheduleOpensItsReport) {
  playWeekTwo();
  run("press Continue");
  run("tick 2");
  if (shown("ads/interstitial")) run("tap ads/interstitial/close");
  run("tap index/GAME/BLDZA");
  run("press Schedule");
  const std::string schedule = "index/GAME/CKSC";
  for (int week : {3, 4}) {
    // A training day and a match day still to come: no report.
    run(cat("tap ", schedule, "/RIQI", week));
    run("wait 600");
    EXPECT_FALSE(shown(schedule + "/RIZHI/report")) << week;
    run("tap " + schedule + "/RIZHI");
  }
  run("tap " + schedule + "/RIQI2");
  run("wait 600");
  ASSERT_TRUE(shown(schedule + "/RIZHI/report"));
  run("press Match report");
  ASSERT_TRUE(shown(schedule + "/BSBG"));
  EXPECT_EQ(text(schedule + "/BSBG/head"), "Season 1, week 2: Morvane Cup");
  run("press Close");
  run("tick");
  EXPECT_FALSE(exists(schedule + "/BSBG"));
  // Back on the schedule, its popup as it was; a tap beside the button closes it.
  EXPECT_TRUE(shown(schedule + "/RIZHI"));
  run("tap " + schedule + "/RIZHI");
  EXPECT_FALSE(shown(schedule + "/RIZHI"));
  EXPECT_TRUE(shown(schedule));
}

TEST_F(MatchReportPlay, TheNextSeasonsScheduleOpensLastSeasonsReport) {
  playWeekTwo();
  run("press Continue");
  run("tick 2");
  if (shown("ads/interstitial")) run("tap ads/interstitial/close");
  run("tap index/GAME/BLDZA");
  // The same career a season later, its week 2 not played yet.
  openHub({{"season", 2}, {"dqz", 3}});
  run("press Schedule");
  const std::string schedule = "index/GAME/CKSC";
  run("tap " + schedule + "/RIQI2");
  run("wait 600");
  EXPECT_FALSE(shown(schedule + "/RIZHI/report")) << "no report of this season's week 2 yet";
  ASSERT_TRUE(shown(schedule + "/RIZHI/lastSeason"));
  EXPECT_EQ(node(schedule + "/RIZHI/lastSeason")["bounds"][0],
            node(schedule + "/RIZHI/report")["bounds"][0])
      << "alone, it stands where the report's button would";
  run("tap " + schedule + "/RIZHI/lastSeason");
  ASSERT_TRUE(shown(schedule + "/BSBG"));
  EXPECT_EQ(text(schedule + "/BSBG/head"), "Season 1, week 2: Morvane Cup");
  run("press Close");
  run("tick");
  // A week that was not played last season offers nothing.
  run("tap " + schedule + "/RIZHI");
  run("tap " + schedule + "/RIQI4");
  run("wait 600");
  EXPECT_FALSE(shown(schedule + "/RIZHI/lastSeason"));
}

TEST_F(MatchReportPlay, TheRunningCommentaryScrollsBackToTheStart) {
  // With this seed the match tells more than a dozen lines.
  drive.reset();
  drive = std::make_unique<Driver>(dir.path, 20);
  put("dqz", 2);
  openHub({{"zrArr", json{"Player1", "Player2", "Player3", "Player4", "Player5"}}});
  run("press Match");
  if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
  const std::string match = "index/GAME/BISHAI/";
  for (int q = 0; q < 3; ++q) run("tap " + match + "DUIHUA/a1");
  run("press Close");
  run("tap " + match + "TDZS/g1");
  for (int p = 0; p < 5; ++p) {
    run("tap " + match + "GRZS/yx1");
    run("tap " + match + "GRZS/g1");
  }
  run("wait 600");
  run("press Ok");
  EXPECT_FALSE(shown(match + "zbearlier")) << "nothing to scroll before Start";
  run("press Start");
  std::vector<std::string> lines;
  for (int step = 0; step < 60 && lines.size() < 12; ++step) {
    run("wait 3000");
    lines.clear();
    const json log = run("match")["match"]["log"];
    for (const json& ev : log)
      if (!ev["line"].get<std::string>().empty()) lines.push_back(ev["line"]);
  }
  ASSERT_GE(lines.size(), 12u);
  ASSERT_FALSE(run("match")["match"]["ended"].get<bool>());
  // Not scrolled, the panel is the engine's page, as before.
  EXPECT_EQ(text(match + "zanbao"), run("match")["match"]["zanbao"]);
  EXPECT_FALSE(shown(match + "zbwhere"));

  for (int tap = 0; tap < 10; ++tap) run("press Earlier");
  EXPECT_EQ(text(match + "zanbao"), lines[0] + "\n" + lines[1] + "\n" + lines[2]);
  EXPECT_EQ(text(match + "zbwhere"), cat("Up to line 3 of ", lines.size()));
  // While scrolled back the clock runs on and the view stays where it is.
  run("wait 3000");
  EXPECT_TRUE(text(match + "zanbao").starts_with(lines[0] + "\n"));
  run("press Later");
  EXPECT_TRUE(text(match + "zanbao").ends_with(lines[6])) << "four lines on";
  for (int tap = 0; tap < 20; ++tap) run("press Later");
  EXPECT_EQ(text(match + "zanbao"), run("match")["match"]["zanbao"]) << "following again";
  EXPECT_FALSE(shown(match + "zbwhere"));
}

// After a stop the hub ends the match; its result box offers the report too.
TEST(MatchReportStop, TheHubsResultBoxOffersTheReport) {
  Play play(json{{"dqz", 2}});
  play.startMatch();
  play.run("wait 9000");
  play.relaunch();
  ASSERT_TRUE(play.shown("index/GAME/ggb"));
  EXPECT_EQ(play.label("index/GAME/ggb/box/a1"), "Match report");
  play.run("press Match report");
  ASSERT_TRUE(play.shown("index/GAME/BSBG"));
  EXPECT_EQ(play.text("index/GAME/BSBG/head"), "Season 1, week 2: Morvane Cup");
  play.run("press Close");
  play.run("tick");
  EXPECT_TRUE(play.shown("index/GAME/ggb"));
  play.run("press Continue");
  play.run("tick 2");
  EXPECT_TRUE(play.shown("index/GAME/BLDZA"));
  EXPECT_EQ(play.store()["matchreports"].size(), 1u);
}

// A store of the format before the reports (no memory keys) plays a week on
// exactly as before and from then on keeps the report and the numbers.
TEST(MatchReportStore, AStoreWithoutTheNewKeysPlaysOn) {
  Play play(json{{"dqz", 2}});
  json before = play.store();
  for (const char* key :
       {"matchreports", "seasonstats", "seasonreviews", "leaguerecord", "readmessages"})
    EXPECT_FALSE(before.contains(key)) << key;
  play.startMatch();
  play.run("press Result now");
  EXPECT_FALSE(play.settle().empty());
  const json after = play.store();
  EXPECT_EQ(after["dqz"], 3);
  ASSERT_EQ(after["matchreports"].size(), 1u);
  EXPECT_EQ(after["matchreports"][0]["week"], 2);
  ASSERT_EQ(after["seasonstats"].size(), 5u);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(after["seasonstats"][k]["name"], cat("Player", k + 1));
    EXPECT_EQ(after["seasonstats"][k]["played"], 1);
  }
}

}  // namespace
}  // namespace fs::testing
