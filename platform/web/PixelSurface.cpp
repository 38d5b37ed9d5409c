/*
 * Fills triangles and tinted coverage masks into an RGBA buffer in memory and hands the result out
 * as straight-alpha pixels. Both drawing methods ask bounds() for the clip cut to the buffer and
 * pass only pixels inside it to blend(), which checks nothing itself. Incoming colours are
 * straight; blend() multiplies them by their alpha, the buffer stays premultiplied, and rgba()
 * divides the alpha out again.
 */
#include "platform/web/PixelSurface.h"

#include <algorithm>
#include <cmath>

namespace fs::web {

// Negative sizes become 0. The buffer's size is taken from the clamped members, so width_ and
// height_ must stay declared before px_. It starts as transparent black.
PixelSurface::PixelSurface(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      px_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

namespace {
// Rounds before clamping: 0.5 gives 127.5 and so 128, and 1.2 gives 306 and so 255.
std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}
}  // namespace

// The overlap of clip and buffer: 10 pixels wide with a clip at x 8, width 5, leaves x 8, width 2.
// When they don't meet, the size is 0 rather than negative, so callers draw nothing.
render::PixelRect PixelSurface::bounds() const {
  render::PixelRect b{0, 0, width_, height_};
  if (clip_) {
    const int x0 = std::max(b.x, clip_->x), y0 = std::max(b.y, clip_->y);
    const int x1 = std::min(b.x + b.w, clip_->x + clip_->w);
    const int y1 = std::min(b.y + b.h, clip_->y + clip_->h);
    b = render::PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  return b;
}

// Source-over with a straight colour on a premultiplied pixel. Half-opaque red over opaque black
// gives red 128 and alpha 255. x and y must lie inside the buffer.
void PixelSurface::blend(int x, int y, float r, float g, float b, float a) {
  std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                          static_cast<std::size_t>(x)) *
                         4];
  const float keep = 1.0f - a;
  p[0] = toByte(r * a + p[0] / 255.0f * keep);
  p[1] = toByte(g * a + p[1] / 255.0f * keep);
  p[2] = toByte(b * a + p[2] / 255.0f * keep);
  p[3] = toByte(a + p[3] / 255.0f * keep);
}

void PixelSurface::triangles(std::span<const render::Vertex> vertices,
                             std::span<const int> indices) {
  const render::PixelRect area = bounds();
  if (area.w <= 0 || area.h <= 0) return;
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const int ia = indices[t], ib = indices[t + 1], ic = indices[t + 2];
    const auto n = static_cast<int>(vertices.size());
    // A triangle with an index outside the vertices is skipped alone; the rest are still drawn.
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    const render::Vertex& a = vertices[static_cast<std::size_t>(ia)];
    const render::Vertex& b = vertices[static_cast<std::size_t>(ib)];
    const render::Vertex& c = vertices[static_cast<std::size_t>(ic)];
    // Twice the signed area; its sign follows the winding. Dividing the edge values by it makes
    // the weights inside positive either way round, so both windings are filled. Nearly flat
    // triangles are dropped before that division.
    const float area2 =
        (b.at.x - a.at.x) * (c.at.y - a.at.y) - (b.at.y - a.at.y) * (c.at.x - a.at.x);
    if (std::fabs(area2) < 1e-8f) continue;
    const float minX = std::min({a.at.x, b.at.x, c.at.x}),
                maxX = std::max({a.at.x, b.at.x, c.at.x});
    const float minY = std::min({a.at.y, b.at.y, c.at.y}),
                maxY = std::max({a.at.y, b.at.y, c.at.y});
    const int x0 = std::max(area.x, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(area.x + area.w - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(area.y + area.h - 1, static_cast<int>(std::ceil(maxY)));
    if (x0 > x1 || y0 > y1) continue;
    const float inv = 1.0f / area2;
    // Edge functions, so each of the three weights is an affine function of the pixel.
    auto edge = [](const render::Point& p, const render::Point& q, float x, float y) {
      return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    for (int y = y0; y <= y1; ++y) {
      const float cy = static_cast<float>(y) + 0.5f;
      for (int x = x0; x <= x1; ++x) {
        const float cx = static_cast<float>(x) + 0.5f;
        // For corners (0,0), (4,0), (0,4), area2 is 16; at the centre (0.5,0.5) the edge values 12
        // and 2 give wa 0.75 and wb 0.125, leaving wc 0.125.
        const float wa = edge(b.at, c.at, cx, cy) * inv;
        const float wb = edge(c.at, a.at, cx, cy) * inv;
        const float wc = 1.0f - wa - wb;
        // Half-open on shared edges: a pixel centre on an edge belongs to one
        // triangle of a pair, so seams are not blended twice.
        if (wa < 0 || wb < 0 || wc < 0) continue;
        if ((wa == 0 && wb <= 0) || (wb == 0 && wc <= 0) || (wc == 0 && wa <= 0)) continue;
        auto ch = [&](std::uint8_t va, std::uint8_t vb, std::uint8_t vc) {
          return (wa * va + wb * vb + wc * vc) / 255.0f;
        };
        const float alpha = ch(a.color.a, b.color.a, c.color.a);
        if (alpha <= 0) continue;
        // Rounding can lift the blended alpha just above 1, which would make blend() keep a
        // negative share of the old pixel.
        blend(x, y, ch(a.color.r, b.color.r, c.color.r), ch(a.color.g, b.color.g, c.color.g),
              ch(a.color.b, b.color.b, c.color.b), std::min(alpha, 1.0f));
      }
    }
  }
}

// x and y may be negative or run past the edge: pixels outside are skipped one by one, so the rest
// still read their own mask byte. A mask shorter than w * h draws nothing.
void PixelSurface::blendMask(int x, int y, int w, int h, std::span<const std::uint8_t> mask,
                             rt::Color color) {
  if (w <= 0 || h <= 0 || mask.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    return;
  const render::PixelRect area = bounds();
  const float r = color.r / 255.0f, g = color.g / 255.0f, b = color.b / 255.0f;
  const float a = color.a / 255.0f;
  for (int row = 0; row < h; ++row) {
    const int py = y + row;
    if (py < area.y || py >= area.y + area.h) continue;
    for (int col = 0; col < w; ++col) {
      const int px = x + col;
      if (px < area.x || px >= area.x + area.w) continue;
      const std::uint8_t m = mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(col)];
      if (m == 0) continue;
      blend(px, py, r, g, b, a * (m / 255.0f));
    }
  }
}

std::vector<std::uint8_t> PixelSurface::rgba() const {
  std::vector<std::uint8_t> out(px_.size());
  for (std::size_t i = 0; i < px_.size(); i += 4) {
    const int a = px_[i + 3];
    out[i + 3] = px_[i + 3];
    if (a == 0) continue;
    for (std::size_t k = 0; k < 3; ++k) {
      // Divides the alpha out, rounding to nearest: a channel of 64 at alpha 128 becomes (16320 +
      // 64) / 128 = 128. Pixels with alpha 0 were skipped above, which avoids dividing by zero and
      // leaves them black.
      out[i + k] = static_cast<std::uint8_t>(std::min(255, (px_[i + k] * 255 + a / 2) / a));
    }
  }
  return out;
}

rt::Color PixelSurface::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)) *
                               4];
  return rt::Color{p[0], p[1], p[2], p[3]};
}

}  // namespace fs::web
