#pragma once
// Draws the runtime's draw list on the page's canvas: panels as rounded
// rectangles of the canvas, pictures drawn by the shared picture code into
// pixels once per picture, frame, size and colour and then shown as images,
// texts through WebText. The transform maps stage units to the canvas's
// device pixels (letterbox and pixel density).
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/Canvas.h"
#include "platform/runtime/DrawList.h"
#include "platform/web/PixelSurface.h"
#include "platform/web/WebText.h"

namespace fs::web {

class WebPainter {
 public:
  explicit WebPainter(std::size_t pictureCapacity = 256);
  ~WebPainter();
  WebPainter(const WebPainter&) = delete;
  WebPainter& operator=(const WebPainter&) = delete;

  // A whole frame: the bars, the stage's background, then every command.
  void frame(const rt::DrawList& list, const render::Transform& t);
  void draw(const rt::DrawCmd& cmd, const render::Transform& t);

  WebText& text() { return text_; }
  std::size_t picturesMade() const { return picturesMade_; }  // pictures drawn into pixels
  void clear();

 private:
  struct Picture {
    int image = -1;  // the page's image, -1 when the picture is empty
    int w = 0, h = 0;
    float pad = 0;  // pixels around the picture's own rect, for shadows and fringes
  };
  using Lru = std::list<std::pair<std::string, Picture>>;
  const Picture& picture(const rt::DrawCmd& cmd, float width, float height, float scale);

  std::size_t capacity_;
  Lru lru_;
  std::unordered_map<std::string, Lru::iterator> pictures_;
  WebText text_;
  // Texts on the page need a canvas only for its transform and ink.
  PixelSurface noShapes_{0, 0};
  render::Canvas textCanvas_;
  std::size_t picturesMade_ = 0;
};

}  // namespace fs::web
