/*
 * Converts the canvas's triangles and clip to SDL's types. The clip lives in the renderer alone,
 * so clip() reports whatever was last set there.
 */
#include "platform/render/SdlCanvas.h"

namespace fs::render {

void SdlSurface::triangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  sdl_.clear();
  sdl_.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    sdl_.push_back(SDL_Vertex{SDL_FPoint{v.at.x, v.at.y},
                              SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                              SDL_FPoint{0, 0}});
  }
  // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode, so it is set before
  // each call for alpha to count.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, sdl_.data(), static_cast<int>(sdl_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

std::optional<PixelRect> SdlSurface::clip() const {
  // SDL reports an empty rect when clipping is off, so this test comes first.
  if (SDL_RenderIsClipEnabled(renderer_) != SDL_TRUE) return std::nullopt;
  SDL_Rect r{};
  SDL_RenderGetClipRect(renderer_, &r);
  return PixelRect{r.x, r.y, r.w, r.h};
}

void SdlSurface::setClip(const std::optional<PixelRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace fs::render
