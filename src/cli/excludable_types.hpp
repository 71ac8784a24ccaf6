#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "merge/merge_request.hpp"
#include "records/record_types.hpp"

namespace calvetor::cli {

// Besides a section's own type, a merge knows three values: "88SME" (leave
// out the origin's type-88 lines of that text, without the "Sem" test),
// "90" (whose lines are never merged, so nothing is left out) and "NENHUM".
inline constexpr std::array<std::string_view, 3> kSpecialExclusions = {
    "88SME", "90", kNoExcludedType};

// What --exclude accepts, in the order the help and the errors list it.
inline constexpr auto kExcludableTypes = [] {
  std::array<std::string_view, kSectionCount + kSpecialExclusions.size()>
      table{};
  const auto end = std::ranges::copy(kSectionTypes, table.begin()).out;
  std::ranges::copy(kSpecialExclusions, end);
  return table;
}();

// "50, 51, ..., NENHUM", for the help and for the error.
std::string ExcludableTypesList();

// Accepts exactly the values of kExcludableTypes, as written: no blanks,
// other case or leading zeros. CLI11's IsMember would do, but its refusal
// is English.
CLI::Validator ExcludableTypeCheck();

}  // namespace calvetor::cli
