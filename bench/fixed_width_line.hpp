#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calvetor::bench {

// Builds one record line field by field, the way the layout numbers its
// columns: text is blank-filled on the right, numbers zero-filled on the
// left, and a line that does not come out at exactly 126 columns is a
// fault in the record recipe, not in the data.
class FixedWidthLine {
 public:
  static constexpr std::size_t kWidth = 126;

  explicit FixedWidthLine(std::string_view typeCode) { line_ = typeCode; }

  FixedWidthLine& text(std::string_view value, std::size_t width) {
    line_.append(value.substr(0, width));
    if (value.size() < width) line_.append(width - value.size(), ' ');
    return *this;
  }

  FixedWidthLine& number(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() > width) digits.erase(0, digits.size() - width);
    line_.append(width - digits.size(), '0');
    line_.append(digits);
    return *this;
  }

  FixedWidthLine& blanks(std::size_t width) { return text("", width); }

  std::string finish() {
    if (line_.size() != kWidth) {
      throw std::logic_error("record of " + std::to_string(line_.size()) +
                             " columns: " + line_.substr(0, 2));
    }
    return std::move(line_);
  }

 private:
  std::string line_;
};

}  // namespace calvetor::bench
