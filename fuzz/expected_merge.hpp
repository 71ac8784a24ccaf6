#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/failure.hpp"

namespace calvetor::fuzz {

// The lines of a file: CR LF, a lone CR and a lone LF each end a line; a
// last line without a break is a line; a break at the end adds no line.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// True when the line's first two characters are `code`.
bool IsOfType(std::string_view line, std::string_view code);

// Columns 3 to 30 of a line, filled out with blanks to 28 characters.
std::string CompanyKeyOf(std::string_view line);

struct ExpectedRefusal {
  FailureKind kind;
  FileRole role;
  std::uint64_t line;  // 0 when no single line is at fault
};

// What a merge must produce: a refusal, or every line of the destination
// before its type-90 lines, in order.
struct ExpectedMerge {
  std::optional<ExpectedRefusal> refusal;
  std::vector<std::string_view> lines;
  std::string companyKey;
};

// The merge rules applied to whole files held in memory, one rule at a
// time, written apart from the engine so that the two can disagree.
ExpectedMerge ModelMerge(std::string_view origin, std::string_view secondary,
                         std::string_view excludedType);

}  // namespace calvetor::fuzz
