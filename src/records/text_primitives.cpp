/*
 * Cuts or pads text to fixed widths and writes counts with leading zeros. CountText never cuts:
 * 100000000 comes out as nine digits, so callers must test kLargestCount first.
 */
#include "records/text_primitives.hpp"

namespace calvetor {

std::string TypeCodeOf(std::string_view line) {
  return AssignFixed(layout::kType.of(line), layout::kType.width);
}

std::string AssignFixed(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string CountText(std::uint64_t value) {
  std::string digits = std::to_string(value);
  if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
  return digits;
}

}  // namespace calvetor
