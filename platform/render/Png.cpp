/*
 * Draws into an SDL surface in memory through a software renderer, then saves that surface. The
 * surface outlives the renderer, and is freed whether or not the renderer or the save succeeded.
 */
#include "platform/render/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Media.h"
#include "platform/render/Painter.h"
#include "platform/render/Palette.h"
#include "platform/runtime/Runtime.h"

namespace fs::render {

bool renderToPng(const rt::DrawList& list, const std::string& path, float scale) {
  // The negated comparison also refuses NaN. The cap of 16 limits the surface to 15360x8640
  // pixels.
  if (!(scale > 0) || scale > 16) return false;
  ensureMedia();
  // A tiny scale still gives one pixel: at 0.0005 the width 0.48 rounds to 0 and is raised to 1.
  const int w = std::max(1, static_cast<int>(std::lround(rt::kStageWidth * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(rt::kStageHeight * scale)));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  bool ok = false;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      Painter painter(renderer, Painter::Drawing::Again);  // one frame: nothing to keep
      const rt::Color bg = palette::kBackground;
      SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
      SDL_RenderClear(renderer);
      painter.draw(list, Transform{scale, 0, 0});
      SDL_RenderPresent(renderer);
    }  // the painter's textures go before their renderer
    SDL_DestroyRenderer(renderer);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace fs::render
