#include "records/text_encoding.hpp"

#include <algorithm>
#include <cstring>

#include "records/layout/field.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace calvetor {
namespace {

constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; 0 marks the five
// bytes that have no character there.
constexpr std::uint16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char Windows1252Byte(std::uint32_t code) {
  const int byte = Windows1252ByteOf(code);
  return byte < 0 ? '?' : static_cast<char>(byte);
}

// A NUL in each pair of bytes, always at the same place in the pair. The
// first pairs suffice: past them a letter outside Latin-1 would break the
// pattern without making the text any less UTF-16.
bool NulEveryOtherByte(std::string_view line) {
  constexpr std::size_t kPairsLooked = 32;
  const std::size_t size = std::min(line.size(), 2 * kPairsLooked);
  if (size < 2) return false;
  bool evenNul = true;
  bool oddNul = true;
  bool control = false;  // text has none but its breaks and tabs
  for (std::size_t at = 0; at < size; ++at) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte == 0) continue;
    (at % 2 == 0 ? evenNul : oddNul) = false;
    if (byte < 0x20 && byte != '\t' && byte != '\r') control = true;
  }
  return evenNul != oddNul && !control;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if (next < 0x80 || next > 0xBF) return 0;
  }
  return length;
}

int Windows1252ByteOf(std::uint32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
    return static_cast<int>(code);
  }
  for (unsigned byte = 0x80; byte < 0xA0; ++byte) {
    if (Windows1252Character(static_cast<unsigned char>(byte)) == code) {
      return static_cast<int>(byte);
    }
  }
  return -1;
}

bool LooksUtf16(std::string_view firstLine) {
  return firstLine.starts_with(kUtf16LittleMark) ||
         firstLine.starts_with(kUtf16BigMark) || NulEveryOtherByte(firstLine);
}

bool LooksBinary(std::string_view firstLine) {
  return firstLine.find('\0') != std::string_view::npos &&
         !LooksUtf16(firstLine);
}

#if defined(__SSE2__)
namespace {

__m128i LoadSixteen(const char* bytes) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// The high bits of `size` bytes, at least sixteen, gathered into one
// register; the last sixteen bytes overlap those before, so that no byte is
// left over. Inlined, so that for a size known where it is called the
// loads are laid out without a loop.
[[gnu::always_inline]] inline __m128i GatheredHighBits(const char* bytes,
                                                       std::size_t size) {
  __m128i gathered = LoadSixteen(bytes + size - 16);
#pragma GCC unroll 8
  for (std::size_t at = 0; at + 16 <= size; at += 16) {
    gathered = _mm_or_si128(gathered, LoadSixteen(bytes + at));
  }
  return gathered;
}

}  // namespace
#endif

// Sixteen bytes at a time, the high bits of a whole line gathered before
// they are tested: the checker passes every line here, nearly all of the
// layout's width, whose loads are laid out without a loop.
bool HasHighBytes(std::string_view line) {
  std::size_t at = 0;
#if defined(__SSE2__)
  if (line.size() == layout::kRecordWidth) {
    return _mm_movemask_epi8(
               GatheredHighBits(line.data(), layout::kRecordWidth)) != 0;
  }
  if (line.size() >= 16) {
    return _mm_movemask_epi8(GatheredHighBits(line.data(), line.size())) != 0;
  }
#endif
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  for (; at + 8 <= line.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + at, sizeof word);
    if ((word & kHighBits) != 0) return true;
  }
  for (; at < line.size(); ++at) {
    if (static_cast<unsigned char>(line[at]) >= 0x80) return true;
  }
  return false;
}

bool Utf8AsWindows1252(std::string_view line, std::string& out) {
  return ConvertUtf8(line, out, [](std::uint32_t character, std::string& to) {
    to += Windows1252Byte(character);
  });
}

std::uint32_t Windows1252Character(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

DecodedLine DecodeFirstLine(std::string_view firstLine) {
  DecodedLine decoded;
  if (LooksUtf16(firstLine)) {
    decoded.encoding = TextEncoding::Utf16;
    decoded.text = firstLine;
    return decoded;
  }
  if (firstLine.starts_with(kUtf8Mark)) {
    firstLine.remove_prefix(kUtf8Mark.size());
    decoded.encoding = TextEncoding::Utf8WithMark;
  }
  if (HasHighBytes(firstLine) && Utf8AsWindows1252(firstLine, decoded.text)) {
    if (decoded.encoding == TextEncoding::Windows1252) {
      decoded.encoding = TextEncoding::Utf8;
    }
    return decoded;
  }
  decoded.text = firstLine;
  return decoded;
}

}  // namespace calvetor
