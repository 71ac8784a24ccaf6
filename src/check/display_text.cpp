/*
 * Turns Windows-1252 bytes into UTF-8 for display. DisplayText copies printable ASCII in runs and
 * takes each other byte singly: control bytes and those with no character become a hexadecimal
 * mark, the rest are encoded through AppendUtf8.
 */
#include "check/display_text.hpp"

#include <cstdint>

namespace calvetor::check {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; 0 marks the five
// bytes that have no character there.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes three bytes at most, so `code` must be below 0x10000, as all of kHigh is: 0x20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void AppendByteMark(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out += '<';
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
  out += '>';
}

}  // namespace

// Gives 0 for the five bytes without a character, and also for byte 0 itself.
std::uint32_t Windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

std::string DisplayText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Plain text goes over in runs.
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] < 0x7F) ++end;
    out.append(bytes.substr(at, end - at));
    // The run may end the text, and then there is no byte at `end` to read.
    if (end == bytes.size()) break;
    at = end;
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x20 || byte == 0x7F) {
      AppendByteMark(out, byte);
    } else if (byte >= 0x80 && byte < 0xA0) {
      const std::uint16_t code = kHigh[byte - 0x80];
      if (code == 0) {
        AppendByteMark(out, byte);
      } else {
        AppendUtf8(out, code);
      }
    } else {
      // From 0xA0 on, the byte is its own code point: 0xE7 becomes C3 A7.
      AppendUtf8(out, byte);
    }
  }
  return out;
}

}  // namespace calvetor::check
