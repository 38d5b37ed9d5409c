#pragma once
// Text layout shared by every back end: the style of a text, making any bytes
// safe to lay out, and breaking a text into lines by a measure the back end
// gives (SDL_ttf in the window, the browser canvas in the page). UTF-8 is laid
// out in a stage rect: wrapped at the rect width, explicit line breaks,
// left/centre/right, top aligned. Nothing here needs SDL.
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
};

// Makes any byte string safe to lay out: invalid UTF-8 bytes become '?', tabs
// become spaces, other control characters except '\n' are dropped.
std::string sanitizeUtf8(std::string_view text);

// The key a rendered block of text is kept under: its size, weight, wrap
// width (or none) and the text itself.
std::string textBlockKey(std::string_view text, int pixelSize, int wrapWidth, bool wrap, bool bold);

// Breaks sanitised text into lines no wider than `width` by `measure`: at
// spaces in Latin text (the spaces at a break are dropped), between any two
// Chinese characters (closing punctuation stays with the character before it),
// and at every '\n'. A word wider than the line is cut between characters.
// Without wrap, or with a width of zero or less, only '\n' breaks.
std::vector<std::string> wrapLines(std::string_view text, float width,
                                   const std::function<float(std::string_view)>& measure,
                                   bool wrap);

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
};

}  // namespace fs::render
