/*
 * Shows a report's findings as a table that can be sorted by any column. The findings themselves
 * are never moved: order_ holds their indexes, row by row, and both sorts rearrange only that. The
 * report is shared and read only, so a finding's address stays the same whatever the sort. Cell
 * texts and sort keys are made separately, so numbers sort by value and not by their digits.
 */
#include "flow/report_table.hpp"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace calvetor {

namespace {

// What a column sorts by: numbers as numbers, texts as texts.
struct SortKey {
  // A column fills one of the two and leaves the other at its default. The text is a view into the
  // finding, so a key is made for one comparison and not kept.
  std::uint64_t number = 0;
  std::string_view text;
};

SortKey KeyOf(const check::Finding& finding, ReportColumn column) {
  switch (column) {
    case ReportColumn::Line:
      return {finding.line, {}};
    case ReportColumn::Type:
      return {0, finding.recordType};
    case ReportColumn::Field:
      return {0, finding.field};
    case ReportColumn::Columns:
      // Only the first column counts; ranges that start alike are equal and stay in line order.
      return {finding.firstColumn, {}};
    case ReportColumn::Severity:
      return {static_cast<std::uint64_t>(finding.severity()), {}};
    case ReportColumn::Message:
      // The cell shows the rule's code before this text; the sort goes by the text alone.
      return {0, finding.text()};
    case ReportColumn::Found:
      return {0, finding.found};
    case ReportColumn::Expected:
      return {0, finding.expected};
  }
  return {};
}

bool Before(const SortKey& a, const SortKey& b) {
  // The unused part is equal in both keys, so the other decides. Texts compare character by
  // character: "10" comes before "9".
  return std::tie(a.number, a.text) < std::tie(b.number, b.text);
}

}  // namespace

// order_ takes its size through report_, so report_ has to be initialised first and must not be
// null.
ReportTable::ReportTable(std::shared_ptr<const FileReport> report)
    : report_(std::move(report)), order_(report_->findings.size()) {
  for (std::size_t index = 0; index < order_.size(); ++index) {
    order_[index] = index;
  }
  // The check makes the findings of each line as it reads, and those of
  // the whole file at its end: the default is by severity, then by line.
  const auto& findings = report_->findings;
  // Stable, so findings with the same severity and line keep the order in which the check made
  // them.
  std::stable_sort(
      order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return std::make_tuple(findings[a].severity(), findings[a].line) <
               std::make_tuple(findings[b].severity(), findings[b].line);
      });
}

const check::Finding& ReportTable::finding(std::size_t row) const {
  // The row isn't checked here; it has to be below the number of findings.
  return report_->findings[order_[row]];
}

std::string ReportTable::cellText(std::size_t row, ReportColumn column) const {
  return FindingCellText(finding(row), column);
}

void ReportTable::sortBy(ReportColumn column) {
  // The first click on a column sorts ascending, the second descending, the third ascending again.
  // Another column starts ascending, and so does the first click after the default order.
  const bool again = !byDefault_ && column_ == column;
  descending_ = again && !descending_;
  byDefault_ = false;
  column_ = column;
  const auto& findings = report_->findings;
  // From the line order each time, so that equal keys keep the lines in
  // order whichever way the column is sorted.
  std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    // The index settles equal lines, so std::sort, which isn't stable, still gives one definite
    // order.
    return std::make_pair(findings[a].line, a) <
           std::make_pair(findings[b].line, b);
  });
  std::stable_sort(
      order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        const SortKey keyA = KeyOf(findings[a], column);
        const SortKey keyB = KeyOf(findings[b], column);
        return descending_ ? Before(keyB, keyA) : Before(keyA, keyB);
      });
}

std::string FindingCellText(const check::Finding& finding,
                            ReportColumn column) {
  switch (column) {
    case ReportColumn::Line:
      return finding.line == 0 ? std::string() : std::to_string(finding.line);
    case ReportColumn::Type:
      return finding.recordType;
    case ReportColumn::Field:
      return std::string(finding.field);
    case ReportColumn::Columns:
      if (finding.firstColumn == 0) return {};
      // Columns 5 to 5 show as "5", 5 to 12 as "5-12"; a first column of 0 leaves the cell empty.
      if (finding.firstColumn == finding.lastColumn) {
        return std::to_string(finding.firstColumn);
      }
      return std::to_string(finding.firstColumn) + "-" +
             std::to_string(finding.lastColumn);
    case ReportColumn::Severity:
      // Any severity other than Error is shown as "Aviso".
      return finding.severity() == check::Severity::Error ? "Erro" : "Aviso";
    case ReportColumn::Message:
      return std::string(check::RuleInfo(finding.rule).code) + " " +
             std::string(finding.text());
    case ReportColumn::Found:
      return finding.found;
    case ReportColumn::Expected:
      return finding.expected;
  }
  return {};
}

}  // namespace calvetor
