// fivestack-web-manifest: writes into a folder of the browser build (from
// which the site is published, under these names) what a phone needs to
// install the page: the web app manifest (the game's name,
// full screen, landscape, the colours of the game's look) and the home-screen
// icons it names, drawn by the game's own pictures. Built with the browser
// build and run under Node.js when the site is built:
//   node fivestack-web-manifest.js FOLDER
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Pictures.h"
#include "platform/web/PixelSurface.h"
#include "platform/web/PngFile.h"
#include "screens/ui/Look.h"

// Node.js's zlib, at its best compression. The compressed bytes are left in
// the program's memory (malloc) for the caller to take and free.
// clang-format off
EM_JS(int, fs_node_deflate, (const std::uint8_t* data, int n, std::uint8_t** out), {
  const packed = require("zlib").deflateSync(HEAPU8.subarray(data, data + n), { level: 9 });
  const at = _malloc(packed.length);
  HEAPU8.set(packed, at);
  HEAP32[out >> 2] = at;
  return packed.length;
});
// clang-format on

namespace {

std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> bytes) {
  std::uint8_t* packed = nullptr;
  const int n = fs_node_deflate(bytes.data(), static_cast<int>(bytes.size()), &packed);
  std::vector<std::uint8_t> out(packed, packed + n);
  std::free(packed);
  return out;
}

// The icon on a square of 100 units: the night arena to its edges (a phone
// may cut it to a circle or a rounded square) and the emblem in its middle,
// inside the circle every phone keeps.
std::vector<std::uint8_t> icon(int size) {
  fs::web::PixelSurface surface(size, size);
  fs::render::Canvas canvas(surface);
  canvas.setTransform(fs::render::Transform{static_cast<float>(size) / 100.0f, 0, 0});
  canvas.rect(fs::rt::Rect{0, 0, 100, 100}, fs::look::kBackground);
  const float h = 56, w = h * fs::render::kEmblemAspect;
  fs::render::drawEmblem(canvas, fs::rt::Rect{(100 - w) / 2, (100 - h) / 2, w, h});
  return fs::web::pngFile(surface.rgba(), size, size, deflate);
}

std::string hex(fs::rt::Color c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", c.r, c.g, c.b);
  return out;
}

bool write(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: node fivestack-web-manifest.js FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  nlohmann::json icons = nlohmann::json::array();
  for (int size : {192, 512}) {
    const std::string name = "icon-" + std::to_string(size) + ".png";
    const std::vector<std::uint8_t> png = icon(size);
    if (png.empty() || !write(folder + "/" + name, std::string(png.begin(), png.end()))) {
      std::fprintf(stderr, "fivestack-web-manifest: could not write %s\n", name.c_str());
      return 1;
    }
    const std::string sizes = std::to_string(size) + "x" + std::to_string(size);
    // The same picture serves as it is and cut to a phone's shape.
    for (const char* purpose : {"any", "maskable"}) {
      icons.push_back(
          {{"src", name}, {"sizes", sizes}, {"type", "image/png"}, {"purpose", purpose}});
    }
  }
  const nlohmann::json manifest{
      {"name", "Fivestack"},
      {"short_name", "Fivestack"},
      {"description", "Lead a five-a-side arena team through its seasons."},
      {"lang", "en"},
      {"start_url", "./"},
      {"scope", "./"},
      {"display", "fullscreen"},
      {"orientation", "landscape"},
      {"background_color", hex(fs::look::kBackground)},
      {"theme_color", hex(fs::look::kBackground)},
      {"categories", {"games"}},
      {"icons", icons},
  };
  if (!write(folder + "/manifest.webmanifest", manifest.dump(2) + "\n")) {
    std::fprintf(stderr, "fivestack-web-manifest: could not write manifest.webmanifest\n");
    return 1;
  }
  return 0;
}
