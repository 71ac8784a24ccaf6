#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// A CNPJ as a Brazilian writes it, 12.345.678/0001-95; anything but
// fourteen characters as it stands.
inline std::string CnpjForPeople(std::string_view cnpj) {
  if (cnpj.size() != 14) return std::string(cnpj);
  std::string text;
  text.reserve(18);
  for (std::size_t i = 0; i < cnpj.size(); ++i) {
    if (i == 2 || i == 5) text += '.';
    if (i == 8) text += '/';
    if (i == 12) text += '-';
    text += cnpj[i];
  }
  return text;
}

}  // namespace calvetor
