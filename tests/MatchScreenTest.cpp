// A match week played by taps on the real screens: the press conference, the
// tactics, the clock and its commentary, the result box and its closing, and
// a stop of the game while the result box is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/Cat.h"

namespace fs {
namespace {

using nlohmann::json;

constexpr const char* kMatch = "index/GAME/BISHAI";

class MatchScreen : public testing::GameTest {
 protected:
  std::string at(const std::string& rest) { return std::string(kMatch) + "/" + rest; }
  json match() { return run("match")["match"]; }
  std::string text(const std::string& path) { return node(path)["text"]; }
  bool shown(const std::string& path) { return exists(path) && node(path)["visible"].get<bool>(); }

  // Week 2 with the sample squad placed in slot order.
  void openMatch(json keys = json::object()) {
    keys["dqz"] = keys.value("dqz", 2);
    keys["zrArr"] = json{"Player1", "Player2", "Player3", "Player4", "Player5"};
    openHub(keys);
    run("press Match");
    ASSERT_TRUE(exists(kMatch));
    // The week's pairings board stands over the match first: a tap takes it away.
    if (exists("index/GAME/nsc")) run("tap index/GAME/nsc");
  }
  void answerPress() {
    for (int q = 0; q < 3; ++q) run("tap " + at("DUIHUA/a4"));
    run("press Close");
  }
  // The team tactic, then the first hero offered and tactic button b for every position.
  void draftTactics(int tacticButton = 1) {
    run("tap " + at("TDZS/g1"));
    for (int p = 1; p <= 5; ++p) {
      run("tap " + at("GRZS/yx1"));
      run("tap " + at(cat("GRZS/g", tacticButton)));
    }
    run("wait 600");  // the start notice slides in
    run("press Ok");
  }
  std::vector<std::string> lines(const std::string& panel) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= panel.size()) {
      const std::size_t end = panel.find('\n', start);
      out.push_back(
          panel.substr(start, end == std::string::npos ? std::string::npos : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return out;
  }
};

TEST_F(MatchScreen, OpensWithTheWeeksOpponentThePressConferenceAndTheTactics) {
  openMatch();
  const json c = career();
  // The first qualifier opponent; with no stored pointer the pool entries 0 to 4.
  EXPECT_EQ(c["dsmc"], c["lsJBa"][0]);
  EXPECT_EQ(c["dsArr"].size(), 5u);
  EXPECT_EQ(text(at("ggb/box/wz")),
            "此轮对阵的对手是" + c["lsJBa"][0].get<std::string>() + "战队！请布置你的战术。");
  EXPECT_FALSE(shown(at("ggb/box/a1")));
  // The press conference stands over everything; the team tactics over the opening notice.
  EXPECT_TRUE(shown(at("DUIHUA")));
  EXPECT_EQ(text(at("DUIHUA/sm")), "Pre-match press conference");
  EXPECT_EQ(run("tap " + at("TDZS/g1"))["target"], at("DUIHUA"))
      << "the conference takes the taps while it is up";
  answerPress();
  EXPECT_FALSE(exists(at("DUIHUA")));
  EXPECT_TRUE(shown(at("TDZS")));
  EXPECT_EQ(run("tap " + at("TDZS/g2"))["target"], at("TDZS/g2"));

  // The individual tactics: the hero buttons first, the tactic buttons covered.
  EXPECT_TRUE(shown(at("GRZS")));
  EXPECT_EQ(text(at("GRZS/dy/xmtext")), "Name:Player1");
  EXPECT_EQ(text(at("GRZS/dy/zhtext")), "location：Position 1");
  EXPECT_EQ(run("tap " + at("GRZS/g1"))["target"], at("GRZS/zd"));
  const std::string hero = node(at("GRZS/yx1/wz"))["text"];
  run("tap " + at("GRZS/yx1"));
  EXPECT_EQ(run("tap " + at("GRZS/yx2"))["target"], at("GRZS/zd"));
  run("tap " + at("GRZS/g3"));  // "Cover"
  EXPECT_EQ(text(at("GRZS/dy/zhtext")), "location：Position 2");
  for (int p = 2; p <= 5; ++p) {
    run("tap " + at("GRZS/yx1"));
    run("tap " + at("GRZS/g1"));
  }
  EXPECT_FALSE(shown(at("GRZS")));
  const json m = match();
  EXPECT_EQ(m["A"][0]["hero"], hero);
  EXPECT_EQ(m["A"][0]["grzs"], "Cover");
  EXPECT_EQ(m["A"][1]["grzs"], "As the carry");
  EXPECT_EQ(text(at("A1/GRZST/wz")), "Cover");
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(m["B"][k]["grzs"].get<std::string>().empty()) << k;
  // Every opponent tactic makes the card on position 1 its carry.
  EXPECT_EQ(m["B"][m["dswan"][0].get<int>()]["grzs"], "As the carry");

  // The start notice, then the Start button and the compact cards.
  run("wait 600");
  EXPECT_EQ(text(at("ggb/box/wz")).rfind("Start the game", 0), 0u);
  EXPECT_FALSE(shown(at("nan")));
  run("press Ok");
  EXPECT_TRUE(shown(at("nan")));
  EXPECT_EQ(node(at("A1"))["frame"], 2);
  EXPECT_EQ(node(at("B3"))["frame"], 2);
}

// Every opponent card shows the view of the position it plays: that
// position's rating and the one attribute the position values most, from the
// card's own record, in the column of that position; and so it stays on the
// compact cards once the match is about to start.
TEST_F(MatchScreen, OpponentCardsShowTheViewOfThePositionTheyPlay) {
  openMatch();
  const json c = career();
  const json dswan = match()["dswan"];
  struct View {
    const char* label;
    const char* field;
  };
  const View views[] = {{"Anticipation", "yp"},
                        {"Farm", "dxnl"},
                        {"Aggression", "ym"},
                        {"GANK", "gank"},
                        {"Teamwork", "tdhz"}};
  auto check = [&](const std::string& when) {
    for (int p = 1; p <= 5; ++p) {
      const int k = dswan[p - 1].get<int>();
      const json& rec = c["dsArr"][k];
      const std::string card = at(cat("B", k + 1));
      EXPECT_EQ(text(card + "/zhtext"), cat("Position ", p, ":   ", rec[cat("wz", p)].get<int>()))
          << when << ", position " << p;
      const View& v = views[p - 1];
      EXPECT_EQ(text(card + "/nltext"), cat(v.label, ":   ", rec[v.field].get<int>()))
          << when << ", position " << p;
      EXPECT_EQ(text(card + "/xmtext"), "Name:  " + rec["namea"].get<std::string>())
          << when << ", position " << p;
      // Column p is where our card of position p stands.
      EXPECT_EQ(node(card)["bounds"][0], node(at(cat("A", p)))["bounds"][0])
          << when << ", position " << p;
    }
  };
  check("built");
  answerPress();
  draftTactics();
  check("ready to start");
}

// The first step by a scripted list of draws: the event's five numbers, its
// drift and its line are the ones the draws give, and the panel shows it.
TEST_F(MatchScreen, ScriptedDrawsGiveTheFirstEventAndItsLine) {
  openMatch();
  answerPress();
  draftTactics();
  run("press Start");
  // Minute +1 (to 2), length 45, kind 2 (a ward), side 3 (we act), actor 4,
  // target 1, lane 2 (middle), drift 50.
  run("rng 0.1 0.1 0.5 0.6 0.7 0.1 0.3 0.5");
  run("tick");
  const json m = match();
  ASSERT_EQ(m["log"].size(), 1u);
  const json ev = m["log"][0];
  EXPECT_EQ(ev["minute"], 2);
  EXPECT_EQ(ev["kind"], 2);
  EXPECT_EQ(ev["side"], 3);
  EXPECT_EQ(ev["actor"], 4);
  EXPECT_EQ(ev["lane"], 2);
  EXPECT_EQ(ev["drift"], 50);
  const std::string actor = cat("Player4`s", m["A"][3]["hero"].get<std::string>());
  EXPECT_EQ(ev["line"],
            "2clock,We" + actor + " in middle lane Placed to Observer Ward，Get a better view.");
  EXPECT_EQ(lines(text(at("zanbao"))).back(), ev["line"]);
  EXPECT_EQ(text(at("jyc")), cat("Experience gap", m["Zjyc"].get<int>()));
  // The log's entry names its changes by the value they moved; every value started at 0.
  std::vector<std::string> keys;
  for (const auto& [key, value] : ev.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Zjjc", "Zjyc", "actor", "drift", "kind", "lane",
                                            "line", "minute", "side", "sqdf", "sqwf", "target"}));
  for (const char* value : {"Zjyc", "Zjjc", "sqwf", "sqdf"})
    EXPECT_EQ(ev[value], m[value]) << value;
}

// The whole match at its clock: one event per pause, each counted line on the
// panel in order with a new page after every fifth, the values as the
// engine's, then the result box, and the closing back on the hub.
TEST_F(MatchScreen, TheClockTellsEveryEventAndTheResultClosesTheWeek) {
  openMatch({{"zhiji", 25.37}});
  answerPress();
  draftTactics();
  run("press Start");
  std::size_t events = 0;
  for (int guard = 0; guard < 200 && !match()["ended"].get<bool>(); ++guard) {
    run("wait 3000");
    const json m = match();
    const json& log = m["log"];
    if (m["ended"].get<bool>()) break;
    EXPECT_EQ(log.size(), events + 1) << "one event per pause";
    events = log.size();
    // Every line the panel shows is a logged line, the newest last.
    const auto shownLines = lines(text(at("zanbao")));
    const std::string last = shownLines.back();
    bool logged = last.empty();
    for (const auto& e : log) logged = logged || e["line"] == last;
    EXPECT_TRUE(logged) << last;
    EXPECT_EQ(text(at("jjc")), cat("Economic gap", m["Zjjc"].get<int>()));
    EXPECT_EQ(text(at("dfsq")), cat("Opponent志气", m["sqdf"].get<int>()));
  }
  const json m = match();
  ASSERT_TRUE(m["ended"].get<bool>());
  EXPECT_GE(m["log"].size(), 21u);
  EXPECT_LE(m["log"].size(), 73u);
  // The whole consequence of the match is stored at its end: the week, the
  // pointer and the bonus, the streaks, the week's points and fans, and what
  // the hub still has to show; the running match is gone.
  const json s = store();
  EXPECT_EQ(s["dqz"], 3);
  EXPECT_EQ(s["dsint"], 5);
  const bool won = m["whoy"] == 1;
  EXPECT_DOUBLE_EQ(s["zhiji"].get<double>(), won ? 26.3 : 25.37);
  EXPECT_EQ(s["lxcc"], won ? 1 : 0);
  EXPECT_EQ(s["scshu"], won ? 1 : 0);
  EXPECT_EQ(s["zdjf10"], won ? 1 : 0);
  EXPECT_TRUE(s.contains("fssl"));
  EXPECT_EQ(s["aftermatch"][0]["week"], 2);
  EXPECT_FALSE(s.contains("runningmatch"));

  run("wait 2000");
  EXPECT_TRUE(career()["dsArr"].empty());
  // Beside "Continue" the result box offers the match's report.
  EXPECT_TRUE(shown(at("ggb/box/a1")));
  EXPECT_EQ(node(at("ggb/box/a1"))["label"], "Match report");
  run("press Continue");
  run("tick");
  EXPECT_FALSE(exists(kMatch));
  const json c = career();
  EXPECT_EQ(c["lxcc"], won ? 1 : 0);
  EXPECT_EQ(c["lxbc"], won ? 0 : 1);
  EXPECT_EQ(c["scshu"], won ? 1 : 0);
  EXPECT_EQ(c["GAME.bsjg1"], won ? 1 : 0);
  // The hub has shown the week's results board: nothing is left to show.
  EXPECT_TRUE(exists("index/GAME/BLDZA"));
  EXPECT_FALSE(store().contains("aftermatch"));
  EXPECT_EQ(store()["lxbc"], won ? 0 : 1);
  EXPECT_TRUE(drive->game().ads.interstitialShown());
  EXPECT_EQ(node("index/GAME/riqi/a2")["text"], "No3Week");
}

TEST_F(MatchScreen, SpeedButtonAndResultNow) {
  openMatch();
  answerPress();
  draftTactics();
  EXPECT_EQ(node(at("yxsdan/wz"))["text"], "3");
  run("press Start");
  run("tick");
  ASSERT_EQ(match()["log"].size(), 1u);
  run("tap " + at("yxsdan"));
  EXPECT_EQ(node(at("yxsdan/wz"))["text"], "2");
  // The pause of the first event was asked at 3 s; the next ones at 2 s.
  run("wait 2900");
  EXPECT_EQ(match()["log"].size(), 1u);
  run("wait 200");
  EXPECT_EQ(match()["log"].size(), 2u);
  run("wait 2000");
  EXPECT_EQ(match()["log"].size(), 3u);
  run("tap " + at("yxsdan"));
  run("tap " + at("yxsdan"));
  EXPECT_EQ(match()["yxsd"], 2) << "two taps between events leave the pause as it was";

  run("press Result now");
  const json m = match();
  EXPECT_TRUE(m["ended"].get<bool>());
  EXPECT_FALSE(shown(at("jieguo")));
  const auto panel = lines(text(at("zanbao")));
  EXPECT_EQ(panel.back().front(), ' ') << "the closing line ends the commentary";
  run("wait 2000");
  EXPECT_TRUE(shown(at("ggb")));
}

// The speed chosen before Start holds from the first event on: the label
// and the pause between events agree, and a second tap goes back to 3 s.
TEST_F(MatchScreen, TheSpeedChosenBeforeStartHoldsFromTheFirstEvent) {
  testing::TempDir second;
  for (const int taps : {1, 2}) {
    SCOPED_TRACE(cat(taps, " taps before Start"));
    if (taps > 1) {
      drive.reset();  // a second game on a store of its own, from the hub again
      drive = std::make_unique<Driver>(second.path, 7);
    }
    openMatch();
    answerPress();
    draftTactics();
    for (int t = 0; t < taps; ++t) run("tap " + at("yxsdan"));
    const int pause = taps == 1 ? 2 : 3;
    EXPECT_EQ(node(at("yxsdan/wz"))["text"], cat(pause));
    run("press Start");
    EXPECT_EQ(match()["yxsd"], pause);
    run("tick");
    ASSERT_EQ(match()["log"].size(), 1u);
    run(cat("wait ", pause * 1000 - 100));
    EXPECT_EQ(match()["log"].size(), 1u) << "the next event not before the pause";
    run("wait 200");
    EXPECT_EQ(match()["log"].size(), 2u) << "the next event after the pause";
    run(cat("wait ", pause * 1000));
    EXPECT_EQ(match()["log"].size(), 3u);
    EXPECT_EQ(node(at("yxsdan/wz"))["text"], cat(pause));
  }
}

// A stop while the result box is up: the next start finds the week advanced
// once and closes the match once, as if the box had been closed.
TEST_F(MatchScreen, AStopDuringTheResultBoxClosesTheMatchOnceAtTheNextStart) {
  openMatch({{"lxcc", 2}, {"lxbc", 0}, {"lxcczg", 2}});
  answerPress();
  draftTactics();
  run("press Start");
  run("press Result now");
  const bool won = match()["whoy"] == 1;
  run("wait 2000");
  run("restart");  // the game stops with the result box up
  EXPECT_EQ(store()["dqz"], 3);
  run("tap index/dq");
  run("wait 200");
  ASSERT_TRUE(exists("index/GAME"));
  json c = career();
  EXPECT_EQ(c["dqz"], 3);
  EXPECT_EQ(c["lxcc"], won ? 3 : 0);
  EXPECT_EQ(c["lxbc"], won ? 0 : 1);
  EXPECT_EQ(c["lxcczg"], won ? 3 : 2);
  EXPECT_FALSE(store().contains("matchclose"));
  // Once: a second start changes nothing more.
  run("restart");
  run("tap index/dq");
  run("wait 200");
  c = career();
  EXPECT_EQ(c["lxcc"], won ? 3 : 0);
  EXPECT_EQ(c["lxbc"], won ? 0 : 1);
  EXPECT_EQ(c["dqz"], 3);
}

TEST_F(MatchScreen, TheHeroChoiceMarksThePlayersFavouriteHeroes) {
  // Player 1 likes every hero of pool 1, player 2 none, players 3 to 5 every
  // other hero of their pool.
  const json pools = career();
  json squad = testing::sampleSquadJson();
  for (int p = 1; p <= 5; ++p) {
    const json pool = pools[cat("GAME.hero", p)];
    json liked = json::array();
    for (std::size_t h = 0; h < pool.size(); ++h) {
      if (p == 1 || (p > 2 && h % 2 == 0)) liked.push_back(pool[h]);
    }
    squad[p - 1]["scyx"] = liked;
  }
  openMatch({{"heroarr", squad}});
  answerPress();
  run("tap " + at("TDZS/g1"));
  EXPECT_TRUE(shown(at("GRZS/favourites")));
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(cat("position ", p));
    const json liked = squad[p - 1]["scyx"];
    int marked = 0;
    for (int b = 1; b <= 6; ++b) {
      const std::string hero = node(at(cat("GRZS/yx", b)))["label"];
      const bool favourite = std::find(liked.begin(), liked.end(), hero) != liked.end();
      EXPECT_EQ(shown(at(cat("GRZS/yx", b, "/fav"))), favourite) << hero;
      marked += favourite ? 1 : 0;
    }
    if (p <= 2) {
      EXPECT_EQ(marked, p == 1 ? 6 : 0);
    }
    run("tap " + at("GRZS/yx1"));
    run("tap " + at("GRZS/g1"));
  }
}

}  // namespace
}  // namespace fs
