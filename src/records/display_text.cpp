/*
 * Walks the bytes once, copying printable ASCII in runs and treating each other byte alone, as a
 * hexadecimal mark or as a character encoded in UTF-8.
 */
#include "records/display_text.hpp"

#include <cstdint>

#include "records/text_encoding.hpp"

namespace calvetor {
namespace {

// Writes at most three bytes, enough for codes up to 0xFFFF: 0x20AC becomes E2 82 AC.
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

std::string DisplayText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Plain text goes over in runs.
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] >= 0x20 && bytes[end] < 0x7F) ++end;
    out.append(bytes.substr(at, end - at));
    if (end == bytes.size()) break;
    at = end;
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x20 || byte == 0x7F) {
      AppendByteMark(out, byte);
    } else if (byte >= 0x80 && byte < 0xA0) {
      const std::uint32_t code = Windows1252Character(byte);
      if (code == 0) {
        AppendByteMark(out, byte);
      } else {
        AppendUtf8(out, code);
      }
    } else {
      // From 0xA0 up a Windows-1252 byte equals its Unicode code: 0xE7 becomes C3 A7.
      AppendUtf8(out, byte);
    }
  }
  return out;
}

}  // namespace calvetor
