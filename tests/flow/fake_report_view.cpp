/*
 * Flattens each table into lines of text that tests can compare, and plays back save-dialog
 * answers queued beforehand.
 */
#include "fake_report_view.hpp"

namespace calvetor::testing {

void FakeReportView::showRows(const ReportTable& table) {
  // Rows from an earlier call must not mix with the new table.
  rows.clear();
  for (std::size_t row = 0; row < table.rowCount(); ++row) {
    std::string text;
    for (std::size_t column = 0; column < kReportColumnCount; ++column) {
      if (column > 0) text += " | ";
      text += table.cellText(row, static_cast<ReportColumn>(column));
    }
    rows.push_back(text);
  }
}

std::optional<std::filesystem::path> FakeReportView::pickSaveFile(
    const std::string& dialogTitle, const std::filesystem::path& suggested) {
  saveTitle = dialogTitle;
  saveSuggested = suggested;
  // An unscripted dialog counts as cancelled, just like a queued nullopt.
  if (saveAnswers.empty()) return std::nullopt;
  auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

}  // namespace calvetor::testing
