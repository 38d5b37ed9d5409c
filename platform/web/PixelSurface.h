#pragma once
// A canvas surface on a buffer of RGBA pixels in memory: the browser build
// draws each picture into one, once per picture, frame and size, and hands
// the pixels to the page to show. Triangles are filled at pixel centres with
// their corners' colours blended across them, source-over.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Canvas.h"

namespace fs::web {

class PixelSurface : public render::Surface {
 public:
  PixelSurface(int width, int height);

  void triangles(std::span<const render::Vertex> vertices, std::span<const int> indices) override;
  std::optional<render::PixelRect> clip() const override { return clip_; }
  void setClip(const std::optional<render::PixelRect>& clip) override { clip_ = clip; }

  // Lays a coverage mask (one byte a pixel, w x h, row by row) tinted with a
  // colour at x, y: how a text drawn into a picture lands in it.
  void blendMask(int x, int y, int w, int h, std::span<const std::uint8_t> mask, rt::Color color);

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels as RGBA with straight (not premultiplied) alpha, as the page wants them.
  std::vector<std::uint8_t> rgba() const;
  // One pixel, premultiplied, for tests.
  rt::Color at(int x, int y) const;

 private:
  void blend(int x, int y, float r, float g, float b, float a);
  render::PixelRect bounds() const;

  int width_, height_;
  std::vector<std::uint8_t> px_;  // premultiplied RGBA
  std::optional<render::PixelRect> clip_;
};

}  // namespace fs::web
