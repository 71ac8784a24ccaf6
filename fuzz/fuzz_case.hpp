#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvetor::fuzz {

// One merge to try: the bytes of both inputs and the excluded type.
struct FuzzCase {
  std::string excludedType;
  std::string_view origin;
  std::string_view secondary;
};

// Separates the origin's bytes from the secondary's in a fuzz input.
inline constexpr std::string_view kSecondaryMark = "@@SECUNDARIO@@";

// Reads a fuzz input laid out as: one selector byte, then the origin's
// bytes, the mark, and the secondary's bytes (empty without a mark).
// A selector '0'..'9' picks an excluded type from the list users choose
// from; any other byte makes the next (selector % 8) bytes the excluded
// text, so odd texts are tried too (a text that is no choice merges as
// "NENHUM", as no front end lets it through).
FuzzCase DecodeFuzzCase(const std::uint8_t* data, std::size_t size);

}  // namespace calvetor::fuzz
