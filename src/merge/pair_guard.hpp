#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/failure.hpp"
#include "records/text_encoding.hpp"

namespace calvetor {

// A value of record 10 that is not the same in the two files of a merge.
struct HeaderDifference {
  std::string_view what;  // "CNPJ", "Inscrição Estadual", "período"
  std::string origin;
  std::string secondary;
};

// What a record 10 says a file is, as the guard compares two of them:
// the company's CNPJ and state registration, without their trailing
// blanks, and the period as people read it ("01/03/2024 a 31/03/2024").
struct CompanyPeriod {
  std::string cnpj;
  std::string stateRegistration;
  std::string period;

  friend auto operator<=>(const CompanyPeriod&, const CompanyPeriod&) = default;
};

// None when the line is not of type 10.
std::optional<CompanyPeriod> CompanyPeriodOf(std::string_view line10);

// A file's first line as the guard reads it, the file's own bytes.
struct FirstLine {
  std::optional<Failure> failure;  // the file could not be read
  bool empty = false;              // opened, and no byte in it
  std::string text;
};
FirstLine ReadFirstLine(const std::filesystem::path& file, FileRole role);

// What differs between two type-10 lines: CNPJ, state registration and
// period. Empty when they agree or when either line is not of type 10.
std::vector<HeaderDifference> CompareHeaders(std::string_view origin10,
                                             std::string_view secondary10);

// How the records 10 of two files compare, each read through the encoding
// its first line shows: a record 10 in UTF-8 is compared as it would read
// in Windows-1252, with its columns where the layout puts them.
struct HeaderComparison {
  std::vector<HeaderDifference> differences;
  TextEncoding originEncoding = TextEncoding::Windows1252;
  TextEncoding secondaryEncoding = TextEncoding::Windows1252;

  bool empty() const { return differences.empty(); }
};

// The comparison of the first lines of two files. No difference when a
// file cannot be read: the merge reports that itself, in its own words.
HeaderComparison HeaderDifferences(const std::filesystem::path& origin,
                                   const std::filesystem::path& secondary);

// "CNPJ 12345678000195 na ORIGEM e 11222333000181 no SECUNDÁRIO; ..."
std::string DifferencesText(const std::vector<HeaderDifference>& differences);
// The same, after what is said of a file not in Windows-1252.
std::string DifferencesText(const HeaderComparison& comparison);

// The refusal a merge job gives before it merges: a file in UTF-16, an
// empty secondary, type-10 records that differ (unless
// `allowDifferentHeader`), or a secondary without any record line before
// its data or its end (`RecordLinesOf`). Empty
// when the pair may be merged.
std::optional<Failure> MergePairRefusal(const std::filesystem::path& origin,
                                        const std::filesystem::path& secondary,
                                        bool allowDifferentHeader);

}  // namespace calvetor
