#include "platform/web/WebText.h"

#include <algorithm>
#include <cmath>

#include "platform/web/Page.h"

namespace fs::web {

namespace {
constexpr int kMaxPixelSize = 512;

int pixelSizeFor(float size, float scale) {
  return std::clamp(static_cast<int>(std::lround(size * scale)), 1, kMaxPixelSize);
}
}  // namespace

std::uint32_t packColor(rt::Color c) {
  return (static_cast<std::uint32_t>(c.r) << 24) | (static_cast<std::uint32_t>(c.g) << 16) |
         (static_cast<std::uint32_t>(c.b) << 8) | c.a;
}

const WebText::Block& WebText::block(std::string_view text, int pixelSize, int wrapWidth, bool wrap,
                                     bool bold) {
  std::string key = render::textBlockKey(text, pixelSize, wrapWidth, wrap, bold);
  if (auto it = blocks_.find(key); it != blocks_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  Block b;
  const page::FontMetrics m = page::fontMetrics(pixelSize, bold);
  b.ascent = static_cast<float>(m.ascent);
  b.height = static_cast<float>(m.height);
  auto measure = [&](std::string_view s) {
    return s.empty() ? 0.0f : static_cast<float>(page::measureText(s, pixelSize, bold));
  };
  b.lines =
      render::wrapLines(render::sanitizeUtf8(text), static_cast<float>(wrapWidth), measure, wrap);
  for (const std::string& line : b.lines) {
    const float w = std::ceil(measure(line));
    b.widths.push_back(w);
    b.width = std::max(b.width, w);
  }
  ++layouts_;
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
  const int wrapWidth = static_cast<int>(std::floor(width * scale));
  const Block& b = block(text, pixelSizeFor(style.size, scale), wrapWidth, style.wrap, style.bold);
  const float h = b.lines.empty() ? 0 : (b.lines.size() - 1) * std::round(b.height) + b.height;
  return render::Point{b.width / scale, h / scale};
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
  const int pixelSize = pixelSizeFor(style.size, t.scale);
  const Block& b =
      block(text, pixelSize, static_cast<int>(std::floor(width)), style.wrap, style.bold);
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
  if (style.caret && target_ == nullptr) {
    const float lastW = b.widths.empty() ? 0 : b.widths.back();
    const float lastY = top + (b.lines.empty() ? 0 : (b.lines.size() - 1) * skip);
    const float caretW = std::max(1.0f, std::round(style.size * t.scale * 0.08f));
    float cx = lineX(lastW) + lastW + 1;
    if (style.align == rt::Align::Center) cx -= caretW / 2;
    if (style.align == rt::Align::Right) cx = std::min(cx, left + width - caretW);
    const float inset = b.height * 0.12f;
    page::fillRect(std::round(cx), std::round(lastY + inset), caretW,
                   std::round(b.height - 2 * inset), packColor(ink));
  }
}

}  // namespace fs::web
