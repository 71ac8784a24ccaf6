#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flow/file_report.hpp"

namespace calvetor {

// The columns of a report's table of findings, in the order shown.
enum class ReportColumn {
  Line,
  Type,
  Field,
  Columns,
  Severity,
  Message,
  Found,
  Expected,
};
inline constexpr std::size_t kReportColumnCount = 8;

inline constexpr std::array<std::string_view, kReportColumnCount>
    kReportColumnTitles = {"Linha",     "Tipo",     "Campo",      "Colunas",
                           "Gravidade", "Mensagem", "Encontrado", "Esperado"};

constexpr std::string_view ReportColumnTitle(ReportColumn column) {
  return kReportColumnTitles[static_cast<std::size_t>(column)];
}

// The widest cell each column is made for, beside its title and the sort
// mark; each toolkit measures it in its own font. "Mensagem" (empty here)
// takes the rest of the width.
inline constexpr std::array<std::string_view, kReportColumnCount>
    kReportColumnSamples = {
        "0000000",   "88SME", "Inscrição Estadual", "100-126",
        "Gravidade", "",      "00000000000000",     "00000000000000"};

constexpr std::string_view ReportColumnSample(ReportColumn column) {
  return kReportColumnSamples[static_cast<std::size_t>(column)];
}

// The findings of a report as rows of text, in the order the user chose:
// errors first by default, each severity in the order of the lines. A
// column clicked once sorts by it, ascending; clicked again, descending.
// Sorting keeps the order of equal rows, so a sort by type keeps the lines
// in order inside each type.
class ReportTable {
 public:
  explicit ReportTable(std::shared_ptr<const FileReport> report);

  std::size_t rowCount() const { return order_.size(); }
  std::string cellText(std::size_t row, ReportColumn column) const;
  const check::Finding& finding(std::size_t row) const;

  void sortBy(ReportColumn column);
  // The column sorted by, and whether descending; none for the default.
  bool sortedByDefault() const { return byDefault_; }
  ReportColumn sortColumn() const { return column_; }
  bool descending() const { return descending_; }

  const FileReport& report() const { return *report_; }

 private:
  std::shared_ptr<const FileReport> report_;
  std::vector<std::size_t> order_;  // row -> index into the findings
  bool byDefault_ = true;
  ReportColumn column_ = ReportColumn::Severity;
  bool descending_ = false;
};

// The text of one cell of a finding, as the table and the saved report
// show it.
std::string FindingCellText(const check::Finding& finding, ReportColumn column);

}  // namespace calvetor
