/*
 * Finds match wording in the text table by ids ending in a number, and ties moods to their bands.
 * A number out of range or an id the table lacks gives an empty view. Stored words take the
 * reverse path: byOriginal looks for the entry whose original text equals the stored word, then
 * returns that entry's text in the requested edition.
 */
#include "content/MatchLines.h"

#include <cstddef>

#include "platform/Cat.h"

namespace fs::content {

std::string_view words(text::Edition e, std::string_view id) {
  const text::Entry* entry = text::find(id);
  return entry == nullptr ? std::string_view{} : entry->in(e);
}

std::string_view eventLine(int kind, text::Edition e) {
  // A quiet minute (kind 7) tells nothing and has no line in the table.
  if (kind < 1 || kind > kEventKinds || kind == 7) return {};
  // The joined id is a temporary that ends with this statement; the returned view points at the
  // table's text, not at the id.
  return words(e, cat("match.line.", kind));
}

std::string_view laneName(int lane, text::Edition e) {
  if (lane < 1 || lane > 5) return {};
  return words(e, cat("match.lane.", lane));
}

std::string actorText(text::Edition e, std::string_view name, std::string_view hero) {
  if (name.empty())
    return text::fill(words(e, "match.actor.nameless"), {{"hero", std::string(hero)}});
  return text::fill(words(e, "match.actor"),
                    {{"name", std::string(name)}, {"hero", std::string(hero)}});
}

const std::array<MoodBand, kMoodBands>& moodBands() {
  // The sentences' original texts point into the table, whose texts are
  // literals and so end in a null character.
  static const std::array<MoodBand, kMoodBands> bands = [] {
    std::array<MoodBand, kMoodBands> b{{
        {"good",
         {"感谢你", "对你满意", "训练中", "满意", "自我感觉不错", nullptr},
         100,
         "match.mood.good",
         nullptr},
        {"very good",
         {"努力训练中", "充满战意", "非常高兴", nullptr, nullptr, nullptr},
         300,
         "match.mood.veryGood",
         nullptr},
        {"bad",
         {"生气你的回答", "担扰被T", "不高兴", "沮丧", "生气", "泄气皮球"},
         -100,
         "match.mood.bad",
         nullptr},
        {"very bad",
         {"愤怒", nullptr, nullptr, nullptr, nullptr, nullptr},
         -3500,
         "match.mood.veryBad",
         nullptr},
        {"none",
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
         0,
         "match.mood.none",
         nullptr},
    }};
    // Runs once, on the first call. An id missing from the table would leave the band's text null,
    // since an empty view has no data.
    for (MoodBand& band : b) band.text = words(text::Edition::Original, band.textId).data();
    return b;
  }();
  return bands;
}

const MoodBand& moodBand(std::string_view mood) {
  const auto& bands = moodBands();
  for (const auto& band : bands) {
    for (const char* m : band.moods) {
      // Unused mood slots are null, and comparing a view with a null pointer is undefined, so the
      // null test must come first.
      if (m != nullptr && mood == m) return band;
    }
  }
  // The band without moods must stay last: it is the answer for an unknown or empty mood.
  return bands.back();
}

namespace {

// The text of the first of `count` numbered ids ("prefix1", "prefix2", ...)
// whose original text is `stored`, in an edition; `stored` itself when none is.
std::string byOriginal(std::string_view prefix, int count, std::string_view stored,
                       text::Edition e) {
  for (int n = 1; n <= count; ++n) {
    // A gap in the numbering is skipped rather than ending the search, and of two equal originals
    // the lower number wins.
    const text::Entry* entry = text::find(cat(prefix, n));
    if (entry != nullptr && entry->in(text::Edition::Original) == stored)
      return std::string(entry->in(e));
  }
  return std::string(stored);
}

}  // namespace

std::string moodWord(std::string_view stored, text::Edition e) {
  return byOriginal("mood.word.", 18, stored, e);
}

std::string tacticName(std::string_view stored, text::Edition e) {
  return byOriginal("match.tactic.", 6, stored, e);
}

std::string teamTacticName(std::string_view stored, text::Edition e) {
  return byOriginal("match.teamTactic.", 4, stored, e);
}

std::string_view closingLine(int row, text::Edition e) {
  if (row < 1 || row > 8) return {};
  return words(e, cat("match.closing.", row));
}

std::string_view resultText(int row, text::Edition e) {
  if (row < 1 || row > 8) return {};
  return words(e, cat("match.result.", row));
}

}  // namespace fs::content
