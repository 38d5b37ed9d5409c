#include "content/Texts.h"

#include <algorithm>
#include <unordered_map>

#include "content/texts/TextParts.h"

namespace fs::text {

namespace {

// One edition's text of an entry cut at its placeholders: the fixed pieces
// around them (one more piece than placeholders) and the placeholders' names.
struct Pattern {
  std::size_t entry = 0;
  std::vector<std::string> pieces;
  std::vector<std::string> names;
  std::size_t fixed = 0;  // characters of the pieces together
};

Pattern cut(std::size_t entry, std::string_view text) {
  Pattern p;
  p.entry = entry;
  std::string piece;
  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if ((ch == '{' || ch == '}') && i + 1 < text.size() && text[i + 1] == ch) {
      piece += ch;
      i += 2;
      continue;
    }
    if (ch == '{') {
      const std::size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        p.pieces.push_back(std::move(piece));
        piece.clear();
        p.names.emplace_back(text.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
    }
    piece += ch;
    ++i;
  }
  p.pieces.push_back(std::move(piece));
  for (const auto& s : p.pieces) p.fixed += s.size();
  return p;
}

// Whether `shown` from `at` on reads as the pattern's pieces from `piece` on,
// each placeholder between two pieces taking the shortest run that lets the
// rest read; the runs taken go to `runs`.
bool readsAs(const Pattern& p, std::string_view shown, std::size_t at, std::size_t piece,
             std::vector<std::string_view>& runs) {
  if (piece + 2 == p.pieces.size()) {
    // The last piece closes the text.
    const std::string& last = p.pieces.back();
    if (shown.size() < at + last.size() || shown.substr(shown.size() - last.size()) != last)
      return false;
    runs.push_back(shown.substr(at, shown.size() - last.size() - at));
    return true;
  }
  const std::string& next = p.pieces[piece + 1];
  for (std::size_t from = at; from <= shown.size();) {
    const std::size_t found = next.empty() ? from : shown.find(next, from);
    if (found == std::string_view::npos) return false;
    runs.push_back(shown.substr(at, found - at));
    if (readsAs(p, shown, found + next.size(), piece + 1, runs)) return true;
    runs.pop_back();
    if (next.empty()) return false;  // two placeholders side by side: the first takes the least
    from = found + 1;
  }
  return false;
}

struct EditionIndex {
  std::unordered_map<std::string_view, std::size_t> whole;  // texts with no placeholder
  std::vector<Pattern> patterns;                            // the others, most fixed first
};

struct Table {
  std::vector<Entry> entries;
  std::unordered_map<std::string_view, std::size_t> byId;  // first entry of each id
  std::array<EditionIndex, kEditionCount> editions;
};

const Table& theTable() {
  static const Table t = [] {
    Table made;
    for (auto part : {parts::general(), parts::ui(), parts::career(), parts::players(),
                      parts::season(), parts::inbox(), parts::seasonMemory(), parts::reports(),
                      parts::match(), parts::press(), parts::squad()}) {
      made.entries.insert(made.entries.end(), part.begin(), part.end());
    }
    for (std::size_t i = 0; i < made.entries.size(); ++i) made.byId.emplace(made.entries[i].id, i);
    for (Edition e : kEditions) {
      EditionIndex& index = made.editions[static_cast<std::size_t>(e)];
      for (std::size_t i = 0; i < made.entries.size(); ++i) {
        const std::string_view text = made.entries[i].in(e);
        if (placeholders(text).empty()) {
          index.whole.emplace(text, i);
        } else if (Pattern p = cut(i, text); p.fixed > 0) {
          // A text that is nothing but placeholders ("{tail}") would read as
          // any text at all: it is only ever filled, never read back.
          index.patterns.push_back(std::move(p));
        }
      }
      std::stable_sort(index.patterns.begin(), index.patterns.end(),
                       [](const Pattern& a, const Pattern& b) { return a.fixed > b.fixed; });
    }
    return made;
  }();
  return t;
}

}  // namespace

std::string_view editionName(Edition e) {
  switch (e) {
    case Edition::English:
      return "English";
    case Edition::Chinese:
      return "中文";
    case Edition::Original:
      break;
  }
  return "Original";
}

std::optional<Edition> editionOf(long long stored) {
  for (Edition e : kEditions) {
    if (static_cast<long long>(e) == stored) return e;
  }
  return std::nullopt;
}

std::span<const Entry> table() { return theTable().entries; }

const Entry* find(std::string_view id) {
  const Table& t = theTable();
  auto it = t.byId.find(id);
  return it == t.byId.end() ? nullptr : &t.entries[it->second];
}

std::string get(Edition e, std::string_view id) {
  if (const Entry* entry = find(id)) return std::string(entry->in(e));
  std::string missing;
  missing.reserve(id.size() + 2);
  missing.push_back('[');
  missing.append(id);
  missing.push_back(']');
  return missing;
}

std::string get(Edition e, std::string_view id, std::initializer_list<Arg> args) {
  return fill(get(e, id), args);
}

std::string fill(std::string_view text, std::span<const Arg> args) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char ch = text[i];
    if ((ch == '{' || ch == '}') && i + 1 < text.size() && text[i + 1] == ch) {
      out += ch;
      i += 2;
      continue;
    }
    if (ch == '{') {
      const std::size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view name = text.substr(i + 1, close - i - 1);
        auto arg =
            std::find_if(args.begin(), args.end(), [&](const Arg& a) { return a.name == name; });
        if (arg != args.end()) {
          out += arg->value;
          i = close + 1;
          continue;
        }
      }
    }
    out += ch;
    ++i;
  }
  return out;
}

std::vector<std::string> placeholders(std::string_view text) {
  std::vector<std::string> names;
  std::size_t i = 0;
  while (i < text.size()) {
    if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) {
      i += 2;
      continue;
    }
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      if (close == std::string_view::npos) break;
      std::string name(text.substr(i + 1, close - i - 1));
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
      i = close + 1;
      continue;
    }
    ++i;
  }
  return names;
}

std::optional<Reading> read(Edition e, std::string_view shown) {
  const Table& t = theTable();
  const EditionIndex& index = t.editions[static_cast<std::size_t>(e)];
  if (auto it = index.whole.find(shown); it != index.whole.end())
    return Reading{&t.entries[it->second], {}};
  for (const Pattern& p : index.patterns) {
    const std::string& first = p.pieces.front();
    if (shown.substr(0, first.size()) != first) continue;
    std::vector<std::string_view> runs;
    if (!readsAs(p, shown, first.size(), 0, runs)) continue;
    Reading r{&t.entries[p.entry], {}};
    // A placeholder that appears twice keeps the value of its first place.
    for (std::size_t k = 0; k < p.names.size(); ++k) {
      const bool seen = std::any_of(r.values.begin(), r.values.end(),
                                    [&](const Arg& a) { return a.name == p.names[k]; });
      if (!seen) r.values.push_back(Arg{p.names[k], std::string(runs[k])});
    }
    return r;
  }
  return std::nullopt;
}

std::string translate(Edition e, std::string_view original) {
  if (e == Edition::Original) return std::string(original);
  const auto r = read(Edition::Original, original);
  if (!r) return std::string(original);
  std::vector<Arg> values = r->values;
  for (Arg& a : values) {
    // A value that is a whole original text of its own (a round's name, a
    // grade) is shown in the edition too; anything else is a name or a number.
    const auto inner = read(Edition::Original, a.value);
    if (inner && inner->values.empty()) a.value = std::string(inner->entry->in(e));
  }
  return fill(r->entry->in(e), values);
}

}  // namespace fs::text
