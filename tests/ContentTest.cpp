// The content tables read as the game reads them: the team tables, the hero pools and the player
// database through its loader. Every count below is the shape the game relies on, not a copy of
// the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/HeroPools.h"
#include "content/TeamTables.h"
#include "rules/players/PlayerDatabase.h"

namespace fs {
namespace {

// Checks the content by turning it into counts, ranges and sets and comparing these with fixed
// expected numbers. Two helpers gather database rows, ids 1 to 120 for the players on sale and 151
// to 156 for the legends, and a template turns such a list into a histogram that the money,
// nationality, skill and hero tests read. The tests change no shared state, so their order does
// not matter. The row helpers keep whatever the lookup returns without a null test, so both id
// ranges must stay filled.
constexpr int kOnSale = 120;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which the bytes of non-ASCII text can have where char is signed.
std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Position i holds id i + 1. The pointers refer to the database's own rows, so nothing is copied.
std::vector<const Player*> onSale() {
  std::vector<const Player*> rows;
  for (int id = 1; id <= kOnSale; ++id) rows.push_back(databaseRow(id));
  return rows;
}

// Ordered by id, so index 0 is 151 and index 5 is 156; the retired legends test pairs its expected
// values by that index.
std::vector<const Player*> legends() {
  std::vector<const Player*> rows;
  for (int id = 151; id <= 156; ++id) rows.push_back(databaseRow(id));
  return rows;
}

// Key must be named by the caller, since it cannot be deduced from the arguments. A new key starts
// at zero before the increment, and the map is ordered, so begin() and rbegin() give the smallest
// and largest value present.
template <typename Key, typename Get>
std::map<Key, int> countBy(const std::vector<const Player*>& rows, Get get) {
  std::map<Key, int> counts;
  for (const Player* p : rows) ++counts[get(*p)];
  return counts;
}

// The set merges a hero listed in several pools, or twice in one, into one entry.
std::set<std::string> poolHeroes() {
  std::set<std::string> all;
  for (int k = 1; k <= content::kHeroPoolCount; ++k) {
    for (const auto& h : content::heroPool(k)) all.insert(h);
  }
  return all;
}

TEST(ContentTeamTables, SizesTagLengthsAndUserRow) {
  const auto& a = content::lsJBa();
  const auto& b = content::lsJBb();
  EXPECT_EQ(a.back(), "My team");
  EXPECT_EQ(b.back(), "My team");
  // One set serves both tables, so a tag may not recur in either of them, even in different case.
  std::set<std::string> seen;
  // Stops before the last row, the user's own, which is exempt from the length limits and the
  // duplicate check.
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    EXPECT_GE(a[i].size(), 2u) << a[i];
    EXPECT_LE(a[i].size(), 6u) << a[i];
    EXPECT_TRUE(seen.insert(lower(a[i])).second) << a[i];
  }
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    EXPECT_GE(b[i].size(), 2u) << b[i];
    EXPECT_LE(b[i].size(), 11u) << b[i];
    EXPECT_TRUE(seen.insert(lower(b[i])).second) << b[i];
  }
  // No opponent may carry the label of the user's row, in any case.
  EXPECT_EQ(seen.count("my team"), 0u);
  // The fixed opponent tag of a fresh career is a real opponent of the qualifier.
  EXPECT_NE(std::find(a.begin(), a.end() - 1, content::kFixedTeamTag), a.end() - 1);
}

TEST(ContentHeroPools, SizesOverlapsAndDistinctHeroes) {
  // The sizes add up to 108 entries. Two heroes stand in two pools and one stands twice in a
  // single pool, which leaves the 105 distinct heroes expected below.
  const std::vector<std::size_t> sizes{29, 27, 23, 17, 12};
  std::map<std::string, std::set<int>> poolsOf;
  std::map<std::string, int> entries;
  for (int k = 1; k <= 5; ++k) {
    const auto& pool = content::heroPool(k);
    EXPECT_EQ(pool.size(), sizes[static_cast<std::size_t>(k - 1)]) << "pool " << k;
    for (const auto& h : pool) {
      EXPECT_FALSE(h.empty());
      poolsOf[h].insert(k);
      ++entries[h];
    }
  }
  EXPECT_EQ(poolsOf.size(), 105u);
  std::vector<std::set<int>> shared;
  std::vector<std::string> doubled;
  for (const auto& [hero, pools] : poolsOf) {
    if (pools.size() > 1) shared.push_back(pools);
    // More entries than pools means a repeat inside one pool; a hero listed once in each of two
    // pools has 2 entries and 2 pools and does not count.
    if (entries[hero] > static_cast<int>(pools.size())) doubled.push_back(hero);
  }
  // The sets were collected in order of hero name, so they are sorted to make the comparison
  // independent of the names.
  std::sort(shared.begin(), shared.end());
  EXPECT_EQ(shared, (std::vector<std::set<int>>{{1, 2}, {1, 3}}));
  // Must be fatal, because doubled[0] is read next.
  ASSERT_EQ(doubled.size(), 1u);
  const auto& pool3 = content::heroPool(3);
  EXPECT_EQ(std::count(pool3.begin(), pool3.end(), doubled[0]), 2);
  // Pool numbers just outside 1 to 5 give an empty pool.
  EXPECT_TRUE(content::heroPool(0).empty());
  EXPECT_TRUE(content::heroPool(6).empty());
}

TEST(ContentPlayerDatabase, IdsBlocksAndTags) {
  // Runs past both ends and through the gap from 121 to 150, so missing rows are checked as well
  // as present ones.
  for (int id = -1; id <= 160; ++id) {
    const Player* p = databaseRow(id);
    const bool onSaleId = id >= 1 && id <= kOnSale;
    const bool legend = id >= 151 && id <= 156;
    EXPECT_EQ(p != nullptr, onSaleId || legend) << id;
    EXPECT_EQ(rowSetsId(id), onSaleId) << id;
    if (p != nullptr) {
      // Legends carry 0 here, so this field cannot tell them apart; only the lookup id can.
      EXPECT_EQ(p->IDa, onSaleId ? id : 0) << id;
    }
  }
  int otherCase = 0;
  // The 120 ids form 24 blocks of five. Blocks 0 to 8 take their tag from the first table and 9 to
  // 23 from the second, so block 9, ids 46 to 50, matches entry 0 there.
  for (int block = 0; block < 24; ++block) {
    const std::string& entry = block < 9 ? content::lsJBa()[static_cast<std::size_t>(block)]
                                         : content::lsJBb()[static_cast<std::size_t>(block - 9)];
    const std::string tag = databaseRow(5 * block + 1)->zd;
    for (int place = 2; place <= 5; ++place) {
      EXPECT_EQ(databaseRow(5 * block + place)->zd, tag) << "block " << block;
    }
    EXPECT_EQ(lower(tag), lower(entry)) << "block " << block;
    // Exactly three blocks spell their tag in a different case from the table, so comparing the
    // two needs case folding.
    if (tag != entry) ++otherCase;
  }
  EXPECT_EQ(otherCase, 3);

  // Handles name players on the tactical layout, so none is used twice.
  auto everyone = onSale();
  for (const Player* p : legends()) everyone.push_back(p);
  std::set<std::string> names;
  for (const Player* p : everyone) {
    EXPECT_FALSE(p->namea.empty());
    EXPECT_TRUE(names.insert(p->namea).second) << p->namea;
  }
}

TEST(ContentPlayerDatabase, AttributeRangesAbilitiesAndMainPositions) {
  // Row n - 1 holds the lowest and highest value of attribute n. Both ends must be reached by some
  // player on sale, so changing a single extreme value breaks the test.
  const int range[30][2] = {{50, 99}, {21, 99}, {36, 98}, {68, 99}, {52, 98}, {1, 99},
                            {2, 99},  {3, 97},  {25, 97}, {5, 96},  {58, 99}, {59, 99},
                            {43, 99}, {42, 99}, {43, 99}, {43, 99}, {38, 97}, {40, 98},
                            {55, 97}, {52, 98}, {56, 99}, {8, 99},  {25, 98}, {36, 95},
                            {28, 99}, {28, 98}, {32, 99}, {49, 99}, {38, 99}, {13, 99}};
  const auto rows = onSale();
  int inUpperBand = 0;
  for (int n = 1; n <= 30; ++n) {
    // Starting values far outside the table, so the first row replaces both.
    int lo = 1000, hi = -1000;
    for (const Player* p : rows) {
      lo = std::min(lo, *p->attr(n));
      hi = std::max(hi, *p->attr(n));
      if (*p->attr(n) >= 60) ++inUpperBand;
    }
    EXPECT_EQ(lo, range[n - 1][0]) << "attribute " << n;
    EXPECT_EQ(hi, range[n - 1][1]) << "attribute " << n;
    // Legends only have to stay inside the bounds and need not reach them.
    for (const Player* p : legends()) {
      EXPECT_GE(*p->attr(n), range[n - 1][0]) << p->namea << " attribute " << n;
      EXPECT_LE(*p->attr(n), range[n - 1][1]) << p->namea << " attribute " << n;
    }
  }
  EXPECT_GT(inUpperBand, 120 * 30 / 2);  // most values lie between 60 and 99

  int lowest = 100, highest = 0;
  for (int id = 1; id <= kOnSale; ++id) {
    const Player* p = databaseRow(id);
    lowest = std::min(lowest, p->pzz);
    highest = std::max(highest, p->pzz);
    // The place in the team block is the main position: his best position rating.
    const int main = (id - 1) % 5 + 1;
    for (int pos = 1; pos <= 5; ++pos) {
      if (pos != main) {
        // Attributes 6 to 10 are the ratings for positions 1 to 5. The comparison is strict, so a
        // tie for best fails.
        EXPECT_GT(*p->attr(5 + main), *p->attr(5 + pos)) << id;
      }
    }
  }
  EXPECT_EQ(lowest, 60);
  EXPECT_EQ(highest, 91);
}

TEST(ContentPlayerDatabase, MoneyAndFans) {
  const auto rows = onSale();
  const auto wages = countBy<double>(rows, [](const Player& p) { return p.yux; });
  EXPECT_EQ(wages.size(), 22u);
  EXPECT_EQ(wages.begin()->first, 0.3);
  EXPECT_EQ(wages.rbegin()->first, 50);
  // Only the most telling wages are counted. at() throws for a wage nobody has, which also fails
  // the test.
  for (const auto& [wage, n] :
       std::map<double, int>{{0.5, 27}, {1, 15}, {2, 15}, {3, 12}, {5, 9}, {10, 7}}) {
    EXPECT_EQ(wages.at(wage), n) << "wage " << wage;
  }

  const auto fees = countBy<double>(rows, [](const Player& p) { return p.zhf; });
  EXPECT_EQ(fees.size(), 32u);
  EXPECT_EQ(fees.begin()->first, 1);
  EXPECT_EQ(fees.rbegin()->first, 500);
  for (const auto& [fee, n] : std::map<double, int>{{1, 15}, {5, 13}, {10, 11}, {3, 10}}) {
    EXPECT_EQ(fees.at(fee), n) << "fee " << fee;
  }
  int dear = 0, affordable = 0;
  for (const Player* p : rows) {
    if (p->zhf >= 25) ++dear;
    // Not the opposite of the line above: 26 and 88 make 114, and the other six players have a fee
    // below 25 but a wage of 5 or more.
    if (p->zhf < 25 && p->yux < 5) ++affordable;
    // Money amounts keep at most one decimal.
    EXPECT_DOUBLE_EQ(p->zhf * 10, static_cast<int>(p->zhf * 10 + 0.5)) << p->IDa;
    EXPECT_DOUBLE_EQ(p->yux * 10, static_cast<int>(p->yux * 10 + 0.5)) << p->IDa;
  }
  EXPECT_EQ(dear, 26);
  EXPECT_EQ(affordable, 88);

  // The draft example that buys ids 3, 8, 13, 18 and 23 fits the starting funds and wages.
  double fee = 0, wage = 0;
  for (int id : {3, 8, 13, 18, 23}) {
    fee += databaseRow(id)->zhf;
    wage += databaseRow(id)->yux;
  }
  EXPECT_LE(fee, 25);
  EXPECT_LE(wage, 5);

  const auto fans = countBy<int>(rows, [](const Player& p) { return p.fssl; });
  EXPECT_EQ(fans.size(), 22u);
  EXPECT_EQ(fans.begin()->first, 100);
  EXPECT_EQ(fans.rbegin()->first, 250000);
  // 5000 is the single most common fan count; the loop below holds every other value under 20.
  EXPECT_EQ(fans.at(5000), 20);
  for (const auto& [value, n] : fans) {
    if (value != 5000) {
      EXPECT_LT(n, 20) << "fans " << value;
    }
  }
}

TEST(ContentPlayerDatabase, Nationalities) {
  const auto countries = countBy<std::string>(onSale(), [](const Player& p) { return p.gj; });
  // The counts add up to 120. The whole map is compared, so a country spelled in a second way
  // fails as an extra key.
  const std::map<std::string, int> expected{
      {"China", 62},   {"Sweden", 10},    {"Ukraine", 8},     {"Russian Federation", 7},
      {"Malaysia", 6}, {"Korea", 4},      {"Philippines", 4}, {"United States", 4},
      {"Canada", 3},   {"Germany", 2},    {"Denmark", 2},     {"Australia", 1},
      {"Macao", 1},    {"Kazakhstan", 1}, {"France", 1},      {"Romania", 1},
      {"Pakistan", 1}, {"Singapore", 1},  {"Estonia", 1}};
  EXPECT_EQ(countries, expected);
}

TEST(ContentPlayerDatabase, SpecialSkills) {
  // These ten words cover 98 of the players on sale; the remaining 22 each have a text of their
  // own.
  const std::map<std::string, int> plain{{"游走", 27}, {"三杀", 22}, {"暴走", 12}, {"拉野", 9},
                                         {"谋略", 7},  {"刷钱", 6},  {"反杀", 6},  {"战意", 5},
                                         {"控制", 3},  {"嘲讽", 1}};
  const auto skills = countBy<std::string>(onSale(), [](const Player& p) { return p.dazhao; });
  int ownTexts = 0;
  for (const auto& [text, n] : skills) {
    EXPECT_FALSE(text.empty());
    if (plain.count(text) != 0) {
      EXPECT_EQ(n, plain.at(text)) << text;
    } else {
      EXPECT_EQ(n, 1) << text;  // a text of his own names one player
      ++ownTexts;
    }
  }
  // With 22 own texts counted, this total also proves that each of the ten plain words is in use.
  EXPECT_EQ(skills.size(), plain.size() + 22);
  EXPECT_EQ(ownTexts, 22);  // the signature skills the match keys on

  const auto legendSkills =
      countBy<std::string>(legends(), [](const Player& p) { return p.dazhao; });
  EXPECT_EQ(legendSkills.at("三杀"), 3);
  EXPECT_EQ(legendSkills.at("暴走"), 1);
  EXPECT_EQ(legendSkills.size(), 4u);  // and two texts of their own

  // Over the whole database the texts that are not plain words occur once each: twenty-four.
  auto all = onSale();
  for (const Player* p : legends()) all.push_back(p);
  int signatures = 0;
  for (const auto& [text, n] :
       countBy<std::string>(all, [](const Player& p) { return p.dazhao; })) {
    if (plain.count(text) != 0) continue;
    // A legend's own text that matched one of a player on sale would count 2 here, which the
    // separate counts above cannot show.
    EXPECT_EQ(n, 1) << text;
    ++signatures;
  }
  EXPECT_EQ(signatures, 24);
}

TEST(ContentPlayerDatabase, FavouriteHeroes) {
  const auto rows = onSale();
  const auto lengths = countBy<std::size_t>(rows, [](const Player& p) { return p.scyx.size(); });
  // The lengths add up to 120 players, and nobody has fewer than five favourites.
  EXPECT_EQ(lengths, (std::map<std::size_t, int>{{5, 94}, {6, 17}, {7, 5}, {8, 3}, {11, 1}}));
  std::set<std::string> heroes;
  for (const Player* p : rows) {
    EXPECT_EQ(std::set<std::string>(p->scyx.begin(), p->scyx.end()).size(), p->scyx.size())
        << "a hero named twice by " << p->IDa;
    heroes.insert(p->scyx.begin(), p->scyx.end());
  }
  EXPECT_EQ(heroes.size(), 100u);
  const auto pooled = poolHeroes();
  // Two of the 100 favourite heroes are in no pool, so code may not assume that a favourite can be
  // found there.
  EXPECT_EQ(std::count_if(heroes.begin(), heroes.end(),
                          [&](const std::string& h) { return pooled.count(h) != 0; }),
            98);
  for (const Player* p : legends()) {
    EXPECT_GE(p->scyx.size(), 5u);
    EXPECT_LE(p->scyx.size(), 11u);
    // Legends bring in no hero that is not already a favourite of some player on sale.
    for (const auto& h : p->scyx) EXPECT_EQ(heroes.count(h), 1u) << p->namea << " " << h;
  }
}

TEST(ContentPlayerDatabase, RetiredLegends) {
  const auto rows = legends();
  // Both lists follow id order from 151 to 156.
  const std::vector<double> wages{0.8, 50, 18, 4, 18, 18};
  const std::vector<int> abilities{70, 86, 85, 81, 87, 87};
  int china = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Player& p = *rows[i];
    EXPECT_EQ(p.zd, "退役");
    EXPECT_EQ(p.zhf, 0);
    EXPECT_EQ(p.fssl, 15000);
    EXPECT_EQ(p.yux, wages[i]) << p.namea;
    EXPECT_EQ(p.pzz, abilities[i]) << p.namea;
    if (p.gj == "China") {
      ++china;
    } else {
      // A country name in Chinese: no Latin letters at all.
      EXPECT_TRUE(std::none_of(p.gj.begin(), p.gj.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c));
      })) << p.gj;
      EXPECT_FALSE(p.gj.empty());
    }
  }
  EXPECT_EQ(china, 1);
  // A copy, so the rename does not reach the database row.
  Player renamed = *rows[5];
  // Without this check the comparison below would still pass if the two handles were already
  // equal.
  EXPECT_NE(renamed.namea, rows[4]->namea);
  renamed.namea = rows[4]->namea;
  EXPECT_EQ(renamed, *rows[4]);  // 156 repeats 155 under another handle
}

}  // namespace
}  // namespace fs
