// The career file: its checksum, a career taken out of one store and into
// another whole, every kind of bad file refused with the stores untouched,
// and the names kept files get.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Cat.h"
#include "platform/store/Store.h"
#include "rules/career/Career.h"
#include "rules/career/CareerFile.h"
#include "rules/career/Checksum.h"

namespace fs {
namespace {

using nlohmann::json;

TEST(Checksum, Sha256OfKnownTexts) {
  // The standard's own examples, and lengths on either side of the padding's edges.
  const struct {
    std::string text;
    const char* sum;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
      {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
      {std::string(63, 'x'), "75220b47218278e656f2013bb8f0c455a25eaf01e86c64924e9d48d89776d6f2"},
      {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
      {std::string(119, 'x'), "000b48d4edf0fa7bee3c6236ecd2785baa5db4eeb8bb54341b029e0d9fa5fb0c"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) EXPECT_EQ(sha256Hex(c.text), c.sum) << c.text.size() << " bytes";
}

json player(int id) {
  json p{{"IDa", id},    {"namea", cat("Player", id)},
         {"zd", "Team"}, {"gj", "China"},
         {"yux", 0.5},   {"scyx", {"Hero A", "Hero B"}},
         {"zhf", 3},     {"pzz", 60 + id},
         {"fssl", 5000}, {"dazhao", "游走"}};
  for (const auto& a : attributes()) p[a.field] = 60 + id;
  return p;
}

json squad(int n = 5) {
  json a = json::array();
  for (int i = 1; i <= n; ++i) a.push_back(player(i));
  return a;
}

// A career in the middle of its second season, as the store keeps it.
void fillCareer(Store& s) {
  s.write("heroarr", std::get<Records>(*valueFromJson(squad(), ValueType::Records)));
  s.write("zdmc", std::string("龍騰 Night Owls"));
  s.write("herodjArr", std::vector<std::string>{"Gold", "Copper", "Silver", "Copper", "Copper"});
  s.write("zrArr", std::vector<std::string>{"Player3", "Player1", "Player2", "Player5", "Player4"});
  s.write("dqz", std::int32_t{24});
  s.write("season", std::int32_t{2});
  s.write("sj", std::int32_t{1});
  s.write("zhiji", 31.5);
  s.write("gongzi", 2.5);
  s.write("fssl", std::int32_t{12840});
  s.write("gamedyc", std::int32_t{1});
  s.write("scshu", std::int32_t{17});
  s.write("xxArr", std::vector<std::string>{"A new player joined the team."});
  for (int k = 1; k <= 16; ++k) s.write(cat("zdjf", k), k * 1.5);
  for (int k = 1; k <= 5; ++k) s.write(cat("dyzt", k), std::string("状态：一般"));
  std::vector<std::int32_t> pool;
  for (int i = 249; i >= 1; --i) pool.push_back(i);
  s.write("zdArr", pool);
  s.write("seasonhistory", Records{json{{"season", 1},
                                        {"week", 52},
                                        {"qualifier", 2},
                                        {"group", 5},
                                        {"round", 46},
                                        {"won", 0},
                                        {"prize", 12.5}}});
  s.flush(kMinRoom);
}

// Every key a store holds with its value.
std::map<std::string, json> contents(const Store& s) {
  std::map<std::string, json> out;
  for (const std::string& k : s.keys()) out[k] = *s.readJson(k);
  return out;
}

// The file's text after `edit` changed its parsed form, sealed again with a
// checksum of its own, so only what the edit did can be wrong with it.
std::string edited(const std::string& text, const std::function<void(json&)>& edit) {
  json file = json::parse(text);
  edit(file);
  const json body{{"format", file["format"]}, {"version", file["version"]}, {"keys", file["keys"]}};
  file["checksum"] = "sha256:" + sha256Hex(body.dump());
  return file.dump(1, '\t');
}

// The file's text after `edit`, left without a new checksum.
std::string unsealed(const std::string& text, const std::function<void(json&)>& edit) {
  json file = json::parse(text);
  edit(file);
  return file.dump(1, '\t');
}

class CareerFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillCareer(from);
    text = *careerFile(from);
  }
  MemoryStore from;
  std::string text;
};

TEST_F(CareerFileTest, ACareerGoesIntoAnotherStoreWholeInOneFlush) {
  // The device that takes it holds another career and a key of no career.
  MemoryStore to;
  to.write("heroarr", std::get<Records>(*valueFromJson(squad(), ValueType::Records)));
  to.write("zdmc", std::string("Old Team"));
  to.write("runningmatch", Records{json{{"week", 9}}});
  to.write("tijs", std::int32_t{1});
  to.write("benchnote", std::string("not the career's"));
  to.flush(kMinRoom);
  Career career(to);
  kaishi(career);
  ASSERT_FALSE(career.runningMatch.empty());

  const CareerFileCheck check = checkCareerFile(text);
  ASSERT_TRUE(check.good());
  EXPECT_EQ(check.summary.team, "龍騰 Night Owls");
  EXPECT_EQ(check.summary.week, 24);
  EXPECT_EQ(check.summary.season, 2);
  EXPECT_EQ(check.summary.funds, 31.5);

  const int flushes = to.flushes;
  ASSERT_TRUE(importCareer(career, check));
  EXPECT_EQ(to.flushes, flushes + 1);
  // The career's keys are the file's; the rest of the store is left be.
  std::map<std::string, json> want = contents(from);
  want["benchnote"] = "not the career's";
  EXPECT_EQ(contents(to), want);
  // The career in memory is the file's, with nothing of the one it replaced.
  EXPECT_EQ(career.ZDMC, "龍騰 Night Owls");
  EXPECT_EQ(career.dqz, 24);
  EXPECT_EQ(career.zhiji, 31.5);
  EXPECT_EQ(career.heroArr.size(), 5u);
  EXPECT_EQ(career.herodjArr[0], "Gold");
  EXPECT_EQ(career.zdArr.front(), 249);
  EXPECT_TRUE(career.runningMatch.empty());
  EXPECT_EQ(career.tijs, 0);
  ASSERT_EQ(career.seasonHistory.size(), 1u);
  EXPECT_EQ(career.seasonHistory[0].group, 5);
  // The same file taken out again is the same text.
  EXPECT_EQ(careerFile(to), text);
}

TEST_F(CareerFileTest, EveryBadFileIsRefusedForWhatIsWrongAndChangesNothing) {
  using F = CareerFileFault;
  const std::string half = text.substr(0, text.size() / 2);
  std::string changedWeek = text;
  changedWeek.replace(changedWeek.find("\"dqz\": 24"), 9, "\"dqz\": 52");
  const struct {
    const char* what;
    std::string file;
    F fault;
    const char* key;
  } cases[] = {
      {"empty", "", F::NotOurs, ""},
      {"a text", "my career", F::NotOurs, ""},
      {"a list", "[1, 2, 3]", F::NotOurs, ""},
      {"another program's", R"({"format":"spreadsheet","version":1})", F::NotOurs, ""},
      {"no format", R"({"version":1,"keys":{}})", F::NotOurs, ""},
      {"nested past any of ours", std::string(5000, '[') + std::string(5000, ']'), F::NotOurs, ""},
      {"too big", std::string(kCareerFileMaxBytes + 1, ' ') + "{}", F::NotOurs, ""},
      {"cut short", half, F::Damaged, ""},
      {"a value changed", changedWeek, F::Damaged, ""},
      {"its checksum gone", unsealed(text, [](json& f) { f.erase("checksum"); }), F::Damaged, ""},
      {"a wrong checksum", unsealed(text, [](json& f) { f["checksum"] = "sha256:00"; }), F::Damaged,
       ""},
      {"its version a text", edited(text, [](json& f) { f["version"] = "1"; }), F::Damaged, ""},
      {"a later version", edited(text, [](json& f) { f["version"] = 2; }), F::OtherVersion, ""},
      {"a key the game does not keep", edited(text, [](json& f) { f["keys"]["cheat"] = 1; }),
       F::Refused, "cheat"},
      {"a week that is a text", edited(text, [](json& f) { f["keys"]["dqz"] = "ten"; }), F::Refused,
       "dqz"},
      {"a week past 32 bits", edited(text, [](json& f) { f["keys"]["dqz"] = 1LL << 40; }),
       F::Refused, "dqz"},
      {"a name that is a number", edited(text, [](json& f) { f["keys"]["zdmc"] = 5; }), F::Refused,
       "zdmc"},
      {"grades that are numbers",
       edited(text,
              [](json& f) {
                f["keys"]["herodjArr"] = {1, 2};
              }),
       F::Refused, "herodjArr"},
      {"funds past any number",
       edited(text, [](json& f) { f["keys"]["zhiji"] = std::numeric_limits<double>::infinity(); }),
       F::Refused, "zhiji"},
      {"no squad", edited(text, [](json& f) { f["keys"].erase("heroarr"); }), F::Refused,
       "heroarr"},
      {"a squad of four", edited(text, [](json& f) { f["keys"]["heroarr"].erase(4); }), F::Refused,
       "heroarr"},
      {"a player without a name",
       edited(text, [](json& f) { f["keys"]["heroarr"][2].erase("namea"); }), F::Refused,
       "heroarr"},
      {"a squad that is a text", edited(text, [](json& f) { f["keys"]["heroarr"] = "five"; }),
       F::Refused, "heroarr"},
  };
  for (const auto& c : cases) {
    MemoryStore to;
    fillCareer(to);
    to.write("zdmc", std::string("Keep Me"));
    to.flush(kMinRoom);
    Career career(to);
    kaishi(career);
    const auto before = contents(to);
    const CareerFileCheck check = checkCareerFile(c.file);
    EXPECT_EQ(check.fault, c.fault) << c.what;
    EXPECT_EQ(check.key, c.key) << c.what;
    EXPECT_TRUE(check.keys.empty()) << c.what;
    EXPECT_FALSE(importCareer(career, check)) << c.what;
    EXPECT_EQ(contents(to), before) << c.what;
    EXPECT_EQ(career.ZDMC, "Keep Me") << c.what;
  }
  EXPECT_EQ(checkCareerFile(edited(text, [](json& f) { f["version"] = 7; })).version, 7);
}

// A store whose flushes fail while `failing` is set, as a full disk's do.
class FailingStore : public MemoryStore {
 public:
  bool failing = false;
  bool flush(std::size_t minRoom) override { return !failing && MemoryStore::flush(minRoom); }
};

TEST_F(CareerFileTest, AnImportTheStoreCannotTakeLeavesTheCareerAsItWas) {
  FailingStore to;
  to.write("heroarr", std::get<Records>(*valueFromJson(squad(4), ValueType::Records)));
  to.write("zdmc", std::string("Old Team"));
  to.write("gamedyc", std::int32_t{1});
  to.flush(kMinRoom);
  Career career(to);
  kaishi(career);
  const auto before = contents(to);
  const CareerFileCheck check = checkCareerFile(text);
  ASSERT_TRUE(check.good());

  to.failing = true;
  EXPECT_FALSE(importCareer(career, check));
  EXPECT_EQ(contents(to), before);  // nothing staged either: reads are what the file holds
  EXPECT_EQ(career.ZDMC, "Old Team");
  // Once the store takes flushes again, nothing of the refused import comes along.
  to.failing = false;
  to.write("fssl", std::int32_t{3});
  ASSERT_TRUE(to.flush(kMinRoom));
  EXPECT_EQ(*to.readText("zdmc"), "Old Team");

  // A change that still waits to be written keeps the import out as well.
  to.write("fssl", std::int32_t{4});
  to.failing = true;
  EXPECT_FALSE(importCareer(career, check));
  EXPECT_EQ(to.readInt("fssl"), 4);
  EXPECT_EQ(*to.readText("zdmc"), "Old Team");
}

TEST_F(CareerFileTest, OnlyAStoreWithAWholeSquadHasACareerToKeep) {
  MemoryStore empty;
  EXPECT_FALSE(careerFile(empty));
  MemoryStore four;
  four.write("heroarr", std::get<Records>(*valueFromJson(squad(4), ValueType::Records)));
  four.write("zdmc", std::string("Short"));
  EXPECT_FALSE(careerFile(four));
  // A value the career would not read stays out of the file; a key of no career too.
  from.write("fssl", std::string("many"));
  from.write("benchnote", std::string("not the career's"));
  const json file = json::parse(*careerFile(from));
  EXPECT_FALSE(file["keys"].contains("fssl"));
  EXPECT_FALSE(file["keys"].contains("benchnote"));
  EXPECT_EQ(file["keys"]["dqz"], 24);
  EXPECT_EQ(file["format"], kCareerFileFormat);
  EXPECT_EQ(file["version"], kCareerFileVersion);
}

TEST(CareerFileName, NamedForTheTeamAndTheDay) {
  const struct {
    const char* team;
    const char* name;
  } cases[] = {
      {"Night Owls", "Fivestack Night Owls 2025-03-07.json"},
      {"龍騰戰隊", "Fivestack 龍騰戰隊 2025-03-07.json"},
      {"a/b\\c:d*e?f\"g<h>i|j", "Fivestack a_b_c_d_e_f_g_h_i_j 2025-03-07.json"},
      {"..hidden", "Fivestack hidden 2025-03-07.json"},
      {"tab\there", "Fivestack tab_here 2025-03-07.json"},
      {"", "Fivestack career 2025-03-07.json"},
      {"  ", "Fivestack career 2025-03-07.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(careerFileName(c.team, 2025, 3, 7), c.name) << c.team;
  // A name longer than any team's is cut on a character's edge.
  const std::string longName =
      careerFileName(std::string(30, 'a') + "龍龍龍龍龍龍龍龍", 2025, 3, 7);
  EXPECT_EQ(longName, "Fivestack " + std::string(30, 'a') + "龍龍龍龍龍龍 2025-03-07.json");
}

}  // namespace
}  // namespace fs
