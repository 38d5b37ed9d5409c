#pragma once
// Draws the runtime's draw list onto an SDL renderer: panels as rounded
// rectangles, pictures by name, texts with the game's font. Every back end
// that has an SDL renderer (the window, the PNG shot) draws through this.
//
// The window's painter keeps what it draws: a picture is drawn by the shared
// picture code once per picture, frame, size, pressed state and colour
// filter, and a rounded panel once per size, corner, border and colours, each
// into a texture that is kept (the least recently used go first, within a
// bound of textures and of pixels) and shown with the command's opacity.
// Texts are kept as line textures by the text painter. Whatever lies under
// an opaque panel covering the whole stage (the screens a full screen hides)
// is not drawn at all. A frame that shows what the last one showed costs a
// texture copy per picture, panel and line of text.
#include <SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/SdlCanvas.h"
#include "platform/render/Text.h"
#include "platform/runtime/DrawList.h"

namespace fs::render {

class Painter {
 public:
  // How a frame reaches the renderer.
  enum class Drawing {
    Kept,   // pictures and panels from kept textures, what a full-stage panel hides left out
    Again,  // every command drawn again as shapes (a one-frame shot; the bench's baseline)
  };
  // The most textures kept for pictures and panels, and the most pixels they hold together.
  static constexpr std::size_t kTextureCapacity = 384;
  static constexpr std::size_t kPixelCapacity = 24u << 20;  // 96 MB at four bytes a pixel

  // The renderer must outlive the painter; the painter keeps textures on it.
  explicit Painter(SDL_Renderer* renderer, Drawing drawing = Drawing::Kept,
                   std::size_t textureCapacity = kTextureCapacity);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A whole frame on an output of w x h pixels: the bars, the stage's
  // background, then the commands clipped to the stage. Not presented.
  void frame(const rt::DrawList& list, int w, int h);
  // Draws the commands in order; stage units go through `t` to pixels
  // (scale and offset, for letterboxing and pixel density).
  void draw(const rt::DrawList& list, const Transform& t);
  void draw(const rt::DrawCmd& cmd, const Transform& t);

  TextPainter& text() { return text_; }
  std::size_t texturesMade() const { return texturesMade_; }  // pictures and panels drawn
  std::size_t texturesKept() const { return lru_.size(); }
  // Lets go of every kept texture: the renderer lost them (a device reset).
  void clear();

 private:
  struct Kept {
    SDL_Texture* texture = nullptr;  // null when empty or not kept
    bool shapes = false;  // too big to keep, or the renderer could not make it: drawn as shapes
    int w = 0, h = 0;
    float pad = 0;  // pixels around the command's own rect, for shadows and fringes
  };
  using Lru = std::list<std::pair<std::string, Kept>>;
  // The texture kept under `key`, made when missing by `paint` on the canvas
  // (its transform already set to the texture) into w x h pixels.
  const Kept& kept(std::string key, int w, int h, float pad, const std::function<void()>& paint);
  Kept make(int w, int h, float pad, const std::function<void()>& paint);
  void show(const Kept& k, float x, float y, float alpha);

  void drawPanel(const rt::DrawCmd& cmd);
  void drawKeptPanel(const rt::DrawCmd& cmd, const Transform& t);
  void drawPicture(const rt::DrawCmd& cmd, const Transform& t);
  void drawKeptPicture(const rt::DrawCmd& cmd, const Transform& t);

  SDL_Renderer* renderer_;
  Drawing drawing_;
  std::size_t capacity_;
  SdlCanvas canvas_;
  TextPainter text_;
  Lru lru_;
  std::unordered_map<std::string, Lru::iterator> index_;
  std::size_t pixelsKept_ = 0;
  std::size_t texturesMade_ = 0;
};

// Where the commands that show start: after the last opaque panel that
// covers the whole stage, which hides everything before it (0 when none does).
std::size_t firstShown(const rt::DrawList& list);

}  // namespace fs::render
