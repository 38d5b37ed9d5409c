#pragma once
// Text drawing with SDL_ttf: UTF-8 laid out in a stage rect by the shared
// layout (TextLayout.h), rendered at the real pixel size so it stays crisp at
// any window size. Rendered lines are kept as textures, so an unchanged text
// costs one texture copy per line per frame: white lines tinted when drawn,
// or lines rendered in their colour, which copy without a tint (for SDL's
// software renderer a tinted copy costs five times a plain one).
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/TextLayout.h"

namespace fs::render {

class TextPainter : public TextDrawer {
 public:
  // How kept lines take the text's colour.
  enum class Lines {
    Tinted,  // white, tinted at every draw: one texture for every colour
    Inked,   // rendered in the colour they are drawn in, once per colour
  };
  explicit TextPainter(SDL_Renderer* renderer, std::size_t capacity = 512,
                       Lines lines = Lines::Tinted);
  ~TextPainter() override;
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Draws text in a stage rect through the canvas's transform and ink.
  void draw(Canvas& canvas, std::string_view text, const rt::Rect& rect,
            const TextStyle& style) override;
  // The laid-out size of a text in stage units at a transform scale.
  Point measure(std::string_view text, float width, const TextStyle& style, float scale) override;
  LaidOutText layout(std::string_view text, const rt::Rect& box, const TextStyle& style,
                     float scale) override;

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
    std::vector<std::string> texts;  // each line's text
    int pixelSize = 0;               // the size the lines are set at
    int lineSkip = 0;
    int height = 0;  // font height in pixels, for the caret
    int width = 0;   // widest line
  };
  using Lru = std::list<std::pair<std::string, Block>>;

  // The block of a text, its lines rendered in `ink` (only its colour counts
  // for inked lines; tinted ones are white).
  Block* block(std::string_view text, const BlockShape& shape,
               rt::Color ink = {255, 255, 255, 255});
  void release(Block& b);

  SDL_Renderer* renderer_;
  std::size_t capacity_;
  Lines linesIn_;
  Lru lru_;
  std::unordered_map<std::string, Lru::iterator> blocks_;
  std::size_t texturesMade_ = 0;
};

}  // namespace fs::render
