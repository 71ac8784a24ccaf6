#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/layout/product_records.hpp"
#include "records/layout/state_records.hpp"

namespace calvetor {

// First two characters of a line, blank-filled: "5" gives "5 ", "" gives "  ".
std::string TypeCodeOf(std::string_view line);

// The text filled out with blanks, or cut, to exactly `width` characters.
std::string AssignFixed(std::string_view text, std::size_t width);

// A count as eight digits with zeros on the left ("00000012").
std::string CountText(std::uint64_t value);

// The largest count that fits the eight digits of a totals block.
inline constexpr std::uint64_t kLargestCount = 99'999'999;

// The type, validity and code of a type-75 line, or the whole line when
// it is shorter.
inline std::string_view ProductKey(std::string_view line) {
  return layout::kProductKey.of(line);
}

// True when a type-88 line holds "Sem" where the merge looks for it.
inline bool HasSemMark(std::string_view line) {
  return layout::k88::semMark.isWhollyIn(line) &&
         layout::k88::semMark.of(line) == "Sem";
}

}  // namespace calvetor
