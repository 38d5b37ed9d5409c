/*
 * Breaks text into lines and fits them to a box using only the width and height functions it is
 * given. blockShape turns a stage box and style into whole pixels, and textBlockKey reduces that
 * shape and the text to a cache key. fitLines drives the rest: wrapLines splits paragraphs into
 * tokens and fills lines greedily, linesThatFit sets the room, and cutWithEllipsis shortens what
 * still does not fit. Text is expected to have passed sanitizeUtf8 first; the shape's height and
 * smallest size matter only for fits other than Run.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/runtime/Utf8.h"

namespace fs::render {

namespace {

constexpr int kMaxPixelSize = 512;

// The dash and the ellipsis count as wide, so a break may come after them even before a Latin
// letter.
bool isWide(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000 || cp == 0x2026 || cp == 0x2014;
}

// Punctuation that must not start a line, and punctuation that must not end one.
bool isClosing(char32_t cp) {
  static constexpr char32_t kClosing[] = {0xFF0C, 0x3002, 0x3001, 0xFF1B, 0xFF1A, 0xFF01,
                                          0xFF1F, 0xFF09, 0x300D, 0x300F, 0x3011, 0x300B,
                                          0x3009, 0x2026, 0x201D, 0x2019, 0xFF0E, 0x2014};
  return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}
bool isOpening(char32_t cp) {
  static constexpr char32_t kOpening[] = {0xFF08, 0x300C, 0x300E, 0x3010,
                                          0x300A, 0x3008, 0x201C, 0x2018};
  return std::find(std::begin(kOpening), std::end(kOpening), cp) != std::end(kOpening);
}

struct Token {
  std::string text;
  bool space = false;
};

// Splits a paragraph into spaces, words and single wide characters, keeping
// closing punctuation with what it follows and opening punctuation with what
// comes after.
std::vector<Token> tokenize(std::string_view para) {
  // The text "Hi 你好，ok" yields Hi, a space, 你, 好， and ok: the comma is closing and joins 好, and ok
  // starts afresh because the comma before it is wide.
  std::vector<Token> out;
  bool glueNext = false;  // the last character opens a bracket or quote
  bool lastWide = false;  // the last character is a wide (Chinese) one
  for (std::size_t i = 0; i < para.size();) {
    char32_t cp = 0;
    const std::size_t len = std::max<std::size_t>(1, rt::decodeUtf8(para, i, cp));
    const std::string_view ch = para.substr(i, len);
    i += len;
    const bool space = cp == ' ' || cp == 0x3000;
    const bool wide = isWide(cp);
    const bool afterWord = !out.empty() && !out.back().space;
    if (space) {
      if (!out.empty() && out.back().space) {
        out.back().text += ch;
      } else {
        out.push_back(Token{std::string(ch), true});
      }
    } else if (afterWord && (glueNext || isClosing(cp) || (!wide && !lastWide))) {
      out.back().text += ch;
    } else {
      out.push_back(Token{std::string(ch), false});
    }
    glueNext = !space && isOpening(cp);
    lastWide = wide;
  }
  return out;
}

// Cuts a word too wide for a line into pieces that fit, at least one character each.
std::vector<std::string> cutWord(std::string_view word, float width,
                                 const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> pieces;
  std::string cur;
  for (std::size_t i = 0; i < word.size();) {
    char32_t cp = 0;
    const std::size_t len = std::max<std::size_t>(1, rt::decodeUtf8(word, i, cp));
    std::string next = cur + std::string(word.substr(i, len));
    // The empty check lets a character that alone exceeds the width form its own piece, without an
    // empty piece in front of it.
    if (!cur.empty() && measure(next) > width) {
      pieces.push_back(cur);
      cur = std::string(word.substr(i, len));
    } else {
      cur = std::move(next);
    }
    i += len;
  }
  if (!cur.empty()) pieces.push_back(cur);
  return pieces;
}

}  // namespace

// Keeps the size from 1 to 512, so a tiny scale never asks for a font of size 0. Size 16 at scale
// 1.5 gives 24.
int pixelSizeFor(float size, float scale) {
  return std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixelSize);
}

TextStyle textStyleOf(const rt::DrawCmd& cmd) {
  TextStyle style;
  style.size = cmd.fontSize * cmd.scale;
  style.color = cmd.color;
  style.align = cmd.align;
  style.wrap = cmd.wrap;
  style.fit = cmd.fit;
  style.minSize = cmd.minFontSize * cmd.scale;
  style.caret = cmd.caret;
  return style;
}

// Rounding down keeps lines inside the box: 100.5 units at scale 1.5 are 150.75 pixels and wrap at
// 150. The smallest size is capped at the normal one, so a shrink range is never reversed. For Run
// both height and smallest size keep their defaults.
BlockShape blockShape(const rt::Rect& box, const TextStyle& style, float scale) {
  BlockShape shape;
  shape.pixelSize = pixelSizeFor(style.size, scale);
  shape.width = static_cast<int>(std::floor(box.w * scale));
  shape.wrap = style.wrap;
  shape.bold = style.bold;
  shape.fit = style.fit;
  if (shape.fit != rt::Fit::Run) {
    shape.height = static_cast<int>(std::floor(box.h * scale));
    shape.minPixelSize = std::min(pixelSizeFor(style.minSize, scale), shape.pixelSize);
  }
  return shape;
}

// Size 18, regular, wrapped at 200 gives 18r200|Hi for the text Hi; shrinking to at least 12 in a
// box 40 high gives 18r200s12x200x40|Hi. Unwrapped Run text has -1 for the width, so boxes of
// different widths share one block.
std::string textBlockKey(std::string_view text, const BlockShape& shape) {
  std::string key;
  key.reserve(text.size() + 40);
  key += std::to_string(shape.pixelSize);
  key += shape.bold ? 'b' : 'r';
  key += std::to_string(shape.wrap ? shape.width : -1);
  if (shape.fit != rt::Fit::Run) {
    // A fitting text also depends on the whole box and its smallest size.
    key += shape.fit == rt::Fit::Shrink ? 's' : 'l';
    key += std::to_string(shape.minPixelSize);
    key += 'x';
    key += std::to_string(shape.width);
    key += 'x';
    key += std::to_string(shape.height);
  }
  key += '|';
  key += text;
  return key;
}

std::string sanitizeUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t len = rt::decodeUtf8(text, i, cp);
    if (len == 0) {
      out += '?';
      ++i;
      continue;
    }
    if (cp == '\t') {
      out += ' ';
    } else if (cp == '\n' || (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0))) {
      out.append(text.substr(i, len));
    }
    i += len;
  }
  return out;
}

// With one unit per character and width 10, hello world foo becomes hello and world foo: adding
// world would make 11, while world foo is 9. Every paragraph yields at least one line, so empty
// text gives one empty line and a final line break adds another.
std::vector<std::string> wrapLines(std::string_view text, float width,
                                   const std::function<float(std::string_view)>& measure,
                                   bool wrap) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view para =
        text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!wrap || width <= 0) {
      lines.emplace_back(para);
    } else {
      std::string line;
      // Held back until a word follows on the same line, which is how spaces at a break or at a
      // paragraph's end vanish.
      std::string pendingSpace;
      bool started = false;   // a word is on the line
      bool paraStart = true;  // still in the paragraph's leading spaces
      // Puts a word at the start of the current line, cutting it when too wide.
      auto place = [&](const std::string& word) {
        if (measure(line + word) <= width) {
          line += word;
          return;
        }
        line.clear();  // leading spaces give way to a word that needs the room
        auto pieces = cutWord(word, width, measure);
        for (std::size_t k = 0; k + 1 < pieces.size(); ++k) lines.push_back(pieces[k]);
        // The last piece stays open so the next word can join it. pieces is never empty, since a
        // token holds at least one character.
        line = pieces.back();
      };
      for (const Token& tok : tokenize(para)) {
        if (tok.space) {
          if (paraStart) {
            line += tok.text;
          } else if (started) {
            pendingSpace = tok.text;
          }
          continue;
        }
        paraStart = false;
        std::string candidate = line + pendingSpace + tok.text;
        pendingSpace.clear();
        if (measure(candidate) <= width) {
          line = std::move(candidate);
        } else {
          if (started) {
            lines.push_back(line);
            line.clear();
          }
          place(tok.text);
        }
        started = true;
      }
      lines.push_back(line);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

std::size_t linesThatFit(float height, int pixelSize, const FontMeasure& font) {
  if (height <= 0) return static_cast<std::size_t>(-1);
  const float first = font.lineHeight(pixelSize), skip = font.lineSkip(pixelSize);
  if (height < first || skip <= 0) return 1;
  // Only the first line needs its full height: a box 50 high with lines of 20 and a step of 22
  // holds 1 + floor(30 / 22) = 2.
  return 1 + static_cast<std::size_t>(std::floor((height - first) / skip));
}

std::string cutWithEllipsis(std::string_view line, float width,
                            const std::function<float(std::string_view)>& measure, bool always) {
  if (width <= 0 || (!always && measure(line) <= width)) return std::string(line);
  // Where each character ends, so a cut never splits one.
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < line.size();) {
    char32_t cp = 0;
    i += std::max<std::size_t>(1, rt::decodeUtf8(line, i, cp));
    ends.push_back(std::min(i, line.size()));
  }
  auto cut = [&](std::size_t count) {
    std::string_view kept = line.substr(0, count == 0 ? 0 : ends[count - 1]);
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    return std::string(kept) + std::string(kEllipsis);
  };
  // The most characters that fit with the "…", found by halving.
  std::size_t lo = 0, hi = always ? ends.size() : ends.size() - 1;
  // Halving relies on the width not shrinking as characters are added. mid is rounded up because
  // lo = mid would otherwise loop forever once hi is lo + 1.
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (measure(cut(mid)) <= width) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return cut(lo);
}

FittedLines fitLines(std::string_view text, const BlockShape& shape, const FontMeasure& font) {
  const auto width = static_cast<float>(shape.width);
  const auto height = static_cast<float>(shape.height);
  auto measureAt = [&](int px) {
    return [&font, px](std::string_view s) { return s.empty() ? 0.0f : font.width(s, px); };
  };
  auto linesAt = [&](int px) {
    return FittedLines{px, wrapLines(text, width, measureAt(px), shape.wrap)};
  };
  FittedLines out = linesAt(shape.pixelSize);
  if (shape.fit == rt::Fit::Run) return out;

  const std::size_t room = linesThatFit(height, out.pixelSize, font);
  if (shape.fit == rt::Fit::Latest) {
    // An unlimited room is the largest size_t, so the cast below runs only for a real count.
    if (out.lines.size() > room)
      out.lines.erase(out.lines.begin(), out.lines.end() - static_cast<std::ptrdiff_t>(room));
    return out;
  }

  auto fits = [&](const FittedLines& f) {
    // linesThatFit gives at least 1, so a single line passes even in a box lower than the font.
    if (f.lines.size() > linesThatFit(height, f.pixelSize, font)) return false;
    if (width <= 0) return true;
    const auto measure = measureAt(f.pixelSize);
    return std::all_of(f.lines.begin(), f.lines.end(),
                       [&](const std::string& l) { return measure(l) <= width; });
  };
  if (fits(out)) return out;
  // The largest smaller size that fits, found by halving.
  const int smallest = std::min(shape.minPixelSize, shape.pixelSize);
  int lo = smallest, hi = shape.pixelSize - 1;
  std::optional<FittedLines> best;
  // From 20 down to 12 the range is 12 to 19: if 15 fits, 17 and then 16 are tried, and 15 stays
  // best when both fail.
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    FittedLines f = linesAt(mid);
    if (fits(f)) {
      best = std::move(f);
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  if (best) return std::move(*best);

  // Not even the smallest size fits: keep what fits there and cut it.
  out = linesAt(smallest);
  // keep is at least 1, as both sides are. The last kept line gets the ellipsis even if it fits,
  // to show that lines are gone below it.
  const std::size_t keep = std::min(out.lines.size(), linesThatFit(height, smallest, font));
  const bool dropped = keep < out.lines.size();
  out.lines.resize(keep);
  const auto measure = measureAt(smallest);
  for (std::size_t i = 0; i < out.lines.size(); ++i)
    out.lines[i] = cutWithEllipsis(out.lines[i], width, measure, dropped && i + 1 == keep);
  return out;
}

float LaidOutText::width() const {
  float w = 0;
  for (float l : widths) w = std::max(w, l);
  return w;
}

// Three lines with a step of 20 and a line height of 18 come to 58.
float LaidOutText::height() const {
  return lines.empty() ? 0 : static_cast<float>(lines.size() - 1) * lineSkip + lineHeight;
}

}  // namespace fs::render
