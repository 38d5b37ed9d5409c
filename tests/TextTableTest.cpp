// The text table as every screen reads it: each entry has every edition with
// the same placeholders, ids are unique, and filling a text replaces exactly
// its named placeholders.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace fs::text
