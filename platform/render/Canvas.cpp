/*
 * Turns shapes given in stage units into coloured pixel triangles for a Surface. Filled shapes
 * become an outline for the gradient polygon, which adds the soft edge; rings and borders pair an
 * outer outline with an inner one in strip, which adds none. Both paths refill the same vertex and
 * index buffers and end in drawRing. Transform and ink are read at the moment of drawing, so they
 * must be set before each shape.
 */
#include "platform/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/Runtime.h"

namespace fs::render {

namespace {

constexpr float kFringe = 0.6f;  // pixels each side of an edge that fade out

std::uint8_t channel(float v) {
  // Rounds before limiting: 216.75 becomes 217, -3 becomes 0 and 300 becomes 255.
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Signed area sign of a polygon: +1 for clockwise on screen (y down), -1 otherwise.
float orientation(std::span<const Point> p) {
  // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 2, hence +1. An area of zero also
  // counts as +1.
  double area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Point& a = p[i];
    const Point& b = p[(i + 1) % p.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return area >= 0 ? 1.0f : -1.0f;
}

// The overlap of two pixel rects, empty (w or h of 0) when they do not meet.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return PixelRect{x0, y0, 0, 0};
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Transform letterbox(float w, float h) {
  const float sw = static_cast<float>(rt::kStageWidth), sh = static_cast<float>(rt::kStageHeight);
  if (w <= 0 || h <= 0) return Transform{1, 0, 0};
  // The smaller ratio lets the whole stage fit. An area as wide as the stage but twice as high
  // gives scale 1 and bars of half a stage height above and below.
  const float scale = std::min(w / sw, h / sh);
  return Transform{scale, std::floor((w - sw * scale) / 2), std::floor((h - sh * scale) / 2)};
}

rt::Color Ink::operator()(rt::Color c) const {
  if (pressed) {
    c.r = channel(c.r * 0.85f);
    c.g = channel(c.g * 0.85f);
    c.b = channel(c.b * 0.85f);
  }
  // The filter sees the already darkened colour. Opacity comes last and multiplies the alpha that
  // is left: 128 at 0.5 gives 64.
  if (filter) c = filter->apply(c);
  c.a = channel(c.a * std::clamp(alpha, 0.0f, 1.0f));
  return c;
}

rt::Color mix(rt::Color a, rt::Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The bytes are promoted to int, so y - x may be negative: 200 towards 100 at 0.25 gives 175.
  auto m = [t](std::uint8_t x, std::uint8_t y) { return channel(x + (y - x) * t); };
  return rt::Color{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

rt::Color withAlpha(rt::Color c, std::uint8_t a) {
  c.a = a;
  return c;
}

Canvas::Canvas(Surface& surface) : surface_(&surface) {}

int Canvas::segmentsFor(float radiusStage) const {
  // Size on screen decides, not stage size: radius 10 at scale 2 is 20 pixels and gives 18
  // segments.
  const float px = radiusStage * transform_.scale;
  return std::clamp(static_cast<int>(std::ceil(px * 0.9f)), 3, 48);
}

void Canvas::drawRing(std::size_t n) {
  // Vertices come in pairs around a loop; each pair and the next make a quad.
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo closes the loop: with n = 4 the last quad joins vertices 6 and 7 to 0 and 1.
    // Indices are appended, so triangles queued earlier by polygon go out in the same call.
    const int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
    indices_.insert(indices_.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  surface_->triangles(vertices_, indices_);
}

void Canvas::polygon(std::span<const Point> pts, rt::Color top, rt::Color bottom, float y0,
                     float y1) {
  if (pts.size() < 3) return;
  const rt::Color inkTop = ink_(top), inkBottom = ink_(bottom);
  if (inkTop.a == 0 && inkBottom.a == 0) return;
  const float span = y1 - y0;
  auto colourAt = [&](float y) {
    // The single-colour overload passes y0 = y1 = 0, so a zero span must skip the division.
    // Corners outside y0 to y1 take the nearer end colour, because mix limits t.
    return span == 0 ? inkTop : mix(inkTop, inkBottom, (y - y0) / span);
  };
  const float sign = orientation(pts);
  const std::size_t n = pts.size();
  vertices_.clear();
  indices_.clear();
  // Inner ring (full colour) and outer ring (transparent) around each corner,
  // pushed along the corner's bisector by the fringe width.
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n first keeps the unsigned index from wrapping below zero at i = 0.
    const Point& prev = pts[(i + n - 1) % n];
    const Point& cur = pts[i];
    const Point& next = pts[(i + 1) % n];
    const float px = cur.x * transform_.scale + transform_.x;
    const float py = cur.y * transform_.scale + transform_.y;
    auto edgeNormal = [&](const Point& a, const Point& b) {
      const float dx = (b.x - a.x), dy = (b.y - a.y);
      const float len = std::hypot(dx, dy);
      // Coincident points have no direction, and dividing by their distance would give unusable
      // normals.
      if (len <= 1e-6f) return Point{0, 0};
      // Outward for a clockwise (screen) polygon.
      return Point{-dy / len * sign * -1.0f, dx / len * sign * -1.0f};
    };
    const Point n1 = edgeNormal(prev, cur), n2 = edgeNormal(cur, next);
    Point nv{n1.x + n2.x, n1.y + n2.y};
    const float len = std::hypot(nv.x, nv.y);
    if (len > 1e-6f) {
      // Miter length 1/cos(half angle), bounded for sharp corners.
      const float dot = std::max(0.25f, (nv.x * n2.x + nv.y * n2.y) / len);
      // At a right angle dot is 0.707, so nv becomes 1.414 long and both edges still move by one
      // full fringe. The floor of 0.25 limits the push to 4 fringes.
      nv = Point{nv.x / len / dot, nv.y / len / dot};
    }
    const rt::Color c = colourAt(cur.y);
    // Only alpha drops to zero. Vertex colours are not premultiplied, so keeping the same red,
    // green and blue stops the edge from shifting in hue as it fades.
    const rt::Color out = withAlpha(c, 0);
    // The fringe is added after scaling, so it has the same pixel width at any scale, and the true
    // edge lies midway between the two rings.
    vertices_.push_back(Vertex{{px - nv.x * kFringe, py - nv.y * kFringe}, c});
    vertices_.push_back(Vertex{{px + nv.x * kFringe, py + nv.y * kFringe}, out});
  }
  // Fans out from corner 0 over the inner ring, whose vertices have the even indices: n = 4 gives
  // 0, 2, 4 and 0, 4, 6. A fan fills correctly only when the outline is convex.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(static_cast<int>(2 * i));
    indices_.push_back(static_cast<int>(2 * (i + 1)));
  }
  drawRing(n);
}

void Canvas::polygon(std::span<const Point> pts, rt::Color c) { polygon(pts, c, c, 0, 0); }

void Canvas::rect(const rt::Rect& r, rt::Color c) {
  const Point pts[] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  polygon(pts, c);
}

std::vector<Point> Canvas::roundRectPoints(const rt::Rect& r, float radius) const {
  // Arcs may not overlap: a 100 x 40 rect asked for radius 30 gets 20.
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  std::vector<Point> pts;
  if (radius <= 0.01f) {
    pts = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    return pts;
  }
  const int seg = std::max(2, segmentsFor(radius) / 2);
  const Point centres[] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  for (int corner = 0; corner < 4; ++corner) {
    const float start = -kQuarter + corner * kQuarter;  // top-right corner starts pointing up
    // Both ends of the arc are included, so a corner adds seg + 1 points and the straight sides
    // arise from joining neighbouring corners. Radius 20 at scale 1 gives seg = 9 and 40 points.
    for (int k = 0; k <= seg; ++k) {
      const float a = start + kQuarter * static_cast<float>(k) / seg;
      pts.push_back(Point{centres[corner].x + std::cos(a) * radius,
                          centres[corner].y + std::sin(a) * radius});
    }
  }
  return pts;
}

std::vector<Point> Canvas::ellipsePoints(float cx, float cy, float rx, float ry) const {
  // The larger radius sets the detail for the whole outline: 20 pixels gives 36 points.
  const int seg = std::clamp(segmentsFor(std::max(rx, ry)) * 2, 12, 96);
  std::vector<Point> pts;
  pts.reserve(seg);
  for (int k = 0; k < seg; ++k) {
    const float a = 2 * std::numbers::pi_v<float> * k / seg;
    pts.push_back(Point{cx + std::cos(a) * rx, cy + std::sin(a) * ry});
  }
  return pts;
}

void Canvas::roundRect(const rt::Rect& r, float radius, rt::Color c) {
  // Must precede roundRectPoints: a negative side would hand std::clamp an upper limit below its
  // lower one.
  if (r.w <= 0 || r.h <= 0) return;
  polygon(roundRectPoints(r, radius), c);
}

void Canvas::roundRect(const rt::Rect& r, float radius, rt::Color top, rt::Color bottom) {
  if (r.w <= 0 || r.h <= 0) return;
  polygon(roundRectPoints(r, radius), top, bottom, r.y, r.y + r.h);
}

void Canvas::strip(std::span<const Point> outer, std::span<const Point> inner, rt::Color c) {
  const rt::Color inked = ink_(c);
  // Points are joined by index, so outlines of different lengths cannot form a band.
  if (inked.a == 0 || outer.size() != inner.size() || outer.size() < 3) return;
  vertices_.clear();
  indices_.clear();
  auto px = [&](const Point& p) {
    return Point{p.x * transform_.scale + transform_.x, p.y * transform_.scale + transform_.y};
  };
  const std::size_t n = outer.size();
  for (std::size_t i = 0; i < n; ++i) {
    vertices_.push_back(Vertex{px(outer[i]), inked});
    vertices_.push_back(Vertex{px(inner[i]), inked});
  }
  drawRing(n);
}

void Canvas::roundRectBorder(const rt::Rect& r, float radius, float width, rt::Color c) {
  if (width <= 0 || r.w <= 0 || r.h <= 0) return;
  // A wider border would turn the inner rect inside out; at half the shorter side the band fills
  // the shape.
  width = std::min(width, std::min(r.w, r.h) / 2);
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  // Sample both outlines at the same angles so the band pairs up point by point;
  // the inner corner keeps a radius of at least a hair so counts match.
  const float innerRadius = std::max(radius - width, 0.0f);
  const rt::Rect in{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
  std::vector<Point> outer = roundRectPoints(r, std::max(radius, 0.02f));
  std::vector<Point> inner;
  inner.reserve(outer.size());
  const float useR = std::max(radius, 0.02f);
  const float ratio = useR > 0 ? innerRadius / useR : 0;
  const rt::Rect corners{r.x + useR, r.y + useR, r.w - 2 * useR, r.h - 2 * useR};
  for (const Point& p : outer) {
    // Each outer point lies on a corner circle; map it to the matching inner circle.
    const float cx = std::clamp(p.x, corners.x, corners.x + corners.w);
    const float cy = std::clamp(p.y, corners.y, corners.y + corners.h);
    const float icx = std::clamp(cx, in.x + innerRadius, in.x + in.w - innerRadius);
    const float icy = std::clamp(cy, in.y + innerRadius, in.y + in.h - innerRadius);
    // For a 100 x 40 rect at the origin with radius 10 and width 4, ratio is 0.6 and outer point
    // (100, 10) maps to (96, 10). When width exceeds radius, ratio is 0 and the arc collapses onto
    // the inner rect's square corner.
    inner.push_back(Point{icx + (p.x - cx) * ratio, icy + (p.y - cy) * ratio});
  }
  strip(outer, inner, c);
}

void Canvas::circle(float cx, float cy, float r, rt::Color c) { ellipse(cx, cy, r, r, c); }

void Canvas::ellipse(float cx, float cy, float rx, float ry, rt::Color c) {
  if (rx <= 0 || ry <= 0) return;
  polygon(ellipsePoints(cx, cy, rx, ry), c);
}

void Canvas::ring(float cx, float cy, float r, float width, rt::Color c) {
  if (r <= 0 || width <= 0) return;
  const std::vector<Point> outer = ellipsePoints(cx, cy, r, r);
  // A width of r or more puts every inner point on the centre, giving a full disc.
  const float ri = std::max(r - width, 0.0f);
  std::vector<Point> inner;
  inner.reserve(outer.size());
  for (const Point& p : outer)
    inner.push_back(Point{cx + (p.x - cx) * ri / r, cy + (p.y - cy) * ri / r});
  strip(outer, inner, c);
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, rt::Color c) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len = std::hypot(dx, dy);
  if (len <= 1e-6f || width <= 0) return;
  // Half the width, at right angles to the stroke: (0,0) to (10,0) with width 4 gives (0, 2).
  const float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const Point pts[] = {
      {x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}};
  polygon(pts, c);
}

void Canvas::pushClip(const rt::Rect& r) {
  // Read from the surface rather than from clips_, so a clip set there directly is also respected
  // and later restored.
  const std::optional<PixelRect> saved = surface_->clip();
  clips_.push_back(saved);
  // Rounds outwards so partly covered pixels stay drawable: 10.3 to 20.2 becomes 10 to 21.
  const int x0 = static_cast<int>(std::floor(r.x * transform_.scale + transform_.x));
  const int y0 = static_cast<int>(std::floor(r.y * transform_.scale + transform_.y));
  const int x1 = static_cast<int>(std::ceil((r.x + r.w) * transform_.scale + transform_.x));
  const int y1 = static_cast<int>(std::ceil((r.y + r.h) * transform_.scale + transform_.y));
  PixelRect want{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (saved) want = intersect(want, *saved);
  // An empty clip rect would switch clipping off on some surfaces, so an empty
  // area clips to one pixel outside of anything drawn instead.
  if (want.w <= 0 || want.h <= 0) want = PixelRect{-2, -2, 1, 1};
  surface_->setClip(want);
}

void Canvas::popClip() {
  // A pop without a matching push leaves the clip alone.
  if (clips_.empty()) return;
  const std::optional<PixelRect> saved = clips_.back();
  clips_.pop_back();
  surface_->setClip(saved);
}

void Canvas::regular(float cx, float cy, float r, int n, float rotation, rt::Color c) {
  if (n < 3 || r <= 0) return;
  std::vector<Point> pts;
  for (int k = 0; k < n; ++k) {
    const float a = rotation + 2 * std::numbers::pi_v<float> * k / n;
    // Sine for x and minus cosine for y put angle 0 at the top and run clockwise: n = 4 gives top,
    // right, bottom, left.
    pts.push_back(Point{cx + std::sin(a) * r, cy - std::cos(a) * r});
  }
  polygon(pts, c);
}

}  // namespace fs::render
