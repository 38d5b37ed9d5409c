#include "content/Texts.h"

#include <algorithm>
#include <unordered_map>

#include "content/texts/TextParts.h"

namespace fs::text {

namespace {

struct Table {
  std::vector<Entry> entries;
  std::unordered_map<std::string_view, std::size_t> byId;  // first entry of each id
};

const Table& theTable() {
  static const Table t = [] {
    Table made;
    for (auto part : {parts::general(), parts::match(), parts::press()}) {
      made.entries.insert(made.entries.end(), part.begin(), part.end());
    }
    for (std::size_t i = 0; i < made.entries.size(); ++i) made.byId.emplace(made.entries[i].id, i);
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
  return "[" + std::string(id) + "]";
}

std::string get(Edition e, std::string_view id, std::initializer_list<Arg> args) {
  return fill(get(e, id), args);
}

std::string fill(std::string_view text, std::initializer_list<Arg> args) {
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

}  // namespace fs::text
