#pragma once
// Process-wide set-up of the font and image libraries, done once and kept for
// the life of the process, so the window and any number of shots can share it.
#include <string>

namespace fs::render {

// Initialises SDL_ttf and SDL_image's PNG support; safe to call any number of
// times. Returns false when the font library cannot start.
bool ensureMedia();

// The font file with Chinese glyphs the game writes with, found through
// fontconfig, with the known WenQuanYi path as the fallback.
struct FontFile {
  std::string path;
  int index = 0;
};
const FontFile& gameFont();

}  // namespace fs::render
