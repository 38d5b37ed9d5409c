#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/render/Palette.h"
#include "platform/render/Pictures.h"
#include "platform/runtime/Runtime.h"

namespace fs::render {

namespace {

// The largest side of a kept texture; anything bigger is drawn as shapes.
constexpr int kMaxTextureSide = 4096;

// Pixels read back from a texture something was drawn into: blending onto a
// clear texture leaves each colour multiplied by its coverage, which a
// texture shown with ordinary blending must not be.
void unpremultiply(std::vector<std::uint32_t>& argb) {
  for (std::uint32_t& p : argb) {
    const std::uint32_t a = p >> 24;
    if (a == 0) {
      p = 0;
    } else if (a < 255) {
      auto channel = [a](std::uint32_t c) {
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
      };
      p = (a << 24) | (channel((p >> 16) & 0xff) << 16) | (channel((p >> 8) & 0xff) << 8) |
          channel(p & 0xff);
    }
  }
}

std::string filterKey(const rt::DrawCmd& cmd) {
  char key[64];
  const rt::ColorFilter f = cmd.filter.value_or(rt::ColorFilter{});
  std::snprintf(key, sizeof key, "%d|%d|%.3f|%.2f|", cmd.pressed ? 1 : 0, cmd.filter ? 1 : 0,
                f.saturation, f.brightness);
  return key;
}

// A cover that is one colour to its edges: no border, no corners.
bool isPlainCover(const rt::DrawCmd& c) {
  return c.kind == rt::DrawKind::Panel && c.radius <= 0 && !(c.borderWidth > 0 && c.border.a > 0);
}

}  // namespace

std::size_t firstShown(const rt::DrawList& list) {
  for (std::size_t i = list.size(); i-- > 0;) {
    const rt::DrawCmd& c = list[i];
    if (c.kind != rt::DrawKind::Panel || c.alpha < 1 || c.fill.a < 255 || c.radius > 0) continue;
    // A border is drawn over the fill's edge: it hides as much only when opaque.
    if (c.borderWidth > 0 && c.border.a > 0 && c.border.a < 255) continue;
    if (c.rect.x <= 0 && c.rect.y <= 0 && c.rect.x + c.rect.w >= rt::kStageWidth &&
        c.rect.y + c.rect.h >= rt::kStageHeight) {
      return i;
    }
  }
  return 0;
}

Painter::Painter(SDL_Renderer* renderer, Drawing drawing, std::size_t textureCapacity)
    : renderer_(renderer),
      drawing_(drawing),
      capacity_(std::max<std::size_t>(textureCapacity, 1)),
      canvas_(renderer),
      text_(renderer, 512,
            drawing == Drawing::Kept ? TextPainter::Lines::Inked : TextPainter::Lines::Tinted) {}

Painter::~Painter() { clear(); }

void Painter::clear() {
  for (auto& [key, k] : lru_) {
    if (k.texture != nullptr) SDL_DestroyTexture(k.texture);
  }
  lru_.clear();
  index_.clear();
  pixelsKept_ = 0;
  text_.clear();
}

void Painter::frame(const rt::DrawList& list, int w, int h) {
  const Transform t = letterbox(static_cast<float>(w), static_cast<float>(h));
  const rt::Color bars = palette::kLetterbox;
  rt::Color stageColour = palette::kBackground;
  std::size_t from = 0;
  if (drawing_ == Drawing::Kept) {
    // What a full-stage panel hides is not drawn, and a plain one is the
    // stage's own fill: one pass over the stage's pixels fewer.
    from = firstShown(list);
    if (from < list.size() && isPlainCover(list[from])) {
      const rt::DrawCmd& cover = list[from];
      stageColour = Ink{cover.filter, cover.pressed, 1}(cover.fill);
      ++from;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect stage{static_cast<int>(t.x), static_cast<int>(t.y),
                       static_cast<int>(std::lround(rt::kStageWidth * t.scale)),
                       static_cast<int>(std::lround(rt::kStageHeight * t.scale))};
  if (drawing_ == Drawing::Kept && stage.x <= 0 && stage.y <= 0 && stage.x + stage.w >= w &&
      stage.y + stage.h >= h) {
    // No bars: the clear is the stage's fill.
    SDL_SetRenderDrawColor(renderer_, stageColour.r, stageColour.g, stageColour.b, 255);
    SDL_RenderClear(renderer_);
  } else {
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
    // The stage itself, clipped so nothing drawn past its edge spills into the bars.
    SDL_SetRenderDrawColor(renderer_, stageColour.r, stageColour.g, stageColour.b, 255);
    SDL_RenderFillRect(renderer_, &stage);
  }
  SDL_RenderSetClipRect(renderer_, &stage);
  for (std::size_t i = from; i < list.size(); ++i) draw(list[i], t);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::draw(const rt::DrawList& list, const Transform& t) {
  const std::size_t first = drawing_ == Drawing::Kept ? firstShown(list) : 0;
  for (std::size_t i = first; i < list.size(); ++i) draw(list[i], t);
}

Painter::Kept Painter::make(int w, int h, float pad, const std::function<void()>& paint) {
  Kept k;
  k.w = w;
  k.h = h;
  k.pad = pad;
  if (w <= 0 || h <= 0) return k;
  k.shapes = true;  // until it is kept
  if (w > kMaxTextureSide || h > kMaxTextureSide) return k;
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (target == nullptr) return k;
  SDL_Texture* before = SDL_GetRenderTarget(renderer_);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  bool drawn = false;
  if (SDL_SetRenderTarget(renderer_, target) == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint();
    drawn = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                 w * 4) == 0;
  }
  SDL_SetRenderTarget(renderer_, before);
  SDL_DestroyTexture(target);
  if (!drawn) return k;
  unpremultiply(pixels);
  k.texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (k.texture == nullptr) return k;
  SDL_UpdateTexture(k.texture, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(k.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(k.texture, SDL_ScaleModeLinear);
  k.shapes = false;
  ++texturesMade_;
  return k;
}

const Painter::Kept& Painter::kept(std::string key, int w, int h, float pad,
                                   const std::function<void()>& paint) {
  if (auto it = index_.find(key); it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  Kept k = make(w, h, pad, paint);
  const std::size_t pixels = k.texture != nullptr ? static_cast<std::size_t>(k.w) * k.h : 0;
  while (!lru_.empty() && (lru_.size() >= capacity_ || pixelsKept_ + pixels > kPixelCapacity)) {
    Kept& last = lru_.back().second;
    if (last.texture != nullptr) {
      SDL_DestroyTexture(last.texture);
      pixelsKept_ -= static_cast<std::size_t>(last.w) * last.h;
    }
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
  pixelsKept_ += pixels;
  lru_.emplace_front(key, k);
  index_.emplace(std::move(key), lru_.begin());
  return lru_.front().second;
}

void Painter::show(const Kept& k, float x, float y, float alpha) {
  // At whole pixels and its own size: sharp, and a plain copy for the renderer.
  const SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), k.w, k.h};
  SDL_SetTextureAlphaMod(k.texture,
                         static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
  SDL_RenderCopy(renderer_, k.texture, nullptr, &dst);
}

void Painter::drawPanel(const rt::DrawCmd& cmd) {
  const float border = cmd.borderWidth * cmd.scale;
  const float radius = cmd.radius * cmd.scale;
  if (border > 0 && cmd.border.a > 0) {
    // Fill inside the border so a see-through fill does not show the border under it.
    const rt::Rect inner{cmd.rect.x + border, cmd.rect.y + border, cmd.rect.w - 2 * border,
                         cmd.rect.h - 2 * border};
    canvas_.roundRect(inner, radius - border, cmd.fill);
    canvas_.roundRectBorder(cmd.rect, radius, border, cmd.border);
  } else {
    canvas_.roundRect(cmd.rect, radius, cmd.fill);
  }
}

void Painter::drawKeptPanel(const rt::DrawCmd& cmd, const Transform& t) {
  const bool framed = cmd.borderWidth * cmd.scale > 0 && cmd.border.a > 0;
  if (cmd.radius <= 0 && !framed) {
    // A plain rectangle is a fill of the renderer's own.
    const rt::Color c = Ink{cmd.filter, cmd.pressed, cmd.alpha}(cmd.fill);
    if (c.a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{cmd.rect.x * t.scale + t.x, cmd.rect.y * t.scale + t.y, cmd.rect.w * t.scale,
                      cmd.rect.h * t.scale};
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  const float pad = 2;  // the edges' soft fringe
  char key[192];
  std::snprintf(
      key, sizeof key, "panel|%.2f|%.2f|%.3f|%.3f|%.3f|%.3f|%08x|%08x|", cmd.rect.w, cmd.rect.h,
      t.scale, cmd.scale, cmd.radius, cmd.borderWidth,
      static_cast<unsigned>(cmd.fill.r << 24 | cmd.fill.g << 16 | cmd.fill.b << 8 | cmd.fill.a),
      static_cast<unsigned>(cmd.border.r << 24 | cmd.border.g << 16 | cmd.border.b << 8 |
                            cmd.border.a));
  const int w = static_cast<int>(std::ceil(cmd.rect.w * t.scale + 2 * pad));
  const int h = static_cast<int>(std::ceil(cmd.rect.h * t.scale + 2 * pad));
  const Kept& k = kept(key + filterKey(cmd), w, h, pad, [&] {
    rt::DrawCmd at = cmd;
    at.rect.x = 0;
    at.rect.y = 0;
    canvas_.setTransform(Transform{t.scale, pad, pad});
    canvas_.setInk(Ink{cmd.filter, cmd.pressed, 1});
    drawPanel(at);
  });
  if (k.texture != nullptr) {
    show(k, t.x + cmd.rect.x * t.scale - pad, t.y + cmd.rect.y * t.scale - pad, cmd.alpha);
  } else if (k.shapes) {
    canvas_.setTransform(t);
    canvas_.setInk(Ink{cmd.filter, cmd.pressed, cmd.alpha});
    drawPanel(cmd);
  }
}

void Painter::drawPicture(const rt::DrawCmd& cmd, const Transform& t) {
  // Pictures draw in their own unscaled units, so a scaled-down button keeps
  // its proportions: corners, lips and lines shrink with it.
  const float s = cmd.scale > 0 ? cmd.scale : 1;
  canvas_.setTransform(
      Transform{t.scale * s, t.x + cmd.rect.x * t.scale, t.y + cmd.rect.y * t.scale});
  canvas_.setInk(Ink{cmd.filter, cmd.pressed, cmd.alpha});
  render::drawPicture(canvas_, text_, cmd.picture, cmd.frame,
                      rt::Rect{0, 0, cmd.rect.w / s, cmd.rect.h / s});
}

void Painter::drawKeptPicture(const rt::DrawCmd& cmd, const Transform& t) {
  // Drawn in the picture's own unscaled units at the command's scale, so a
  // scaled-down button keeps its proportions, and shown without stretching.
  const float s = cmd.scale > 0 ? cmd.scale : 1;
  const float width = cmd.rect.w / s, height = cmd.rect.h / s;
  if (!(width > 0 && height > 0)) return;
  const float scale = t.scale * s;
  const float pad = std::ceil(8 * scale) + 2;
  char key[96];
  std::snprintf(key, sizeof key, "picture|%d|%.2f|%.2f|%.4f|", cmd.frame, width, height, scale);
  const int w = static_cast<int>(std::ceil(width * scale + 2 * pad));
  const int h = static_cast<int>(std::ceil(height * scale + 2 * pad));
  const Kept& k = kept(key + filterKey(cmd) + cmd.picture, w, h, pad, [&] {
    canvas_.setTransform(Transform{scale, pad, pad});
    // Opacity is the command's and is laid over the whole picture when it is
    // shown, so a fading picture is drawn once.
    canvas_.setInk(Ink{cmd.filter, cmd.pressed, 1});
    render::drawPicture(canvas_, text_, cmd.picture, cmd.frame, rt::Rect{0, 0, width, height});
  });
  if (k.texture != nullptr) {
    show(k, t.x + cmd.rect.x * t.scale - pad, t.y + cmd.rect.y * t.scale - pad, cmd.alpha);
  } else if (k.shapes) {
    drawPicture(cmd, t);
  }
}

void Painter::draw(const rt::DrawCmd& cmd, const Transform& t) {
  if (cmd.alpha <= 0) return;
  canvas_.setTransform(t);
  canvas_.setInk(Ink{cmd.filter, cmd.pressed, cmd.alpha});
  const bool keep = drawing_ == Drawing::Kept;
  switch (cmd.kind) {
    case rt::DrawKind::Panel:
      if (keep) {
        drawKeptPanel(cmd, t);
      } else {
        drawPanel(cmd);
      }
      break;
    case rt::DrawKind::Picture:
      if (keep) {
        drawKeptPicture(cmd, t);
      } else {
        drawPicture(cmd, t);
      }
      break;
    case rt::DrawKind::Text: {
      canvas_.setTransform(t);
      canvas_.setInk(Ink{cmd.filter, cmd.pressed, cmd.alpha});
      text_.draw(canvas_, cmd.text, cmd.rect, textStyleOf(cmd));
      break;
    }
  }
}

}  // namespace fs::render
