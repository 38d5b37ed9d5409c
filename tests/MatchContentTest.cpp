// The match's content against the player database: every special skill a player carries finds its
// row (or is the one word without a row), each signature key belongs to exactly one player on
// sale, the signature bonuses and lines keep their shape, and the mood bands do not overlap.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "content/MatchLines.h"
#include "content/SkillLines.h"
#include "rules/players/PlayerDatabase.h"

namespace fs {
namespace {

TEST(MatchContentSkills, KeysMatchTheDatabase) {
  std::map<std::string, int> carriers;  // skill text: players on sale carrying it
  for (int id = 1; id <= 120; ++id) ++carriers[databaseRow(id)->dazhao];
  const auto rows = content::skillRows();
  ASSERT_EQ(rows.size(),
            static_cast<std::size_t>(content::kPlainSkillRows + content::kSignatureSkillRows));
  std::set<std::string> keys;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string key = rows[i].key;
    EXPECT_TRUE(keys.insert(key).second) << key;
    EXPECT_EQ(content::skillRow(key), &rows[i]);
    ASSERT_GT(carriers.count(key), 0u) << key << " is carried by nobody";
    if (i >= static_cast<std::size_t>(content::kPlainSkillRows)) {
      EXPECT_EQ(carriers[key], 1) << key;
    }
  }
  // Every skill on sale has a row, except the control word.
  for (const auto& [skill, n] : carriers) {
    if (skill == "控制") {
      EXPECT_EQ(content::skillRow(skill), nullptr);
      continue;
    }
    EXPECT_NE(content::skillRow(skill), nullptr) << skill << " (" << n << " players)";
  }
}

TEST(MatchContentSkills, SignatureBonusesAndLines) {
  // Economic, experience of signature rows 1 to 22.
  const std::pair<int, int> bonuses[] = {
      {2000, 2000}, {2100, 1900}, {1800, 2200}, {1600, 1600}, {2500, 500},  {2500, 2000},
      {1000, 2200}, {1500, 2100}, {1000, 1500}, {1500, 1000}, {2500, 2500}, {2000, 2000},
      {800, 1800},  {1000, 1700}, {2200, 2200}, {500, 500},   {2500, 2500}, {3000, 200},
      {200, 3000},  {2000, 2000}, {5000, 5000}, {1500, 2000}};
  const auto rows = content::skillRows().subspan(content::kPlainSkillRows);
  std::set<std::string> ownLines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    EXPECT_EQ(row.c, bonuses[i].first) << "row " << i + 1;
    EXPECT_EQ(row.e, bonuses[i].second) << "row " << i + 1;
    const std::string tail = row.tail;
    EXPECT_EQ(tail.find('{'), std::string::npos) << tail;  // fixed sentences
    EXPECT_EQ(row.again != nullptr, i == 0) << "row " << i + 1;
    if (i < 8) {
      EXPECT_TRUE(ownLines.insert(tail).second) << tail;
    } else {
      EXPECT_STREQ(row.tail, rows[8].tail) << "row " << i + 1;
    }
  }
  EXPECT_EQ(ownLines.count(rows[8].tail), 0u);
  EXPECT_STRNE(rows[0].tail, rows[0].again);
}

TEST(MatchContentMoods, BandsHoldEachMoodOnce) {
  std::set<std::string> seen;
  const auto& bands = content::moodBands();
  for (const auto& band : bands) {
    for (const char* m : band.moods) {
      if (m == nullptr) continue;
      EXPECT_TRUE(seen.insert(m).second) << m;
      EXPECT_EQ(&content::moodBand(m), &band) << m;
    }
  }
  EXPECT_EQ(seen.size(), 15u);
  EXPECT_EQ(content::moodBand("").gain, 0);
  EXPECT_EQ(content::moodBand("状态：一般").name, std::string("none"));
}

}  // namespace
}  // namespace fs
