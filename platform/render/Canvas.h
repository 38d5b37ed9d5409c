#pragma once
// Filled shapes, given in stage units and drawn through a transform to pixels
// as coloured triangles on a surface: an SDL renderer in the window and the
// PNG shot, a pixel buffer in the browser. Every colour passes through the
// current ink (pressed darkening, colour filter, opacity), so a picture drawn
// with it obeys the command it belongs to. Edges get a one-pixel soft fringe
// so small shapes read smoothly without multisampling. Nothing here needs SDL.
#include <optional>
#include <span>
#include <vector>

#include "platform/runtime/DrawList.h"

namespace fs::render {

// Stage units to pixels: pixel = stage * scale + offset.
struct Transform {
  float scale = 1;
  float x = 0, y = 0;
};

// How one command changes every colour it draws.
struct Ink {
  std::optional<rt::ColorFilter> filter;
  bool pressed = false;  // held buttons darken by 15%
  float alpha = 1;
  rt::Color operator()(rt::Color c) const;
};

struct Point {
  float x = 0, y = 0;
};

// Where the stage sits inside an area of w x h: a uniform scale and the
// offsets of the bars on either side.
Transform letterbox(float w, float h);

// A corner of a triangle, in pixels, with its colour (not premultiplied).
struct Vertex {
  Point at;
  rt::Color color;
};

// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// What a canvas draws on: triangles with colours blended between their
// corners, source-over, limited to the clip rect while one is set.
class Surface {
 public:
  virtual ~Surface() = default;
  // Every three indices name one triangle of vertices.
  virtual void triangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  virtual std::optional<PixelRect> clip() const = 0;
  virtual void setClip(const std::optional<PixelRect>& clip) = 0;
};

// Mixes a towards b by t in [0, 1], alpha included.
rt::Color mix(rt::Color a, rt::Color b, float t);
rt::Color withAlpha(rt::Color c, std::uint8_t a);

class Canvas {
 public:
  // The surface must outlive the canvas.
  explicit Canvas(Surface& surface);

  void setTransform(const Transform& t) { transform_ = t; }
  const Transform& transform() const { return transform_; }
  void setInk(const Ink& ink) { ink_ = ink; }
  const Ink& ink() const { return ink_; }
  Surface& surface() const { return *surface_; }

  // A convex polygon, with a vertical gradient from `top` at y0 to `bottom` at y1.
  void polygon(std::span<const Point> pts, rt::Color top, rt::Color bottom, float y0, float y1);
  void polygon(std::span<const Point> pts, rt::Color c);
  void rect(const rt::Rect& r, rt::Color c);
  void roundRect(const rt::Rect& r, float radius, rt::Color c);
  void roundRect(const rt::Rect& r, float radius, rt::Color top, rt::Color bottom);
  // The band between a rounded rectangle and the same one inset by width.
  void roundRectBorder(const rt::Rect& r, float radius, float width, rt::Color c);
  void circle(float cx, float cy, float r, rt::Color c);
  void ellipse(float cx, float cy, float rx, float ry, rt::Color c);
  void ring(float cx, float cy, float r, float width, rt::Color c);
  // A straight stroke of the given width with square ends.
  void line(float x0, float y0, float x1, float y1, float width, rt::Color c);
  // A regular polygon with n corners, the first at `rotation` radians from straight up.
  void regular(float cx, float cy, float r, int n, float rotation, rt::Color c);

  // Limits drawing to a stage rect (within any clip already set) until popClip.
  void pushClip(const rt::Rect& r);
  void popClip();

  // Outline points of shapes, in stage units, for building pictures.
  std::vector<Point> roundRectPoints(const rt::Rect& r, float radius) const;
  std::vector<Point> ellipsePoints(float cx, float cy, float rx, float ry) const;

 private:
  void strip(std::span<const Point> outer, std::span<const Point> inner, rt::Color c);
  // Closes the loop of vertex pairs built so far into quads and draws everything queued.
  void drawRing(std::size_t n);
  int segmentsFor(float radiusStage) const;

  Surface* surface_;
  Transform transform_;
  Ink ink_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::optional<PixelRect>> clips_;  // the clip before each pushClip
};

}  // namespace fs::render
