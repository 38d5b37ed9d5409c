#pragma once
// Draws the runtime's draw list onto an SDL renderer: panels as rounded
// rectangles, pictures by name, texts with the game's font. Every back end
// that has an SDL renderer (the window, the PNG shot) draws through this.
#include <SDL.h>

#include "platform/render/SdlCanvas.h"
#include "platform/render/Text.h"
#include "platform/runtime/DrawList.h"

namespace fs::render {

class Painter {
 public:
  // The renderer must outlive the painter; the painter keeps textures on it.
  explicit Painter(SDL_Renderer* renderer);

  // Draws every command in order; stage units go through `t` to pixels
  // (scale and offset, for letterboxing and pixel density).
  void draw(const rt::DrawList& list, const Transform& t);
  void draw(const rt::DrawCmd& cmd, const Transform& t);

  TextPainter& text() { return text_; }

 private:
  SDL_Renderer* renderer_;
  SdlCanvas canvas_;
  TextPainter text_;
};

}  // namespace fs::render
