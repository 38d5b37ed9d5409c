/*
 * Starts the font and image libraries and picks the font file, each once per process. Both results
 * sit in function statics, so later calls return the first outcome, even a failed start or the
 * fallback path. The font search needs only fontconfig, not ensureMedia.
 */
#include "platform/render/Media.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <mutex>
#include <optional>

namespace fs::render {

namespace {

constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Asks fontconfig for a pattern and keeps the answer only when it covers '中'.
std::optional<FontFile> matchFont(FcConfig* config, const char* pattern) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (pat == nullptr) return std::nullopt;
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pat, &result);
  // The match is a pattern of its own, so the query can go now.
  FcPatternDestroy(pat);
  if (found == nullptr) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  int index = 0;
  FcCharSet* chars = nullptr;
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch &&
      FcCharSetHasChar(chars, 0x4E2D)) {
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    // Copies the path into a string while found, which owns the characters, still exists.
    out = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(found);
  return out;
}

}  // namespace

bool ensureMedia() {
  static std::once_flag once;
  static bool ttfReady = false;
  std::call_once(once, [] {
    // A font library already started elsewhere counts as ready and is not started again.
    ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    IMG_Init(IMG_INIT_PNG);
  });
  return ttfReady;
}

const FontFile& gameFont() {
  static const FontFile font = [] {
    // A private configuration, freed after the one look-up the game needs.
    std::optional<FontFile> found;
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
      // Tried in order: a family by name, then a font by language.
      for (const char* pattern : {"WenQuanYi Micro Hei", ":lang=zh-cn"}) {
        found = matchFont(config, pattern);
        if (found) break;
      }
      FcConfigDestroy(config);
    }
    return found.value_or(FontFile{kFallbackFont, 0});
  }();
  return font;
}

}  // namespace fs::render
