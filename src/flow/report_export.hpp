#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "flow/report_table.hpp"
#include "records/failure.hpp"

namespace calvetor {

// One row of a CSV file as a spreadsheet opens it on a Brazilian office's
// machine: Windows-1252, ';' between fields; a field holding ';', a quote
// or a line break is quoted, one a spreadsheet would read as a formula is
// kept as text.
std::string CsvLine(std::span<const std::string> cells);

// The report as a spreadsheet opens it on a Brazilian office's machine:
// Windows-1252, ';' between fields, a header row, the rows in the table's
// order; a field holding ';', a quote or a line break is quoted. One
// string a line, without its break.
std::vector<std::string> ReportCsvLines(const ReportTable& table);

// The report as the command line's check prints it, in Windows-1252: the
// file, each finding kept, in the order the check made them, and the
// counts with the summary per rule.
std::vector<std::string> ReportTextLines(const FileReport& report);

// Writes the lines to `path`, each ended in CR LF. The file appears
// complete or not at all; an older file of that name is replaced.
std::optional<Failure> SaveLines(const std::vector<std::string>& lines,
                                 const std::filesystem::path& path);

// Writes the report to `path`: CSV when its name ends in ".csv" (any
// case), text otherwise. Lines end in CR LF. The file appears complete
// or not at all; an older file of that name is replaced.
std::optional<Failure> SaveReport(const ReportTable& table,
                                  const std::filesystem::path& path);

}  // namespace calvetor
