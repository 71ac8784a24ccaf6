#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvetor::repair {

// A character of the text read that Windows-1252 does not have, and what
// took its place: its letter without the accent, or '?'.
struct CharacterSwap {
  std::size_t column;  // 1-based, in the line converted
  std::uint32_t character;
  char written;
};

// The UTF-8 text of `line` in Windows-1252, into `out`; false, with `out`
// untouched, when the line is no UTF-8 text with a multi-byte character,
// as the checker judges it (Utf8AsWindows1252). A character Windows-1252
// lacks is written as its letter without accent where there is one, else
// as '?', and listed in `swaps`.
bool Utf8ToWindows1252(std::string_view line, std::string& out,
                       std::vector<CharacterSwap>& swaps);

// The same for one character of any other source (UTF-16): its byte, or
// the swap made, told by `swapped`.
char Windows1252Or(std::uint32_t character, bool& swapped);

// A character as UTF-8, for the report.
std::string Utf8Of(std::uint32_t character);

}  // namespace calvetor::repair
