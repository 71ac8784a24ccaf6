#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvetor {

// The layout's text is Windows-1252, one byte per character; editors save
// it otherwise too, and then columns no longer sit where the layout puts
// them.
enum class TextEncoding : std::uint8_t {
  Windows1252,
  Utf8,          // accented letters as multi-byte sequences
  Utf8WithMark,  // begins with the UTF-8 byte-order mark
  Utf16,         // two bytes per character
};

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// True when a file whose first line is `firstLine` is UTF-16: it begins
// with a UTF-16 byte-order mark, or a NUL takes every other byte, as
// where each letter of the layout's text is followed or led by one.
bool LooksUtf16(std::string_view firstLine);

// True when the first line holds a NUL byte and is not UTF-16: no text
// file has one, so the file is a program's data, an archive or an image.
bool LooksBinary(std::string_view firstLine);

// True when a byte of the line is 0x80 or above: only such a line can be
// anything but plain ASCII.
bool HasHighBytes(std::string_view line);

// The line converted from UTF-8 to Windows-1252 into `out`; false when it
// holds no multi-byte UTF-8 sequence or a byte that no UTF-8 text has, as
// Windows-1252 text does.
bool Utf8AsWindows1252(std::string_view line, std::string& out);

// The length of the UTF-8 sequence that starts at `at`, or 0 when none
// does: a byte that no sequence starts with, or one cut short.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

// The UTF-8 text of `line` into `out`: ASCII as it is, each character
// past it handed to `put(character, out)`. False when the line holds no
// multi-byte character or a byte that no UTF-8 text has; `out` then holds
// what was converted up to there.
template <typename Put>
bool ConvertUtf8(std::string_view line, std::string& out, Put&& put) {
  out.clear();
  bool multiByte = false;
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    if (lead < 0x80) {
      out += line[at++];
      continue;
    }
    const std::size_t length = Utf8SequenceLength(line, at);
    if (length == 0) return false;
    std::uint32_t character = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      character =
          (character << 6) | (static_cast<unsigned char>(line[at + i]) & 0x3F);
    }
    put(character, out);
    multiByte = true;
    at += length;
  }
  return multiByte;
}

// The Windows-1252 byte of a character, -1 when it has none.
int Windows1252ByteOf(std::uint32_t code);

// The character of a Windows-1252 byte from 0x80 to 0x9F, 0 for the five
// bytes without one; any other byte is its own character.
std::uint32_t Windows1252Character(unsigned char byte);

// A file's first line as Windows-1252 text, with the encoding it shows.
struct DecodedLine {
  TextEncoding encoding = TextEncoding::Windows1252;
  std::string text;  // as read when UTF-16, which has no such conversion
};

DecodedLine DecodeFirstLine(std::string_view firstLine);

}  // namespace calvetor
