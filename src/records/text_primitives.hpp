#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvetor {

// First two characters of a line, blank-filled: "5" gives "5 ", "" gives "  ".
std::string TypeCodeOf(std::string_view line);

// The text filled out with blanks, or cut, to exactly `width` characters.
std::string AssignFixed(std::string_view text, std::size_t width);

// A count as eight digits with zeros on the left ("00000012").
std::string CountText(std::uint64_t value);

// The largest count that fits the eight digits of a totals block.
inline constexpr std::uint64_t kLargestCount = 99'999'999;

// Characters 1 to 32 of a type-75 line, or the whole line when shorter.
inline std::string_view ProductKey(std::string_view line) {
  return line.substr(0, 32);
}

// True when columns 17 to 19 of a type-88 line read "Sem".
inline bool HasSemMark(std::string_view line) {
  return line.size() >= 19 && line.substr(16, 3) == "Sem";
}

}  // namespace calvetor
