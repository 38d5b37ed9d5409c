// The season turnover after the training of week 52: week 1 with the season's
// competition fields cleared and stored, everything else carried over.
#include <set>
#include <string>

#include "GameFixture.h"
#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "rules/season/Turnover.h"

namespace fs {
namespace {

using nlohmann::json;

// The first two tests here call seasonTurnover directly: it changes the career in memory and notes
// keys in a Changes, which save then writes to a MemoryStore in one flush. The other two play the
// end of a week by taps and look at both the career and the store afterwards. All the season tests
// share turnoverKeys and kMemoryKeys as the expected key names, and the comparisons are exact, so
// a key that joins or leaves the turnover has to be changed there too.
std::set<std::string> turnoverKeys() {
  // "season" counts the seasons: the next one begins.
  std::set<std::string> keys = {"tidsarr", "dsint", "sj", "dqz", "tijs", "jhspm", "season"};
  // The stored names count from 1, so this adds zdjf1 to zdjf16 and pm1 to pm10; with the seven
  // above, 33 keys in all.
  for (int k = 1; k <= 16; ++k) keys.insert(cat("zdjf", k));
  for (int k = 1; k <= 10; ++k) keys.insert(cat("pm", k));
  return keys;
}

// The manager's memory of the season, kept in the same flush: its review,
// and its record and league count starting again.
const std::set<std::string> kMemoryKeys = {"seasonreviews", "seasonrecord", "leaguerecord"};

TEST(Turnover, NotesTheSeasonKeysForOneFlushAndNothingElse) {
  MemoryStore store;
  Career c{store};
  // Each season field starts away from its cleared value, so one the turnover skips shows up
  // below. The fields from zhiji on are the ones that must survive.
  c.dqz = 52;
  c.sj = 2;
  c.dsint = 45;
  c.tidsArr = {"B", "C"};
  c.zdjf.fill(7.5);
  c.pm.fill("AAA");
  c.tijs = 1;
  c.jhspm = 2;
  c.zhiji = 31.5;
  c.fssl = 900;
  c.lxcczg = 4;
  c.herodjArr = {"Gold", "Copper", "Silver", "Copper", "Diamonds"};
  c.heroArr.resize(5);
  c.heroArr[2].gank = 101;
  const Career before = c;

  Changes changed;
  seasonTurnover(c, changed);
  EXPECT_EQ(store.flushes, 0) << "the rule only notes";
  save(c, changed);

  EXPECT_EQ(store.flushes, 1);
  const auto keys = store.keys();
  std::set<std::string> expected = turnoverKeys();
  expected.insert(kMemoryKeys.begin(), kMemoryKeys.end());
  // The store began empty, so its keys are exactly what save wrote. Comparing whole sets fails on
  // an extra key as well as on a missing one.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
  EXPECT_EQ(c.dqz, 1);
  EXPECT_EQ(c.sj, 0);
  EXPECT_EQ(c.dsint, 0);
  EXPECT_TRUE(c.tidsArr.empty());
  for (double points : c.zdjf) EXPECT_EQ(points, 0);
  for (const auto& name : c.pm) EXPECT_EQ(name, "");
  EXPECT_EQ(c.tijs, 0);
  EXPECT_EQ(c.jhspm, 0);
  // Reads back from the store, since a career cleared only in memory would pass the checks above.
  // zdjf16 and pm10 are the last of their runs.
  EXPECT_EQ(store.readInt("dqz"), 1);
  EXPECT_EQ(store.readReal("zdjf16"), 0.0);
  EXPECT_EQ(store.readText("pm10"), "");
  EXPECT_EQ(store.readTexts("tidsarr"), std::vector<std::string>{});
  EXPECT_EQ(c.heroArr, before.heroArr);
  EXPECT_EQ(c.herodjArr, before.herodjArr);
  EXPECT_EQ(c.zhiji, 31.5);
  EXPECT_EQ(c.fssl, 900);
  EXPECT_EQ(c.lxcczg, 4);
}

TEST(Turnover, ACareerThatKeepsNoMemoryWritesOnlyTheSeasonKeys) {
  MemoryStore store;
  Career c{store};
  c.keepsMemory = false;
  c.dqz = 52;
  Changes changed;
  seasonTurnover(c, changed);
  save(c, changed);
  const auto keys = store.keys();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), turnoverKeys());
  EXPECT_TRUE(c.seasonReviews.empty());
}

class TurnoverGame : public testing::GameTest {};

// Week 52 trained by taps: a lost card ends the week and turns the season.
TEST_F(TurnoverGame, EndingWeek52StartsTheNextSeasonAndKeepsTheRest) {
  json keys = {{"dqz", 52},
               {"sj", 3},
               {"dsint", 45},
               {"tidsarr", {"B", "C"}},
               {"tijs", 1},
               {"jhspm", 6},
               {"xlcs", 1},
               {"zhiji", 31.5},
               {"gongzi", 2.5},
               {"fssl", 12345},
               {"lxcc", 2},
               {"lxbc", 0},
               {"lxcczg", 5},
               {"lxbczg", 3},
               {"scshu", 9},
               {"xxArr", {"hello"}},
               {"herodjArr", {"Gold", "Copper", "Silver", "Copper", "Diamonds"}}};
  // Gives 1.5 up to 24, never 0, so a cleared entry cannot be mistaken for an untouched one.
  for (int k = 1; k <= 16; ++k) keys[cat("zdjf", k)] = k * 1.5;
  for (int k = 1; k <= 10; ++k) keys[cat("pm", k)] = cat("Team", k);
  openHub(keys);
  // Both snapshots are taken after the hub is open, so anything stored on the way there is not
  // counted as a change of the turnover.
  const json careerBefore = career();
  const json storeBefore = store();

  run("wait 600");
  training().loseCard();
  ASSERT_FALSE(exists("index/GAME/XLZR"));

  json careerAfter = career();
  json storeAfter = store();
  // The season's review and the fresh counts of the next season.
  ASSERT_TRUE(storeAfter.contains("seasonreviews"));
  EXPECT_EQ(storeAfter["seasonreviews"].size(), 1u);
  // The review carries the number of the season that ended, 1, while the "season" key checked
  // below has already moved on to 2.
  EXPECT_EQ(storeAfter["seasonreviews"][0]["season"], 1);
  EXPECT_EQ(storeAfter["leaguerecord"].size(), 10u);
  EXPECT_EQ(storeAfter["seasonrecord"][0]["won"], 0);
  for (const auto& key : kMemoryKeys) storeAfter.erase(key);
  json expectedStore = storeBefore;
  // Takes the season keys out of the expected side; the loop below takes each out of storeAfter
  // once its value is checked. What remains on both sides must be equal.
  for (const auto& key : turnoverKeys()) expectedStore.erase(key);
  for (const auto& key : turnoverKeys()) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(storeAfter.contains(key));
    const json& v = storeAfter[key];
    if (key == "tidsarr") {
      EXPECT_EQ(v, json::array());
    } else if (key.starts_with("pm")) {
      EXPECT_EQ(v, "");
    } else if (key == "dqz") {
      EXPECT_EQ(v, 1);
    } else if (key == "season") {
      EXPECT_EQ(v, 2);
    } else {
      // Covers sj, dsint, tijs, jhspm and the zdjf keys. JSON numbers compare by value, so a
      // stored 0.0 equals 0 here.
      EXPECT_EQ(v, 0);
    }
    storeAfter.erase(key);
  }
  // Every other key is as it was: squad, grades, money, fans, streaks and messages among them.
  EXPECT_EQ(storeAfter, expectedStore);
  EXPECT_EQ(careerAfter["dqz"], 1);
  EXPECT_EQ(careerAfter["sj"], 0);
  EXPECT_EQ(careerAfter["dsint"], 0);
  EXPECT_EQ(careerAfter["tidsArr"], json::array());
  EXPECT_EQ(careerAfter["tijs"], 0);
  EXPECT_EQ(careerAfter["jhspm"], 0);
  EXPECT_EQ(careerAfter["zdjf1"], 0);
  EXPECT_EQ(careerAfter["pm1"], "");
  for (const char* kept : {"heroArr", "herodjArr", "zhiji", "gongzi", "fssl", "lxcc", "lxbc",
                           "lxcczg", "lxbczg", "scshu", "xxArr", "ZDMC"}) {
    EXPECT_EQ(careerAfter[kept], careerBefore[kept]) << kept;
  }
}

TEST_F(TurnoverGame, EndingWeek51GivesWeek52) {
  openHub({{"dqz", 51}, {"xlcs", 1}, {"sj", 3}});
  run("wait 600");
  training().open();
  // Ends the week without loseCard: one Upgrade, then the choice through A1 and nxuan, with no
  // draw forced to fail.
  run("press Upgrade");
  run("wait 2000");
  run("tap index/GAME/XLZR/A1");
  run("tap index/GAME/XLZR/nxuan/upgrade");
  run("tap index/GAME/XLZR/ggb/box/a2");
  run("tick");
  EXPECT_EQ(career()["dqz"], 52);
  EXPECT_EQ(store()["dqz"], 52);
  // A plain week step leaves sj at 3; the turnover would have set it to 0.
  EXPECT_EQ(career()["sj"], 3);
}

}  // namespace
}  // namespace fs
