#include "platform/render/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/Media.h"
#include "platform/runtime/Utf8.h"

namespace fs::render {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr std::size_t kMaxFonts = 48;

// Open fonts by pixel size and weight, shared by every painter in the process.
// Kept behind a pointer that is never freed: fonts must not close after the
// font library has gone at exit.
TTF_Font* fontAt(int pixelSize, bool bold) {
  static auto* fonts = new std::map<std::pair<int, bool>, TTF_Font*>();
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts->find(key); it != fonts->end()) return it->second;
  if (!ensureMedia()) return nullptr;
  if (fonts->size() >= kMaxFonts) {
    // Window resizes walk through many sizes; start over rather than grow.
    for (auto& [k, f] : *fonts) TTF_CloseFont(f);
    fonts->clear();
  }
  const FontFile& file = gameFont();
  TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
  if (font == nullptr) return nullptr;
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts->emplace(key, font);
  return font;
}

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

TextPainter::TextPainter(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)) {
  ensureMedia();
}

TextPainter::~TextPainter() { clear(); }

void TextPainter::release(Block& b) {
  for (Line& l : b.lines) {
    if (l.texture != nullptr) SDL_DestroyTexture(l.texture);
    l.texture = nullptr;
  }
}

void TextPainter::clear() {
  for (auto& [key, b] : lru_) release(b);
  lru_.clear();
  blocks_.clear();
}

TextPainter::Block* TextPainter::block(std::string_view text, int pixelSize, int wrapWidth,
                                       bool wrap, bool bold) {
  std::string key;
  key.reserve(text.size() + 24);
  key += std::to_string(pixelSize);
  key += bold ? 'b' : 'r';
  key += std::to_string(wrap ? wrapWidth : -1);
  key += '|';
  key += text;
  if (auto it = blocks_.find(key); it != blocks_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->second;
  }
  TTF_Font* font = fontAt(pixelSize, bold);
  if (font == nullptr) return nullptr;
  Block b;
  b.lineSkip = TTF_FontLineSkip(font);
  b.height = TTF_FontHeight(font);
  const std::string clean = sanitizeUtf8(text);
  auto measure = [font](std::string_view s) {
    if (s.empty()) return 0.0f;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  for (const std::string& line : wrapLines(clean, static_cast<float>(wrapWidth), measure, wrap)) {
    Line out;
    if (!line.empty()) {
      SDL_Surface* surface =
          TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
      if (surface != nullptr) {
        out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        out.w = surface->w;
        out.h = surface->h;
        SDL_FreeSurface(surface);
        if (out.texture != nullptr) {
          SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
          ++texturesMade_;
        }
      }
    }
    b.width = std::max(b.width, out.w);
    b.lines.push_back(out);
  }
  while (lru_.size() >= capacity_) {
    release(lru_.back().second);
    blocks_.erase(lru_.back().first);
    lru_.pop_back();
  }
  lru_.emplace_front(key, std::move(b));
  blocks_.emplace(std::move(key), lru_.begin());
  return &lru_.front().second;
}

namespace {
int pixelSizeFor(float size, float scale) {
  return std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixelSize);
}
}  // namespace

Point TextPainter::measure(std::string_view text, float width, const TextStyle& style,
                           float scale) {
  if (scale <= 0) return {};
  const int wrapWidth = static_cast<int>(std::floor(width * scale));
  const Block* b = block(text, pixelSizeFor(style.size, scale), wrapWidth, style.wrap, style.bold);
  if (b == nullptr) return {};
  const float h =
      b->lines.empty() ? 0 : static_cast<float>((b->lines.size() - 1) * b->lineSkip + b->height);
  return Point{b->width / scale, h / scale};
}

void TextPainter::draw(Canvas& canvas, std::string_view text, const rt::Rect& rect,
                       const TextStyle& style) {
  const Transform& t = canvas.transform();
  if (t.scale <= 0 || style.size <= 0) return;
  const rt::Color ink = canvas.ink()(style.color);
  if (ink.a == 0) return;
  const float left = rect.x * t.scale + t.x, top = rect.y * t.scale + t.y;
  const float width = rect.w * t.scale;
  const int wrapWidth = static_cast<int>(std::floor(width));
  const Block* b =
      block(text, pixelSizeFor(style.size, t.scale), wrapWidth, style.wrap, style.bold);
  if (b == nullptr) return;
  auto lineX = [&](int w) {
    switch (style.align) {
      case rt::Align::Center:
        return left + (width - static_cast<float>(w)) / 2;
      case rt::Align::Right:
        return left + width - static_cast<float>(w);
      case rt::Align::Left:
        break;
    }
    return left;
  };
  float y = top;
  for (const Line& line : b->lines) {
    if (line.texture != nullptr) {
      SDL_SetTextureColorMod(line.texture, ink.r, ink.g, ink.b);
      SDL_SetTextureAlphaMod(line.texture, ink.a);
      const SDL_Rect dst{static_cast<int>(std::lround(lineX(line.w))),
                         static_cast<int>(std::lround(y)), line.w, line.h};
      SDL_RenderCopy(renderer_, line.texture, nullptr, &dst);
    }
    y += static_cast<float>(b->lineSkip);
  }
  if (style.caret) {
    const int lastW = b->lines.empty() ? 0 : b->lines.back().w;
    const float lastY =
        top + static_cast<float>(b->lines.empty() ? 0 : (b->lines.size() - 1) * b->lineSkip);
    const float caretW = std::max(1.0f, std::round(style.size * t.scale * 0.08f));
    float cx = lineX(lastW) + static_cast<float>(lastW) + 1;
    if (style.align == rt::Align::Center) cx -= caretW / 2;
    if (style.align == rt::Align::Right) cx = std::min(cx, left + width - caretW);
    const float inset = static_cast<float>(b->height) * 0.12f;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ink.r, ink.g, ink.b, ink.a);
    const SDL_FRect caret{std::round(cx), std::round(lastY + inset), caretW,
                          std::round(static_cast<float>(b->height) - 2 * inset)};
    SDL_RenderFillRectF(renderer_, &caret);
  }
}

}  // namespace fs::render
