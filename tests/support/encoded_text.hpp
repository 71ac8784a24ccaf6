#pragma once

#include <string>
#include <string_view>

namespace calvetor::testing {

// Windows-1252 text as an editor saving UTF-8 writes it: each byte from
// 0xA0 up, a letter of Latin-1, becomes two.
inline std::string AsUtf8(std::string_view windows1252) {
  std::string utf8;
  for (const char c : windows1252) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0xA0) {
      utf8 += c;
      continue;
    }
    utf8 += static_cast<char>(0xC0 | (byte >> 6));
    utf8 += static_cast<char>(0x80 | (byte & 0x3F));
  }
  return utf8;
}

inline constexpr std::string_view kUtf8MarkBytes = "\xEF\xBB\xBF";

// Latin-1 text in UTF-16, little-endian unless `bigEndian`, with the
// byte-order mark when `marked`.
inline std::string AsUtf16(std::string_view latin1, bool marked,
                           bool bigEndian = false) {
  std::string bytes;
  if (marked) bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : latin1) {
    if (bigEndian) bytes += '\0';
    bytes += c;
    if (!bigEndian) bytes += '\0';
  }
  return bytes;
}

}  // namespace calvetor::testing
