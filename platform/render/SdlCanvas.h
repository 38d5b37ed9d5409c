#pragma once
// The canvas on an SDL renderer: its triangles go to SDL_RenderGeometry and
// its clip to the renderer's clip rect.
#include <SDL.h>

#include <optional>
#include <span>
#include <vector>

#include "platform/render/Canvas.h"

namespace fs::render {

class SdlSurface : public Surface {
 public:
  explicit SdlSurface(SDL_Renderer* renderer) : renderer_(renderer) {}
  void triangles(std::span<const Vertex> vertices, std::span<const int> indices) override;
  std::optional<PixelRect> clip() const override;
  void setClip(const std::optional<PixelRect>& clip) override;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> sdl_;  // the vertices in SDL's form, kept between calls
};

namespace detail {
// Holds the surface so that it is made before the canvas that draws on it.
struct SdlSurfaceHolder {
  explicit SdlSurfaceHolder(SDL_Renderer* renderer) : sdlSurface(renderer) {}
  SdlSurface sdlSurface;
};
}  // namespace detail

// A canvas that draws on an SDL renderer, which must outlive it.
class SdlCanvas : private detail::SdlSurfaceHolder, public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer) : SdlSurfaceHolder(renderer), Canvas(sdlSurface) {}
  SDL_Renderer* renderer() const { return sdlSurface.renderer(); }
};

}  // namespace fs::render
