#pragma once
// Text in the browser build: laid out by the shared layout with the canvas's
// own measure and the game's font the page loads, drawn on the page's canvas,
// or into the pixels of a picture that writes (the title, the placeholders).
// Laid-out texts are kept, so an unchanged text is measured once.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/TextLayout.h"
#include "platform/web/PixelSurface.h"

namespace fs::web {

class WebText : public render::TextDrawer {
 public:
  explicit WebText(std::size_t capacity = 512) : capacity_(capacity) {}

  void draw(render::Canvas& canvas, std::string_view text, const rt::Rect& rect,
            const render::TextStyle& style) override;
  render::Point measure(std::string_view text, float width, const render::TextStyle& style,
                        float scale) override;
  render::LaidOutText layout(std::string_view text, const rt::Rect& box,
                             const render::TextStyle& style, float scale) override;

  // While set, texts land in this picture's pixels instead of on the page.
  void setTarget(PixelSurface* target) { target_ = target; }
  std::size_t layouts() const { return layouts_; }  // texts laid out so far

 private:
  struct Block {
    std::vector<std::string> lines;
    std::vector<float> widths;
    int pixelSize = 0;  // the size the lines are set at
    float ascent = 0, height = 0;
    float width = 0;  // widest line
  };
  using Lru = std::list<std::pair<std::string, Block>>;
  const Block& block(std::string_view text, const render::BlockShape& shape);
  void lineIntoTarget(const std::string& line, float width, float x, float y, int pixelSize,
                      bool bold, const Block& b, rt::Color ink);

  std::size_t capacity_;
  Lru lru_;
  std::unordered_map<std::string, Lru::iterator> blocks_;
  PixelSurface* target_ = nullptr;
  std::size_t layouts_ = 0;
};

// A colour as the page takes it: 0xRRGGBBAA.
std::uint32_t packColor(rt::Color c);

}  // namespace fs::web
