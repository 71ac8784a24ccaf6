#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvetor::testing {

// A 126-column record line set field by field, columns 1-based.
class RecordLine {
 public:
  explicit RecordLine(std::string_view type);
  RecordLine& at(std::size_t column, std::string_view text);
  operator std::string() const { return line_; }

 private:
  std::string line_;
};

// The line with `text` written from `column` on.
std::string With(std::string line, std::size_t column, std::string_view text);

inline constexpr std::string_view kCompanyCnpj = "12345678000195";
inline constexpr std::string_view kPartnerCnpj = "11222333000181";

// One valid line of each record type of the layout for March 2024, in file
// order, without the 90 lines: documents that match one another and every
// product code with its 75.
std::vector<std::string> ValidBody();

// The body closed by its 90 lines.
std::vector<std::string> WithTotals(const std::vector<std::string>& body);

// Lines joined with CR LF after each.
std::string FileBytes(const std::vector<std::string>& lines);

// The index in ValidBody() of the line of this record label ("54", "60D").
std::size_t IndexOf(const std::vector<std::string>& lines,
                    std::string_view label);

// The valid file with the line of `label` changed from `column` on, its
// 90 lines counting what is there.
std::string Changed(std::string_view label, std::size_t column,
                    std::string_view text);

}  // namespace calvetor::testing
