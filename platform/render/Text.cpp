/*
 * Turns text into SDL textures and copies them to the renderer, keeping finished blocks in a
 * least-recently-used cache. A request becomes a BlockShape in pixels, which with the text forms a
 * key; block() answers from the cache, or fits the text and renders a texture per non-empty line.
 * measure and layout convert a block's pixel figures back to stage units, while draw places its
 * textures and the caret. Fonts are shared by all painters, and a later fontAt call may close
 * them, so a font pointer is good only until then.
 */
#include "platform/render/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/render/Media.h"
#include "platform/runtime/Utf8.h"

namespace fs::render {

namespace {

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

}  // namespace

// The renderer is borrowed and has to outlive the painter, whose textures belong to it. A capacity
// of 0 is raised to 1, because block() makes room before it inserts and would otherwise pop from
// an empty list.
TextPainter::TextPainter(SDL_Renderer* renderer, std::size_t capacity, Lines lines)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)), linesIn_(lines) {
  ensureMedia();
}

TextPainter::~TextPainter() { clear(); }

void TextPainter::release(Block& b) {
  for (Line& l : b.lines) {
    if (l.texture != nullptr) SDL_DestroyTexture(l.texture);
    l.texture = nullptr;
  }
}

// lru_ owns the blocks and blocks_ only points into it, so both are emptied together. Textures are
// raw pointers and need release() first.
void TextPainter::clear() {
  for (auto& [key, b] : lru_) release(b);
  lru_.clear();
  blocks_.clear();
}

// Returns null when no font can be opened. The pointer stays valid until a later call evicts the
// block or clear() runs, so callers finish with it before asking for another.
TextPainter::Block* TextPainter::block(std::string_view text, const BlockShape& shape,
                                       rt::Color ink) {
  const SDL_Color colour = linesIn_ == Lines::Inked ? SDL_Color{ink.r, ink.g, ink.b, 255}
                                                    : SDL_Color{255, 255, 255, 255};
  std::string key = textBlockKey(text, shape);
  // Alpha stays out of the key and is applied at draw time, so a fading text keeps reusing the
  // same textures.
  if (linesIn_ == Lines::Inked) {
    char rgb[12];
    std::snprintf(rgb, sizeof rgb, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    key += rgb;
  }
  if (auto it = blocks_.find(key); it != blocks_.end()) {
    // Splicing moves the node without copying it, so the iterators held in blocks_ remain valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->second;
  }
  // The font is looked up at every use: a fit may open many sizes, and the
  // open fonts start over once there are too many.
  FontMeasure measure;
  measure.width = [bold = shape.bold](std::string_view s, int px) {
    TTF_Font* f = fontAt(px, bold);
    int w = 0, h = 0;
    if (f != nullptr) TTF_SizeUTF8(f, std::string(s).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  measure.lineSkip = [bold = shape.bold](int px) {
    TTF_Font* f = fontAt(px, bold);
    return f == nullptr ? 0.0f : static_cast<float>(TTF_FontLineSkip(f));
  };
  measure.lineHeight = [bold = shape.bold](int px) {
    TTF_Font* f = fontAt(px, bold);
    return f == nullptr ? 0.0f : static_cast<float>(TTF_FontHeight(f));
  };
  // Without this check a missing font would measure every line as 0 wide, and fitting would run on
  // false sizes.
  if (fontAt(shape.pixelSize, shape.bold) == nullptr) return nullptr;
  const FittedLines fitted = fitLines(sanitizeUtf8(text), shape, measure);
  // Asked for again since fitting may have chosen a smaller size or closed the earlier font. No
  // fontAt call follows while the lines are rendered.
  TTF_Font* font = fontAt(fitted.pixelSize, shape.bold);
  if (font == nullptr) return nullptr;
  Block b;
  b.pixelSize = fitted.pixelSize;
  b.lineSkip = TTF_FontLineSkip(font);
  b.height = TTF_FontHeight(font);
  for (const std::string& line : fitted.lines) {
    Line out;
    if (!line.empty()) {
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), colour);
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
    b.texts.push_back(line);
  }
  // Room is made before the insert so the cache never exceeds its capacity. The index entry goes
  // before pop_back, which destroys the key it is looked up by.
  while (lru_.size() >= capacity_) {
    release(lru_.back().second);
    blocks_.erase(lru_.back().first);
    lru_.pop_back();
  }
  lru_.emplace_front(key, std::move(b));
  blocks_.emplace(std::move(key), lru_.begin());
  return &lru_.front().second;
}

Point TextPainter::measure(std::string_view text, float width, const TextStyle& style,
                           float scale) {
  if (scale <= 0) return {};
  // Height 0 lifts the limit on lines, so a shrinking text is fitted by width alone here and may
  // come out larger than draw sets it.
  const Block* b = block(text, blockShape(rt::Rect{0, 0, width, 0}, style, scale));
  if (b == nullptr) return {};
  const float h =
      b->lines.empty() ? 0 : static_cast<float>((b->lines.size() - 1) * b->lineSkip + b->height);
  return Point{b->width / scale, h / scale};
}

LaidOutText TextPainter::layout(std::string_view text, const rt::Rect& box, const TextStyle& style,
                                float scale) {
  LaidOutText out;
  if (scale <= 0) return out;
  const Block* b = block(text, blockShape(box, style, scale));
  if (b == nullptr) return out;
  out.size = static_cast<float>(b->pixelSize) / scale;
  out.lines = b->texts;
  for (const Line& l : b->lines) out.widths.push_back(static_cast<float>(l.w) / scale);
  out.lineSkip = static_cast<float>(b->lineSkip) / scale;
  out.lineHeight = static_cast<float>(b->height) / scale;
  return out;
}

void TextPainter::draw(Canvas& canvas, std::string_view text, const rt::Rect& rect,
                       const TextStyle& style) {
  const Transform& t = canvas.transform();
  if (t.scale <= 0 || style.size <= 0) return;
  const rt::Color ink = canvas.ink()(style.color);
  if (ink.a == 0) return;
  const float left = rect.x * t.scale + t.x, top = rect.y * t.scale + t.y;
  const float width = rect.w * t.scale;
  const Block* b = block(text, blockShape(rect, style, t.scale), ink);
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
      // Textures are shared by texts of different colours, so the tint and alpha left by the last
      // draw are set anew.
      if (linesIn_ == Lines::Tinted) SDL_SetTextureColorMod(line.texture, ink.r, ink.g, ink.b);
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
    const float caretW = std::max(1.0f, std::round(static_cast<float>(b->pixelSize) * 0.08f));
    float cx = lineX(lastW) + static_cast<float>(lastW) + 1;
    if (style.align == rt::Align::Center) cx -= caretW / 2;
    // A right-aligned line ends at the box edge, so the caret is pulled back inside, over the end
    // of the line.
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
