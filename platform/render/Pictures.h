#pragma once
// The game's pictures, drawn by the program in one visual language: flat
// shapes from the palette, 10-unit rounded corners, a light top edge and a
// darker lip on raised things. A picture fills the command's rect; square
// pictures (badges, portraits, lamps) are centred in it at the shorter side.
#include <span>
#include <string_view>

#include "platform/render/Canvas.h"
#include "platform/render/TextLayout.h"

namespace fs::render {

struct PictureInfo {
  const char* name;
  int frames;
  const char* what;  // one line for the gallery and the docs
};

// Every picture the game can draw, with its number of frames.
std::span<const PictureInfo> pictureCatalog();

// The number of frames of a picture, or 0 for a name the game does not know.
int pictureFrames(std::string_view name);

// Whether a node naming this picture draws it (and not the placeholder). The
// name lookup alone: it needs no canvas and draws nothing.
bool isPicture(std::string_view name);

// Draws a picture at a frame (counted from 1) filling rect, in stage units,
// through the canvas's transform and ink. An unknown name or a frame out of
// range draws the magenta placeholder instead.
void drawPicture(Canvas& canvas, TextDrawer& text, std::string_view name, int frame,
                 const rt::Rect& rect);

// The game's emblem as the title art shows it: five stacked slanted bars, one
// per player, the top one lit, filling rect (kEmblemAspect wide for each unit
// high). The browser build's home-screen icons are drawn with it.
inline constexpr float kEmblemAspect = 0.9f;
void drawEmblem(Canvas& canvas, const rt::Rect& rect);

}  // namespace fs::render
