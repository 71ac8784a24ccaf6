#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace calvetor::fuzz {

// The type-90 lines that must close a file whose other lines are
// `lines`: a block per section type present, in section order, then the
// "99" block with the number of lines of the whole file; nine blocks a
// line, each line 126 characters with the number of type-90 lines last.
std::vector<std::string> ExpectedTotals(
    const std::vector<std::string_view>& lines, std::string_view companyKey);

// Empty when `file` (lines without their breaks) is `body` followed by the
// totals that `body` calls for; otherwise what is wrong, for the report.
std::string TotalsFault(const std::vector<std::string_view>& file,
                        const std::vector<std::string_view>& body,
                        std::string_view companyKey);

}  // namespace calvetor::fuzz
