#pragma once
// Text drawing with SDL_ttf: UTF-8 laid out in a stage rect (wrapped at the
// rect width, explicit line breaks, left/centre/right, top aligned), rendered
// at the real pixel size so it stays crisp at any window size. Rendered lines
// are kept as white textures and tinted when drawn, so an unchanged text costs
// one texture copy per line per frame.
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Canvas.h"

namespace fs::render {

struct TextStyle {
  float size = 16;  // in stage units, before the transform's scale
  rt::Color color{0xE8, 0xEC, 0xF4};
  rt::Align align = rt::Align::Left;
  bool wrap = true;
  bool caret = false;  // a focused editable field shows a caret after its text
  bool bold = false;
};

// Makes any byte string safe to lay out: invalid UTF-8 bytes become '?', tabs
// become spaces, other control characters except '\n' are dropped.
std::string sanitizeUtf8(std::string_view text);

// Breaks sanitised text into lines no wider than `width` by `measure`: at
// spaces in Latin text (the spaces at a break are dropped), between any two
// Chinese characters (closing punctuation stays with the character before it),
// and at every '\n'. A word wider than the line is cut between characters.
// Without wrap, or with a width of zero or less, only '\n' breaks.
std::vector<std::string> wrapLines(std::string_view text, float width,
                                   const std::function<float(std::string_view)>& measure,
                                   bool wrap);

class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer, std::size_t capacity = 512);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws text in a stage rect through the canvas's transform and ink.
  void draw(Canvas& canvas, std::string_view text, const rt::Rect& rect, const TextStyle& style);
  // The laid-out size of a text in stage units at a transform scale.
  Point measure(std::string_view text, float width, const TextStyle& style, float scale);

  std::size_t cachedBlocks() const { return blocks_.size(); }
  // How many line textures were rendered so far; a redraw of unchanged text adds none.
  std::size_t texturesMade() const { return texturesMade_; }
  void clear();

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  struct Block {
    std::vector<Line> lines;
    int lineSkip = 0;
    int height = 0;  // font height in pixels, for the caret
    int width = 0;   // widest line
  };
  using Lru = std::list<std::pair<std::string, Block>>;

  Block* block(std::string_view text, int pixelSize, int wrapWidth, bool wrap, bool bold);
  void release(Block& b);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  Lru lru_;
  std::unordered_map<std::string, Lru::iterator> blocks_;
  std::size_t texturesMade_ = 0;
};

}  // namespace fs::render
