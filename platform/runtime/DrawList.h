#pragma once
// The flat list of draw commands the scene produces each frame. Every back end
// (the SDL window, the PNG shot, later a browser canvas) draws the same list.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fs::rt {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

// Parses "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque black.
Color hex(const char* text);

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool operator==(const Rect&) const = default;
};

// A colour filter over a node and its children: saturation 1 and brightness 0
// leave colours as they are; brightness runs from -100 to 100.
struct ColorFilter {
  double saturation = 1.0;
  double brightness = 0.0;
  bool operator==(const ColorFilter&) const = default;
  Color apply(Color c) const;
};

enum class Align { Left, Center, Right };

// How a text too big for its box gives way. Its box is its width and, for as
// many lines as the box's height holds (one at the least), its height.
enum class Fit {
  Run,     // drawn as laid out, even past its box
  Shrink,  // set smaller, down to the smallest size, until it fits; then cut with "…"
  Latest,  // the lines that do not fit give way from the top, so the latest stay
};

enum class DrawKind { Panel, Picture, Text };

struct DrawCmd {
  DrawKind kind = DrawKind::Panel;
  Rect rect;        // on the stage, already scaled
  float scale = 1;  // accumulated scale, for font sizes and line widths
  float alpha = 1;  // accumulated opacity
  std::optional<ColorFilter> filter;
  // Panel: a rounded rectangle.
  Color fill, border;
  float radius = 0, borderWidth = 0;
  // Picture: a drawn picture by name and frame (portraits, badges, lamps, ...).
  std::string picture;
  int frame = 1;
  // Text.
  std::string text;
  float fontSize = 16;
  Color color;
  Align align = Align::Left;
  bool wrap = true;
  Fit fit = Fit::Run;
  float minFontSize = 16;  // the smallest size a shrinking text is set at, before `scale`
  bool caret = false;      // an editable field that has the focus
  bool pressed = false;    // the node is held down by a press that has not been released
  bool operator==(const DrawCmd&) const = default;
};

using DrawList = std::vector<DrawCmd>;

}  // namespace fs::rt
