#pragma once
// Text layout shared by every back end: the style of a text, making any bytes
// safe to lay out, and breaking a text into lines by a measure the back end
// gives (SDL_ttf in the window, the browser canvas in the page). UTF-8 is laid
// out in a stage rect: wrapped at the rect width, explicit line breaks,
// left/centre/right, top aligned, and made to fit the rect when its field asks
// (rt::Fit). Nothing here needs SDL.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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
  rt::Fit fit = rt::Fit::Run;
  float minSize = 16;  // the smallest size a shrinking text is set at, like `size`
};

// The style of a text draw command, its scale counted.
TextStyle textStyleOf(const rt::DrawCmd& cmd);

// What a block of laid-out text depends on besides the text, in pixels.
struct BlockShape {
  int pixelSize = 16;
  int width = 0;   // the box's width: where lines wrap, and what a fitting text must fit
  int height = 0;  // the box's height: how many lines a fitting text may have
  bool wrap = true;
  bool bold = false;
  rt::Fit fit = rt::Fit::Run;
  int minPixelSize = 16;  // the smallest size of a shrinking text
};

// The pixel size of a text `size` units high drawn at a transform scale.
int pixelSizeFor(float size, float scale);

// The shape of a text in a stage box, drawn at a transform scale.
BlockShape blockShape(const rt::Rect& box, const TextStyle& style, float scale);

// A back end's font at any pixel size, as the layout needs it.
struct FontMeasure {
  std::function<float(std::string_view, int)> width;  // a line's width at a pixel size
  std::function<float(int)> lineSkip;                 // from one line's top to the next
  std::function<float(int)> lineHeight;               // the height of one line
};

// Lines and the pixel size they are set at.
struct FittedLines {
  int pixelSize = 16;
  std::vector<std::string> lines;
};

// The text that ends a line cut short.
inline constexpr std::string_view kEllipsis = "…";

// Makes any byte string safe to lay out: invalid UTF-8 bytes become '?', tabs
// become spaces, other control characters except '\n' are dropped.
std::string sanitizeUtf8(std::string_view text);

// The key a rendered block of text is kept under: its size, weight, wrap
// width (or none), its fit with the box it fits and the text itself.
std::string textBlockKey(std::string_view text, const BlockShape& shape);

// Breaks sanitised text into lines no wider than `width` by `measure`: at
// spaces in Latin text (the spaces at a break are dropped), between any two
// Chinese characters (closing punctuation stays with the character before it),
// and at every '\n'. A word wider than the line is cut between characters.
// Without wrap, or with a width of zero or less, only '\n' breaks.
std::vector<std::string> wrapLines(std::string_view text, float width,
                                   const std::function<float(std::string_view)>& measure,
                                   bool wrap);

// How many lines a box `height` high holds at a pixel size: one at the least,
// and any number when the height is zero or less.
std::size_t linesThatFit(float height, int pixelSize, const FontMeasure& font);

// Cuts a line with "…" so it is no wider than `width`: as many of its
// characters as fit, without spaces before the "…". A line that fits is kept
// whole unless `always`.
std::string cutWithEllipsis(std::string_view line, float width,
                            const std::function<float(std::string_view)>& measure, bool always);

// Lays sanitised text out by its shape (wrapLines), then fits it to the box:
// Fit::Shrink tries smaller sizes down to the smallest for the largest at
// which every line fits the width and the lines fit the height; where none
// does, it keeps the lines that fit at the smallest size and cuts the last
// kept one (and any too wide) with "…". Fit::Latest keeps the last lines
// that fit the height. A width of zero or less fits any line.
FittedLines fitLines(std::string_view text, const BlockShape& shape, const FontMeasure& font);

// A text as drawn, in stage units: its lines from the top, each line's width,
// the size they are set at and the height of a line and of the step between lines.
struct LaidOutText {
  float size = 0;
  std::vector<std::string> lines;
  std::vector<float> widths;
  float lineSkip = 0, lineHeight = 0;
  float width() const;  // the widest line
  float height() const;
};

// What draws and measures texts for a back end; the pictures write through it.
class TextDrawer {
 public:
  virtual ~TextDrawer() = default;
  // Draws text in a stage rect through the canvas's transform and ink.
  virtual void draw(Canvas& canvas, std::string_view text, const rt::Rect& rect,
                    const TextStyle& style) = 0;
  // The laid-out size of a text in stage units at a transform scale.
  virtual Point measure(std::string_view text, float width, const TextStyle& style,
                        float scale) = 0;
  // The lines of a text as draw sets them in a stage box at a transform scale.
  virtual LaidOutText layout(std::string_view text, const rt::Rect& box, const TextStyle& style,
                             float scale) = 0;
};

}  // namespace fs::render
