#pragma once
// A PNG file of RGBA pixels: the browser build's home-screen icons are drawn
// into a pixel surface and written with it. The pixel rows are compressed by
// the zlib stream the caller gives (the build runs the icon program under
// Node.js, whose zlib it uses).
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace fs::web {

// Compresses bytes into one zlib stream (RFC 1950).
using ZlibCompress = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t>)>;

// The bytes of a PNG file of width x height pixels, 8 bits per channel, RGBA
// with straight alpha, row by row from the top (width * height * 4 bytes).
std::vector<std::uint8_t> pngFile(std::span<const std::uint8_t> rgba, int width, int height,
                                  const ZlibCompress& compress);

}  // namespace fs::web
