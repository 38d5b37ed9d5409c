#pragma once
// The game's texts: one table with one entry per text and one column per
// edition. An entry is named by its id ("hub.match", "press.q3"); its texts
// may hold named placeholders ("{name}", "{week}") that `fill` replaces, and
// every edition of an entry has the same placeholders. Player, team and hero
// names are never in the table: they are filled in.
//
// The table is kept in parts, one per subsystem (content/texts/), and read as
// one: ids are unique across all parts.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fs::text {

// The editions of the texts. The original one is the default.
enum class Edition : int { Original = 0, English = 1, Chinese = 2 };
inline constexpr std::size_t kEditionCount = 3;
inline constexpr std::array<Edition, kEditionCount> kEditions{Edition::Original, Edition::English,
                                                              Edition::Chinese};
// The edition's name as the settings show it: "Original", "English", "中文".
std::string_view editionName(Edition e);
// The edition of a stored number; null for anything else.
std::optional<Edition> editionOf(long long stored);

// One text in every edition.
struct Entry {
  std::string_view id;
  std::array<std::string_view, kEditionCount> texts;  // by Edition
  std::string_view in(Edition e) const { return texts[static_cast<std::size_t>(e)]; }
};

// Every entry of every part, in the parts' order.
std::span<const Entry> table();
// The entry of an id; null when the table has none.
const Entry* find(std::string_view id);
// The text of an id in an edition. An id the table lacks gives the id itself
// in brackets ("[hub.match]"), which the tests catch, rather than nothing.
std::string get(Edition e, std::string_view id);

// A value for a placeholder: `{name}` in a text becomes `value`.
struct Arg {
  std::string_view name;
  std::string value;
};
// The text with each of its placeholders replaced by the value of that name;
// a placeholder with no value stays as it is. "{{" and "}}" stand for a
// single brace.
std::string fill(std::string_view text, std::span<const Arg> args);
inline std::string fill(std::string_view text, std::initializer_list<Arg> args) {
  return fill(text, std::span<const Arg>(args.begin(), args.size()));
}
// The text of an id in an edition, filled.
std::string get(Edition e, std::string_view id, std::initializer_list<Arg> args);
// The names of a text's placeholders, in order of first appearance.
std::vector<std::string> placeholders(std::string_view text);

// A shown text read back as an entry of one edition: the entry whose text in
// that edition it is, each placeholder standing for whatever was filled in,
// and the values that were.
struct Reading {
  const Entry* entry = nullptr;
  std::vector<Arg> values;  // by placeholder, in the order of the entry's placeholders
};
// The entry of the table whose text in `e` reads as `shown`, a placeholder
// taking any run of characters. An entry with no placeholders comes first;
// then the one with the most fixed characters. Null when no entry reads so.
std::optional<Reading> read(Edition e, std::string_view shown);

// A text kept in the original edition (a stored message, a mood, a card
// grade, a text a rule made) as the edition shows it: its entry's text in
// `e` with the values of its placeholders carried over; a value that is
// itself an original text of the table is shown in `e` too. A text the table
// does not hold (a name, an old message) stays as it is.
std::string translate(Edition e, std::string_view original);

// The original text of an id, filled: what a rule writes into the career or
// hands to a screen, which shows it through `translate`.
inline std::string original(std::string_view id, std::initializer_list<Arg> args = {}) {
  return get(Edition::Original, id, args);
}

}  // namespace fs::text
