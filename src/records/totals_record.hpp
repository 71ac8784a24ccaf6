#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/layout/totals_records.hpp"
#include "records/record_types.hpp"

namespace calvetor {

inline constexpr std::size_t kCompanyKeyWidth = layout::k90::companyKey.width;
inline constexpr std::size_t kRecordWidth = layout::kRecordWidth;
inline constexpr std::size_t kBlocksPerTotalsLine = layout::k90::kTotalsPerLine;

// The CNPJ and state registration of a type-10 (or type-90) line,
// blank-filled when the line is shorter.
std::string CaptureCompanyKey(std::string_view line);

// The type-90 lines that close a file: one ten-character block (type code
// and eight-digit count) for every section type with lines, in section
// order, then the "99" block with the number of lines of the whole file,
// the type-90 lines included. Nine blocks fit a line; further blocks go on
// the next type-90 line. Column 126 holds the number of type-90 lines.
// Empty when a count does not fit eight digits.
std::optional<std::vector<std::string>> BuildTotalsRecord(
    std::string_view companyKey,
    const std::array<std::uint64_t, kSectionCount>& sectionLines,
    std::uint64_t linesBeforeTotals);

}  // namespace calvetor
