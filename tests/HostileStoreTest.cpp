// A store written by something other than this game: values of the wrong type,
// out of range, or lists of the wrong length. The game must start, open the
// hub, tick and open its screens without crashing; what the store holds is
// only ever outside input.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/Cat.h"
#include "platform/store/SqliteStore.h"

namespace fs {
namespace {

using nlohmann::json;

class HostileStore : public testing::GameTest {
 protected:
  // Writes values straight into the store file, bypassing the driver's type check.
  void writeRaw(const std::vector<std::pair<std::string, Value>>& values) {
    drive.reset();
    {
      SqliteStore s;
      ASSERT_EQ(s.open(dir.path), OpenResult::Opened);
      for (const auto& [k, v] : values) s.write(k, v);
      ASSERT_TRUE(s.flush(kMinRoom));
    }
    drive = std::make_unique<Driver>(dir.path, 7);
  }

  // Continue, then every menu of the hub, each opened and left again.
  void playAround() {
    run("tap index/dq");
    run("wait 1200");
    if (!exists("index/GAME")) return;
    for (const char* label : {"Schedule", "Ranking List", "Tactical layout", "Transfer market"}) {
      if (!send(std::string("press ") + label)["ok"].get<bool>()) continue;
      run("wait 600");
      send("press 关闭");  // schedule
      send("tap index/GAME/DUC/box/clo");
      send("press Ok");  // notices and the layout's intro
      send("tap index/GAME/BZMV/close");
      run("wait 600");
    }
    send("press Training");
    send("press Match");
    run("wait 600");
    send("tap index/GAME/nxiao");
    run("wait 3000");
    run("tick 5");
  }
};

TEST_F(HostileStore, ValuesOfTheWrongTypeAreIgnored) {
  std::vector<std::pair<std::string, Value>> values;
  for (const char* key :
       {"zdmc",    "herodjArr", "zrArr", "dyzt1", "fssl",   "xxArr",  "zhiji", "gongzi", "dqz",
        "sj",      "gamedyc",   "xlcs",  "zdjf1", "zdjf16", "dsint",  "zdArr", "jhspm",  "pm1",
        "tidsarr", "tijs",      "lxcc",  "lxbc",  "lxcczg", "lxbczg", "scshu"}) {
    values.emplace_back(
        key, toJson(std::vector<Player>{Player{}}));  // a list of records fits none of them
  }
  values.emplace_back("heroarr", std::string("not a squad"));
  writeRaw(values);
  playAround();
  json c = career();
  EXPECT_EQ(c["dqz"], 1);
  EXPECT_EQ(c["zdArr"].size(), 249u);
  EXPECT_EQ(c["herodjArr"].size(), 5u);
}

TEST_F(HostileStore, OutOfRangeValuesAndShortListsDoNotCrash) {
  std::vector<Player> squad;
  for (int i = 1; i <= 5; ++i) {
    Player p;
    p.IDa = 1000 + i;  // no such player
    p.namea = i == 3 ? "" : cat("P", i);
    for (int k = 1; k <= kAttributeCount; ++k) *p.attr(k) = i % 2 == 0 ? INT32_MAX : INT32_MIN;
    p.yux = -3;
    p.zhf = 1e300;
    squad.push_back(p);
  }
  struct Case {
    std::int32_t week, stage, rank, ended;
  };
  for (const Case& k : {Case{9999, 7, 99, 5}, Case{-4, -1, -1, 0}, Case{45, 2, 7, 0},
                        Case{52, 3, 1, 0}, Case{38, 1, 10, 0}, Case{0, 0, 0, 0}}) {
    SCOPED_TRACE("week " + std::to_string(k.week));
    writeRaw({{"heroarr", toJson(squad)},
              {"gamedyc", 1},
              {"herodjArr", std::vector<std::string>{"Gold"}},
              {"zrArr", std::vector<std::string>{"Nobody", "P1", "P1"}},
              {"zdArr", std::vector<std::int32_t>{7, -3}},
              {"xxArr", std::vector<std::string>{"", std::string(5000, 'x')}},
              {"tidsarr", std::vector<std::string>{}},
              {"dsint", INT32_MAX},
              {"dqz", k.week},
              {"sj", k.stage},
              {"jhspm", k.rank},
              {"tijs", k.ended},
              {"zhiji", -1e308},
              {"fssl", INT32_MIN}});
    playAround();
    // The hub opened with that squad and stays alive.
    EXPECT_TRUE(exists("index/GAME"));
  }
}

}  // namespace
}  // namespace fs
