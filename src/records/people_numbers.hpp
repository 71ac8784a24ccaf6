#pragma once

#include <cstdint>
#include <string>

namespace calvetor {

// A count as a Brazilian reads it, its thousands parted by dots:
// 6.901.689. Only for texts people read; what programs read (JSON, a
// field's own text) keeps its plain digits.
inline std::string CountForPeople(std::uint64_t count) {
  const std::string digits = std::to_string(count);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace calvetor
