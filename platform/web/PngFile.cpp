#include "platform/web/PngFile.h"

#include <array>
#include <string_view>

namespace fs::web {

namespace {

// The CRC-32 every PNG chunk ends with, over its type and data.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, std::string_view type,
           std::span<const std::uint8_t> data) {
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  putBigEndian(out, crc32(std::span(out).subspan(typeAt)));
}

}  // namespace

std::vector<std::uint8_t> pngFile(std::span<const std::uint8_t> rgba, int width, int height,
                                  const ZlibCompress& compress) {
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  if (width <= 0 || height <= 0 || rgba.size() != w * h * 4) return {};
  std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  std::vector<std::uint8_t> header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk(out, "IHDR", header);

  // Each row after a filter byte: "Up" (the difference to the row above),
  // which turns the flat shapes of the game's pictures into runs of zeros.
  const std::size_t stride = w * 4;
  std::vector<std::uint8_t> rows;
  rows.reserve((stride + 1) * h);
  for (std::size_t y = 0; y < h; ++y) {
    rows.push_back(y == 0 ? 0 : 2);
    for (std::size_t x = 0; x < stride; ++x) {
      const std::uint8_t above = y == 0 ? 0 : rgba[(y - 1) * stride + x];
      rows.push_back(static_cast<std::uint8_t>(rgba[y * stride + x] - above));
    }
  }
  chunk(out, "IDAT", compress(rows));
  chunk(out, "IEND", {});
  return out;
}

}  // namespace fs::web
