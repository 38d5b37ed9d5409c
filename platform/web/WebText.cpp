/*
 * Lays text out in device pixels with the page's own font measures and draws it line by line, on
 * the page's canvas or into a target picture. Measuring, layout and drawing share one cache of
 * laid-out blocks, keyed by the text and its shape, so the size reported comes from the same lines
 * that are drawn. Measurements are divided by the scale before they go back to the caller. A block
 * reference from the cache holds only until a later lookup evicts it.
 */
#include "platform/web/WebText.h"

#include <algorithm>
#include <cmath>

#include "platform/web/Page.h"

namespace fs::web {

std::uint32_t packColor(rt::Color c) {
  return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
         (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

const WebText::Block& WebText::block(std::string_view text, const render::BlockShape& shape) {
  std::string key = render::textBlockKey(text, shape);
  if (auto it = blocks_.find(key); it != blocks_.end()) {
    // Moves the entry to the front as the most recently used. Splicing keeps list iterators valid,
    // so blocks_ needs no update.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  render::FontMeasure font;
  font.width = [bold = shape.bold](std::string_view s, int px) {
    return static_cast<float>(page::measureText(s, px, bold));
  };
  font.lineSkip = [bold = shape.bold](int px) {
    return std::round(static_cast<float>(page::fontMetrics(px, bold).height));
  };
  font.lineHeight = [bold = shape.bold](int px) {
    return static_cast<float>(page::fontMetrics(px, bold).height);
  };
  render::FittedLines fitted = render::fitLines(render::sanitizeUtf8(text), shape, font);
  Block b;
  b.pixelSize = fitted.pixelSize;
  const page::FontMetrics m = page::fontMetrics(b.pixelSize, shape.bold);
  b.ascent = static_cast<float>(m.ascent);
  b.height = static_cast<float>(m.height);
  b.lines = std::move(fitted.lines);
  for (const std::string& line : b.lines) {
    const float w =
        line.empty()
            ? 0.0f
            : std::ceil(static_cast<float>(page::measureText(line, b.pixelSize, shape.bold)));
    b.widths.push_back(w);
    b.width = std::max(b.width, w);
  }
  ++layouts_;
  // Makes room before inserting, dropping the least recently used block first. The map entry goes
  // before the list node because the node holds the key. With a capacity of 0 the list empties and
  // the new block still goes in, so there is a block to return.
  while (lru_.size() >= capacity_ && !lru_.empty()) {
    blocks_.erase(lru_.back().first);
    lru_.pop_back();
  }
  lru_.emplace_front(key, std::move(b));
  blocks_.emplace(std::move(key), lru_.begin());
  return lru_.front().second;
}

render::Point WebText::measure(std::string_view text, float width, const render::TextStyle& style,
                               float scale) {
  if (scale <= 0) return {};
  const Block& b = block(text, render::blockShape(rt::Rect{0, 0, width, 0}, style, scale));
  // Line steps are rounded but the last line keeps its full height: three lines of 19.4 give 2 *
  // 19 + 19.4 = 57.4, or 28.7 at scale 2. No lines is a case of its own because size() - 1 would
  // wrap around.
  const float h = b.lines.empty() ? 0 : (b.lines.size() - 1) * std::round(b.height) + b.height;
  return render::Point{b.width / scale, h / scale};
}

render::LaidOutText WebText::layout(std::string_view text, const rt::Rect& box,
                                    const render::TextStyle& style, float scale) {
  render::LaidOutText out;
  if (scale <= 0) return out;
  const Block& b = block(text, render::blockShape(box, style, scale));
  out.size = static_cast<float>(b.pixelSize) / scale;
  out.lines = b.lines;
  for (float w : b.widths) out.widths.push_back(w / scale);
  out.lineSkip = std::round(b.height) / scale;
  out.lineHeight = b.height / scale;
  return out;
}

void WebText::lineIntoTarget(const std::string& line, float width, float x, float y, int pixelSize,
                             bool bold, const Block& b, rt::Color ink) {
  constexpr int kPad = 2;
  const int w = static_cast<int>(width) + 2 * kPad;
  const int h = static_cast<int>(std::ceil(b.height)) + kPad;
  if (w <= 0 || h <= 0) return;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  page::textMask(line, pixelSize, bold, w, h, kPad, b.ascent, mask.data());
  target_->blendMask(static_cast<int>(std::lround(x)) - kPad, static_cast<int>(std::lround(y)), w,
                     h, mask, ink);
}

void WebText::draw(render::Canvas& canvas, std::string_view text, const rt::Rect& rect,
                   const render::TextStyle& style) {
  const render::Transform& t = canvas.transform();
  if (t.scale <= 0 || style.size <= 0) return;
  const rt::Color ink = canvas.ink()(style.color);
  if (ink.a == 0) return;
  const float left = rect.x * t.scale + t.x, top = rect.y * t.scale + t.y;
  const float width = rect.w * t.scale;
  const Block& b = block(text, render::blockShape(rect, style, t.scale));
  const int pixelSize = b.pixelSize;
  // For a box that starts at 100 and is 200 wide, a line of 50 starts at 175 centred, 250
  // right-aligned and 100 otherwise.
  auto lineX = [&](float w) {
    switch (style.align) {
      case rt::Align::Center:
        return left + (width - w) / 2;
      case rt::Align::Right:
        return left + width - w;
      case rt::Align::Left:
        break;
    }
    return left;
  };
  const float skip = std::round(b.height);
  float y = top;
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    if (!b.lines[i].empty()) {
      const float x = std::round(lineX(b.widths[i]));
      if (target_ != nullptr) {
        lineIntoTarget(b.lines[i], b.widths[i], x, std::round(y), pixelSize, style.bold, b, ink);
      } else {
        page::fillText(b.lines[i], x, std::round(y) + b.ascent, pixelSize, style.bold,
                       packColor(ink));
      }
    }
    y += skip;
  }
  // The caret follows the last line and is drawn only on the page, not into a picture. With no
  // lines it stands at the top of the box, placed as for a line of width 0.
  if (style.caret && target_ == nullptr) {
    const float lastW = b.widths.empty() ? 0 : b.widths.back();
    const float lastY = top + (b.lines.empty() ? 0 : (b.lines.size() - 1) * skip);
    const float caretW = std::max(1.0f, std::round(static_cast<float>(pixelSize) * 0.08f));
    float cx = lineX(lastW) + lastW + 1;
    if (style.align == rt::Align::Center) cx -= caretW / 2;
    // A right-aligned line ends at the box's edge, so the caret is pulled back to stay inside the
    // box.
    if (style.align == rt::Align::Right) cx = std::min(cx, left + width - caretW);
    const float inset = b.height * 0.12f;
    page::fillRect(std::round(cx), std::round(lastY + inset), caretW,
                   std::round(b.height - 2 * inset), packColor(ink));
  }
}

}  // namespace fs::web
