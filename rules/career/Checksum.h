#pragma once
// The checksum of a career file: SHA-256 (FIPS 180-4) of its canonical text,
// written as 64 lowercase hexadecimal digits. It tells a damaged file from a
// whole one; it is no seal, since anyone may compute it.
#include <string>
#include <string_view>

namespace fs {

std::string sha256Hex(std::string_view data);

}  // namespace fs
