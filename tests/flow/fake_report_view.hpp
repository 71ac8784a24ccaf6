/*
 * Stands in for the report window by storing each call in public fields that a test reads
 * afterwards. Title, summary, rows, line and selection hold only the latest value, while messages
 * pile up in order. The save dialog works the other way round: the test queues answers first, and
 * each call takes one from the front.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "flow/report_view.hpp"
#include "flow/window_view.hpp"

namespace calvetor::testing {

// A report window that keeps what it is told instead of drawing it.
class FakeReportView : public ReportView {
 public:
  void setTitle(const std::string& text) override { title = text; }
  void setSummary(const std::string& text) override { summary = text; }
  void showRows(const ReportTable& table) override;
  void selectRow(std::size_t row) override { selected = row; }
  void showLine(const LineDisplay& shown) override { line = shown; }
  void enableRepair(bool enabled) override { repairEnabled = enabled; }
  std::optional<std::filesystem::path> pickSaveFile(
      const std::string& dialogTitle,
      const std::filesystem::path& suggested) override;
  void showMessage(const std::string& text, MessageStyle style) override {
    messages.push_back({text, style});
  }
  void closeReport() override { closed = true; }

  std::string title;
  std::string summary;
  // Each row as its cells joined by " | ", as last shown.
  std::vector<std::string> rows;
  // Empty until a row is first selected, which keeps "none" distinct from row 0.
  std::optional<std::size_t> selected;
  LineDisplay line;
  bool repairEnabled = false;
  struct Message {
    std::string text;
    MessageStyle style;
  };
  std::vector<Message> messages;
  // Nothing here sets it back, so it tells that the report was closed at some point.
  bool closed = false;

  std::deque<std::optional<std::filesystem::path>> saveAnswers;  // none: cancel
  std::string saveTitle;
  std::filesystem::path saveSuggested;
};

}  // namespace calvetor::testing
