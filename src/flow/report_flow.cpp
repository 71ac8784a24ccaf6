/*
 * Drives a report window through ReportView: open() fills it, and later clicks come back as
 * chooseRow, sortBy, repair, saveReport or close. The choice is held as a pointer to a finding,
 * not a row number, and showChosenLine() redraws the line view from it. Repairing is handed to the
 * callback given at construction.
 */
#include "flow/report_flow.hpp"

#include <utility>

#include "flow/report_export.hpp"
#include "flow/report_texts.hpp"

namespace calvetor {

ReportFlow::ReportFlow(ReportView& view,
                       std::shared_ptr<const FileReport> report,
                       ReportActions actions)
    : view_(view), table_(std::move(report)), actions_(std::move(actions)) {}

void ReportFlow::open() {
  const FileReport& report = table_.report();
  view_.setTitle(ReportTitle(report.path));
  view_.setSummary(ReportSummary(report));
  view_.showRows(table_);
  // Needs both a repairable report and a callback; repair() tests the same two again before it
  // calls.
  view_.enableRepair(report.repairable && static_cast<bool>(actions_.repair));
  // With no findings, nothing is chosen, and showChosenLine() sends an empty display.
  if (table_.rowCount() > 0) {
    chosen_ = &table_.finding(0);
    view_.selectRow(0);
  }
  showChosenLine();
}

void ReportFlow::chooseRow(std::size_t row) {
  if (row >= table_.rowCount()) return;
  chosen_ = &table_.finding(row);
  showChosenLine();
}

void ReportFlow::sortBy(ReportColumn column) {
  table_.sortBy(column);
  view_.showRows(table_);
  if (chosen_ == nullptr) return;
  for (std::size_t row = 0; row < table_.rowCount(); ++row) {
    // Comparing addresses works because a sort reorders only the table's indices; the findings
    // stay where they are in the shared report.
    if (&table_.finding(row) == chosen_) {
      view_.selectRow(row);
      return;
    }
  }
}

void ReportFlow::showChosenLine() {
  LineDisplay display;
  if (chosen_ == nullptr) {
    view_.showLine(display);
    return;
  }
  display.place = FindingPlaceText(*chosen_);
  if (chosen_->line == 0) {
    view_.showLine(display);
    return;
  }
  const std::optional<std::string> bytes =
      ReadReportLine(table_.report(), chosen_->line);
  display.known = bytes.has_value();
  display.cells =
      bytes ? LineCellsText(*bytes) : std::string(kLineUnreadableText);
  display.firstColumn = chosen_->firstColumn;
  display.lastColumn = chosen_->lastColumn;
  view_.showLine(display);
}

void ReportFlow::repair() {
  if (!table_.report().repairable || !actions_.repair) return;
  actions_.repair(table_.report().path);
}

void ReportFlow::saveReport() {
  const std::optional<std::filesystem::path> path = view_.pickSaveFile(
      std::string(kSaveReportTitle), SuggestedReportPath(table_.report().path));
  if (!path) return;
  if (const std::optional<Failure> failure = SaveReport(table_, *path)) {
    view_.showMessage(DescribeFailure(*failure), MessageStyle::Plain);
    return;
  }
  view_.showMessage(ReportSavedMessage(*path), MessageStyle::Information);
}

// The view may destroy this flow during the call, so nothing may follow it.
void ReportFlow::close() { view_.closeReport(); }

}  // namespace calvetor
