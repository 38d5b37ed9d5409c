// The text table as every screen reads it: each entry has every edition with
// the same placeholders, ids are unique, and filling a text replaces exactly
// its named placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/Texts.h"

namespace fs::text {
namespace {

TEST(TextTable, EveryEntryHasEveryEditionWithTheSamePlaceholders) {
  // Each language orders the placeholders as its sentences need; every
  // edition holds the same ones.
  const auto namesOf = [](std::string_view text) {
    const auto names = placeholders(text);
    return std::set<std::string>(names.begin(), names.end());
  };
  std::set<std::string_view> ids;
  for (const Entry& e : table()) {
    EXPECT_TRUE(ids.insert(e.id).second) << "the id " << e.id << " is in the table twice";
    const auto names = namesOf(e.in(Edition::Original));
    for (Edition ed : kEditions) {
      EXPECT_FALSE(e.in(ed).empty()) << e.id << " has no text in " << editionName(ed);
      EXPECT_EQ(namesOf(e.in(ed)), names) << e.id << " in " << editionName(ed);
    }
    EXPECT_EQ(find(e.id), &e);
  }
}

TEST(TextTable, FillReplacesNamedPlaceholdersOnly) {
  struct Case {
    std::string_view text;
    std::string expected;
  };
  const Case cases[] = {
      {"Week {week}", "Week 7"},
      {"{name} has moved to {team}", "Sorak has moved to Lotus Five"},
      {"{week}{week}", "77"},
      {"{unknown} stays", "{unknown} stays"},
      {"{{week}} is a brace", "{week} is a brace"},
      {"an open { brace", "an open { brace"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fill(c.text, {{"week", "7"}, {"name", "Sorak"}, {"team", "Lotus Five"}}), c.expected)
        << c.text;
  }
  EXPECT_EQ(placeholders("{a} and {b}, {a} again, {{c}} none"),
            (std::vector<std::string>{"a", "b"}));
}

TEST(TextTable, AnIdTheTableLacksIsShownInBrackets) {
  EXPECT_EQ(find("no.such.text"), nullptr);
  EXPECT_EQ(get(Edition::English, "no.such.text"), "[no.such.text]");
  EXPECT_EQ(editionOf(1), Edition::English);
  EXPECT_EQ(editionOf(3), std::nullopt);
  EXPECT_EQ(editionOf(-1), std::nullopt);
}

// A text kept in the original edition is shown in another by its entry, the
// values of its placeholders carried over.
TEST(TextTable, AnOriginalTextIsShownInTheChosenEdition) {
  const std::string joined = original(
      "draft.joined", {{"name", "Sorak"}, {"team", "Lotus Five"}, {"fee", "4"}, {"fans", "12"}});
  EXPECT_EQ(joined,
            "SorakAlready transfer toLotus Five.Transfer：4  K.\nbecauseSorakJoin in, team fans "
            "increased12.");
  struct Case {
    Edition edition;
    std::string original;
    std::string shown;
  };
  const Case cases[] = {
      {Edition::English, joined,
       "Sorak has moved to Lotus Five. Transfer: 4 K.\nWith Sorak joining, the team gained 12 "
       "fans."},
      {Edition::Chinese, joined,
       "Sorak已转会加盟Lotus Five，转会费4万。\nSorak的加盟让战队粉丝增加了12人。"},
      {Edition::Original, joined, joined},
      // A whole text, and a value that is an original text itself.
      {Edition::English, "确定", "OK"},
      {Edition::Chinese, "      No career file could be read: 确定.", "无法读取生涯文件：确定。"},
      // What the table does not hold stays as it is: a name, an old message.
      {Edition::English, "Lotus Five", "Lotus Five"},
      {Edition::Chinese, "", ""},
      {Edition::English, "SorakAlready transfer to", "SorakAlready transfer to"},
  };
  for (const Case& c : cases) EXPECT_EQ(translate(c.edition, c.original), c.shown) << c.original;
}

TEST(TextTable, AShownTextReadsAsItsEntryWithTheValuesFilledIn) {
  const auto r = read(Edition::English,
                      "Sorak has moved to Lotus Five. Transfer: 4 K.\nWith "
                      "Sorak joining, the team gained 12 fans.");
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->entry->id, "draft.joined");
  ASSERT_EQ(r->values.size(), 4U);
  EXPECT_EQ(r->values[0].name, "name");
  EXPECT_EQ(r->values[0].value, "Sorak");
  EXPECT_EQ(r->values[1].value, "Lotus Five");
  // A text of another edition is not a text of this one.
  EXPECT_FALSE(read(Edition::English, "新游戏").has_value());
  EXPECT_TRUE(read(Edition::Chinese, "新游戏").has_value());
  EXPECT_FALSE(read(Edition::Chinese, "New game and more").has_value());
}

// Two entries with the same original text are shown alike, so a kept text
// has one reading in every edition.
TEST(TextTable, TheSameOriginalTextHasOneTextInEveryEdition) {
  std::map<std::string_view, const Entry*> byOriginal;
  for (const Entry& e : table()) {
    auto [it, fresh] = byOriginal.emplace(e.in(Edition::Original), &e);
    if (fresh) continue;
    for (Edition ed : kEditions)
      EXPECT_EQ(e.in(ed), it->second->in(ed)) << e.id << " and " << it->second->id;
  }
}

}  // namespace
}  // namespace fs::text
