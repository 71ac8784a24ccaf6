#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/failure.hpp"

namespace calvetor {

// A value of record 10 that is not the same in the two files of a merge.
struct HeaderDifference {
  std::string_view what;  // "CNPJ", "Inscrição Estadual", "período"
  std::string origin;
  std::string secondary;
};

// What differs between two type-10 lines: CNPJ, state registration and
// period. Empty when they agree or when either line is not of type 10.
std::vector<HeaderDifference> CompareHeaders(std::string_view origin10,
                                             std::string_view secondary10);

// The same for the first lines of two files. Empty too when a file cannot
// be read: the merge reports that itself, in its own words.
std::vector<HeaderDifference> HeaderDifferences(
    const std::filesystem::path& origin,
    const std::filesystem::path& secondary);

// "CNPJ 12345678000195 na ORIGEM e 11222333000181 no SECUNDÁRIO; ..."
std::string DifferencesText(const std::vector<HeaderDifference>& differences);

// False when the file has lines and none is of a record type of the layout
// (a UTF-16 file, a spreadsheet, random bytes): merged, it would add
// nothing. Reads until the first record line. True when unreadable or
// empty, which the merge reports itself.
bool HasRecordLines(const std::filesystem::path& file);

// The refusal a merge job gives before it merges: the type-10 records
// differ (unless `allowDifferentHeader`), or the secondary has no record
// line. Empty when the pair may be merged.
std::optional<Failure> MergePairRefusal(const std::filesystem::path& origin,
                                        const std::filesystem::path& secondary,
                                        bool allowDifferentHeader);

}  // namespace calvetor
