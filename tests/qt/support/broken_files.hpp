#pragma once

#include <QString>
#include <string>
#include <vector>

namespace calvetor::testing {

// Files of March 2024 that the check finds fault with, made from the valid
// lines of tests/check/valid_records.hpp: ValidBody() alone lacks the 90
// lines, an error "Corrigir" mends.

// The columns of the type-50 line's date.
inline constexpr int kBadDateFirstColumn = 31;
inline constexpr int kBadDateLastColumn = 38;

// A date no calendar has on the type-50 line: an error "Corrigir" leaves.
std::vector<std::string> WithBadDate(std::vector<std::string> lines);

// Writes the lines, each ended by CR LF.
void WriteLinesTo(const QString& path, const std::vector<std::string>& lines);

}  // namespace calvetor::testing
