#include "platform/web/WebPainter.h"

#include <cmath>
#include <cstdio>

#include "platform/render/Palette.h"
#include "platform/render/Pictures.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/Page.h"

namespace fs::web {

WebPainter::WebPainter(std::size_t pictureCapacity)
    : capacity_(pictureCapacity), textCanvas_(noShapes_) {}

WebPainter::~WebPainter() { clear(); }

void WebPainter::clear() {
  for (auto& [key, p] : lru_) {
    if (p.image >= 0) page::dropImage(p.image);
  }
  lru_.clear();
  pictures_.clear();
}

void WebPainter::frame(const rt::DrawList& list, const render::Transform& t) {
  // On a phone wider (or taller) than the stage the bars beside it are the
  // stage's own night arena, so the game fills the whole screen; the stage
  // stays where the letterbox puts it, at its size, and taps land as before.
  page::beginFrame(static_cast<int>(t.x), static_cast<int>(t.y),
                   static_cast<int>(std::lround(rt::kStageWidth * t.scale)),
                   static_cast<int>(std::lround(rt::kStageHeight * t.scale)),
                   packColor(render::palette::kBackground),
                   packColor(render::palette::kBackground));
  for (const rt::DrawCmd& cmd : list) draw(cmd, t);
  page::endFrame();
}

const WebPainter::Picture& WebPainter::picture(const rt::DrawCmd& cmd, float width, float height,
                                               float scale) {
  char key[160];
  const rt::ColorFilter f = cmd.filter.value_or(rt::ColorFilter{});
  std::snprintf(key, sizeof key, "%d|%.2f|%.2f|%.3f|%d|%d|%.3f|%.2f|", cmd.frame, width, height,
                scale, cmd.pressed ? 1 : 0, cmd.filter ? 1 : 0, f.saturation, f.brightness);
  std::string k = key + cmd.picture;
  if (auto it = pictures_.find(k); it != pictures_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  Picture p;
  p.pad = std::ceil(8 * scale) + 2;
  p.w = static_cast<int>(std::ceil(width * scale + 2 * p.pad));
  p.h = static_cast<int>(std::ceil(height * scale + 2 * p.pad));
  if (width > 0 && height > 0 && p.w > 0 && p.h > 0) {
    PixelSurface pixels(p.w, p.h);
    render::Canvas canvas(pixels);
    canvas.setTransform(render::Transform{scale, p.pad, p.pad});
    // Opacity is the command's and is laid over the whole picture when it is
    // shown, so a fading picture is drawn once.
    canvas.setInk(render::Ink{cmd.filter, cmd.pressed, 1});
    text_.setTarget(&pixels);
    render::drawPicture(canvas, text_, cmd.picture, cmd.frame, rt::Rect{0, 0, width, height});
    text_.setTarget(nullptr);
    const std::vector<std::uint8_t> rgba = pixels.rgba();
    p.image = page::makeImage(rgba.data(), p.w, p.h);
    ++picturesMade_;
  }
  while (lru_.size() >= capacity_ && !lru_.empty()) {
    if (lru_.back().second.image >= 0) page::dropImage(lru_.back().second.image);
    pictures_.erase(lru_.back().first);
    lru_.pop_back();
  }
  lru_.emplace_front(k, p);
  pictures_.emplace(std::move(k), lru_.begin());
  return lru_.front().second;
}

void WebPainter::draw(const rt::DrawCmd& cmd, const render::Transform& t) {
  if (cmd.alpha <= 0) return;
  const render::Ink ink{cmd.filter, cmd.pressed, cmd.alpha};
  switch (cmd.kind) {
    case rt::DrawKind::Panel: {
      const float border = cmd.borderWidth * cmd.scale;
      const float radius = cmd.radius * cmd.scale;
      const bool framed = border > 0 && cmd.border.a > 0;
      page::panel(cmd.rect.x * t.scale + t.x, cmd.rect.y * t.scale + t.y, cmd.rect.w * t.scale,
                  cmd.rect.h * t.scale, radius * t.scale, packColor(ink(cmd.fill)),
                  framed ? border * t.scale : 0, packColor(ink(cmd.border)));
      break;
    }
    case rt::DrawKind::Picture: {
      // Drawn in the picture's own unscaled units, as on the desktop, so a
      // button scaling in reuses the pixels of its full size.
      const float s = cmd.scale > 0 ? cmd.scale : 1;
      const Picture& p = picture(cmd, cmd.rect.w / s, cmd.rect.h / s, t.scale);
      if (p.image < 0) break;
      double x = t.x + cmd.rect.x * t.scale - p.pad * s;
      double y = t.y + cmd.rect.y * t.scale - p.pad * s;
      if (s == 1) {
        x = std::round(x);  // whole pixels keep the picture sharp
        y = std::round(y);
      }
      page::drawImage(p.image, x, y, p.w * s, p.h * s, cmd.alpha);
      // The veil over the whole stage dims the bars beside it too.
      if (cmd.picture == "veil" && cmd.rect.x <= 0 && cmd.rect.y <= 0 &&
          cmd.rect.x + cmd.rect.w >= rt::kStageWidth && cmd.rect.y + cmd.rect.h >= rt::kStageHeight)
        page::drawImageOverBars(p.image, cmd.alpha);
      break;
    }
    case rt::DrawKind::Text: {
      render::TextStyle style = render::textStyleOf(cmd);
      textCanvas_.setTransform(t);
      textCanvas_.setInk(ink);
      text_.draw(textCanvas_, cmd.text, cmd.rect, style);
      break;
    }
  }
}

}  // namespace fs::web
